#include "shell/Form2.h"

#include "platform/Controls.h"
#include "platform/Program.h"

#include <QPixmap>

namespace shell {

namespace {

const platform::WindowSpec WindowSettings{
    .caption = QStringLiteral("VEK POUR WINDOWS95"),
    .client = {2640, 2430, 6210, 4350},
    .border = platform::Border::None,
    .closeBox = false,
    .minButton = false,
    .maxButton = false,
    .taskbarButton = false,
    .background = 0x00C0C0C0u,
};

// The picture inside its two-pixel border: larger than the window, whose edge cuts the border's
// right and bottom lines.
const platform::Twips Image1Place{0, 0, 6225, 4380};
constexpr int SplashMilliseconds = 1000;

}  // namespace

Form2::Form2()
    : Window(QStringLiteral("Form2"), WindowSettings)
{
    auto* image = new platform::ImageControl(client(), Image1Place, QPixmap(QStringLiteral(":/pictures/splash.bmp")),
                                             true);
    image->setObjectName(QStringLiteral("Image1"));

    // Stored with interval 0: it does not tick until Load sets its interval.
    Timer1 = new platform::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    platform::onEvent(Timer1, &platform::Timer::tick, this, [this] { Timer1Tick(); });
}

void Form2::load()
{
    Timer1->setInterval(SplashMilliseconds);
}

void Form2::Timer1Tick()
{
    // An unloaded splash waits for its deletion; its timer must not bring a menu.
    if (platform::windows::find(windowName()) != this)
        return;
    platform::windows::unload(this);
    platform::windows::show(QStringLiteral("Form5"));
}

}  // namespace shell
