/*
 * Puts a picture and a button next to each other and unloads the window on a click on either. Both
 * are made in the constructor and share one handler, CloseClick. The picture, not the button, has
 * the focus at the start.
 */
#include "shell/Form7.h"

#include "platform/CaptionLayout.h"
#include "platform/Controls.h"
#include "platform/Program.h"

#include <QPalette>
#include <QPixmap>

namespace shell {

namespace {

using platform::Twips;

const platform::WindowSpec WindowSettings{
    .caption = QStringLiteral("Conversion 9-25 Broches"),
    .client = {1140, 1515, 3735, 2280},
    .border = platform::Border::Sizable,
    .closeBox = true,
    .minButton = true,
    .maxButton = true,
    .taskbarButton = true,
    .icon = QStringLiteral(":/icons/pins.ico"),
};

// Side by side, filling the width and reaching 15 twips below the bottom edge.
const Twips Picture1Place{0, 0, 2535, 2295};
// Starts 15 twips before the picture's right edge at 2535, so the two overlap slightly, and ends
// at 2520 + 1215 = 3735, the client width. The button is created second, which in Qt puts it on
// top in the overlap.
const Twips Command1Place{2520, 0, 1215, 2295};
constexpr std::uint32_t Command1Background = 0x00FFFFFFu;

QString command1Caption()
{
    return platform::blanks(3) + QStringLiteral("Retour au") + platform::blanks(2)
           + QStringLiteral("menu principal");
}

}  // namespace

Form7::Form7()
    : Window(QStringLiteral("Form7"), WindowSettings)
{
    auto* picture = new platform::PictureBox(client(), Picture1Place, QPixmap(QStringLiteral(":/pictures/pins.bmp")));
    picture->setObjectName(QStringLiteral("Picture1"));
    platform::onEvent(picture, &platform::PictureBox::clicked, this, [this] { CloseClick(); });

    auto* button = new platform::CaptionButton(client(), command1Caption(), Command1Place);
    button->setObjectName(QStringLiteral("Command1"));
    // Starts from the button's own palette so that only its face turns white and its other colours
    // stay.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, platform::bgrColor(Command1Background));
    button->setPalette(palette);
    platform::onEvent(button, &platform::CaptionButton::clicked, this, [this] { CloseClick(); });

    picture->setFocus();
}

// Picture1 and Command1 both unload the window.
void Form7::CloseClick()
{
    platform::windows::unload(this);
}

}  // namespace shell
