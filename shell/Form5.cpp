/*
 * Builds a small menu of two buttons inside one frame and sends each to its own window. The
 * constructor goes through a local table that ties a button's name, caption and place to the
 * member function its click calls. Both handlers leave the menu for good: they unload it before
 * they show the next window by name.
 */
#include "shell/Form5.h"

#include "platform/CaptionLayout.h"
#include "platform/Controls.h"
#include "platform/Program.h"

#include <array>

namespace shell {

namespace {

using platform::FontSpec;
using platform::Twips;

const platform::WindowSpec WindowSettings{
    .caption = QStringLiteral("MENU PRINCIPAL") + platform::blanks(15) + QStringLiteral("Ver 1.5 Beta"),
    .client = {3195, 4500, 4815, 1335},
    .border = platform::Border::FixedDialog,
    .closeBox = true,
    .minButton = false,
    .maxButton = false,
    .taskbarButton = false,
    .font = FontSpec{QStringLiteral("MS Sans Serif"), 12},
    .icon = QStringLiteral(":/icons/mainmenu.ico"),
};

// Same size as the client area, so the frame covers the whole window.
const Twips Frame1Place{0, 0, 4815, 1335};
const FontSpec Frame1Font{QStringLiteral("MS Sans Serif"), 8.25};
const FontSpec ButtonFont{QStringLiteral("Times New Roman"), 9.75};

// One button. The places leave 120 twips at either side of the frame: the left button starts at
// 120, the right one ends at 2520 + 2175 = 4695 of 4815.
struct ButtonRow {
    const char* name;
    const char16_t* caption;
    Twips place;   // in Frame1
    void (Form5::*click)();
};

}  // namespace

Form5::Form5()
    : Window(QStringLiteral("Form5"), WindowSettings)
{
    // In focus order: the logbook's button on the right comes first.
    const std::array<ButtonRow, 2> buttons{{
        {"Command1", u"&ORVALEN", {2520, 360, 2175, 615}, &Form5::Command1Click},
        {"Command2", u"&NEWS", {120, 360, 2175, 615}, &Form5::Command2Click},
    }};

    auto* frame = new platform::Frame(client(), QString(), Frame1Place, Frame1Font);
    frame->setObjectName(QStringLiteral("Frame1"));
    platform::CaptionButton* first = nullptr;
    for (const ButtonRow& row : buttons) {
        auto* button = new platform::CaptionButton(frame, QString::fromUtf16(row.caption), row.place,
                                                   ButtonFont);
        button->setObjectName(QString::fromLatin1(row.name));
        // Copied out of the row because the table is local to the constructor, while the click
        // comes after it has returned.
        const auto click = row.click;
        platform::onEvent(button, &platform::CaptionButton::clicked, this, [this, click] { (this->*click)(); });
        if (first == nullptr)
            first = button;
    }
    first->setFocus();
}

void Form5::Command1Click()
{
    // From here on the handler uses nothing of this object; the next window is named by a literal.
    platform::windows::unload(this);
    platform::windows::show(QStringLiteral("Form1"));
}

void Form5::Command2Click()
{
    platform::windows::unload(this);
    platform::windows::show(QStringLiteral("Form3"));
}

}  // namespace shell
