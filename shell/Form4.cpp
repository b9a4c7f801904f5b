#include "shell/Form4.h"

#include "platform/CaptionLayout.h"
#include "platform/Controls.h"
#include "platform/Program.h"

#include <QApplication>
#include <QHash>
#include <QPalette>
#include <optional>
#include <vector>

namespace shell {

namespace {

using platform::FontSpec;
using platform::LabelStyle;
using platform::Twips;

// Blue is the highest of the three colour bytes and red the lowest: 0x00800000 is half-strength
// blue, 0x000000FF full red.
constexpr std::uint32_t Navy = 0x00800000u;
constexpr std::uint32_t LightGrey = 0x00C0C0C0u;
constexpr std::uint32_t Red = 0x000000FFu;
constexpr std::uint32_t White = 0x00FFFFFFu;

const platform::WindowSpec WindowSettings{
    .caption = QStringLiteral("A Propos de..."),
    .client = {2955, 3420, 4320, 3030},
    .border = platform::Border::FixedDialog,
    .closeBox = true,
    .minButton = false,
    .maxButton = false,
    .taskbarButton = false,
    .icon = QStringLiteral(":/icons/about.ico"),
};

enum class Kind { Frame, Label };

// One control of the box. The place is left, top, width and height in twips, counted from the
// container and not from the window: Label3 at 120, 240 in Frame2, itself at 960, 1560 in Frame1,
// lies 1080, 1800 from Frame1's corner.
struct ControlRow {
    QString name;
    Kind kind;
    QString container;   // empty: the window's client area
    Twips place;
    QString caption;
    FontSpec font;
    std::optional<std::uint32_t> text;         // frames: caption colour
    std::optional<std::uint32_t> background;   // frames: the face inside the line
    LabelStyle labelStyle;
    bool systemColours = false;   // labels: the system's colours for controls, not the frame's
};

// Containers come before the controls inside them.
std::vector<ControlRow> controlTable()
{
    const QString times = QStringLiteral("Times New Roman");
    return {
        {QStringLiteral("Frame1"), Kind::Frame, QString(), {0, 0, 4335, 3015},
         QStringLiteral("Orvalen pour Windows 9x") + platform::blanks(16) + QStringLiteral("ver1.5 Beta"),
         FontSpec{times, 9, false, true}, Navy, LightGrey, {}},
        {QStringLiteral("Label1"), Kind::Label, QStringLiteral("Frame1"), {840, 480, 2535, 975},
         platform::blanks(8) + QStringLiteral("ORVALEN") + platform::blanks(12) + QStringLiteral("Version 1.5 pour: Windows 9x")
             + platform::blanks(13) + QStringLiteral("Réalisé par le groupe Torvane"),
         FontSpec{times, 9}, std::nullopt, std::nullopt,
         LabelStyle{Navy, std::nullopt, true, true, Qt::AlignLeft, false}},
        {QStringLiteral("Frame2"), Kind::Frame, QStringLiteral("Frame1"), {960, 1560, 2295, 855},
         QStringLiteral("Enregistré à:"), FontSpec{times, 9.75, false, true, true}, Red, std::nullopt, {}},
        {QStringLiteral("Label3"), Kind::Label, QStringLiteral("Frame2"), {120, 240, 2055, 495},
         platform::blanks(3) + QStringLiteral("TORVANE") + platform::blanks(15) + QStringLiteral("/ DX GROUP"),
         FontSpec{times, 8.25}, std::nullopt, std::nullopt,
         LabelStyle{std::nullopt, std::nullopt, false, false, Qt::AlignLeft, false}, true},
        {QStringLiteral("Label2"), Kind::Label, QStringLiteral("Frame1"), {720, 2520, 2895, 375},
         QStringLiteral("Cliquer ici pour Continuer"), FontSpec{times, 9.75, true, true},
         std::nullopt, std::nullopt, LabelStyle{White, Navy, false, true, Qt::AlignHCenter, false}},
    };
}

// A frame's caption colour, and its face: its own, or the system's colour for controls.
void colourFrame(platform::Frame* frame, const ControlRow& row)
{
    const QPalette system = QApplication::palette();
    QPalette palette = frame->palette();
    if (row.text) {
        palette.setColor(QPalette::WindowText, platform::bgrColor(*row.text));
        palette.setColor(QPalette::Text, platform::bgrColor(*row.text));
    }
    palette.setColor(QPalette::Window, row.background ? platform::bgrColor(*row.background)
                                                      : system.color(QPalette::Button));
    frame->setPalette(palette);
}

// Overrides what a label inherits from its frame: Label3 would otherwise be open to the red that
// colourFrame puts into Frame2's text roles.
void useSystemColours(QWidget* control)
{
    const QPalette system = QApplication::palette();
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, system.color(QPalette::ButtonText));
    palette.setColor(QPalette::Window, system.color(QPalette::Button));
    control->setPalette(palette);
}

}  // namespace

Form4::Form4()
    : Window(QStringLiteral("Form4"), WindowSettings)
{
    QHash<QString, QWidget*> containers;
    for (const ControlRow& row : controlTable()) {
        // value() gives null for a name that is not in the hash yet, and the control would then be
        // made without a parent; this is why a frame's row must stand before the rows that name
        // it.
        QWidget* parent = row.container.isEmpty() ? client() : containers.value(row.container);
        if (row.kind == Kind::Frame) {
            auto* frame = new platform::Frame(parent, row.caption, row.place, row.font);
            colourFrame(frame, row);
            platform::onEvent(frame, &platform::Frame::clicked, this, [this] { ControlClick(); });
            frame->setObjectName(row.name);
            containers.insert(row.name, frame);
        } else {
            auto* label = new platform::CaptionLabel(parent, row.caption, row.place, row.font, row.labelStyle);
            platform::onEvent(label, &platform::CaptionLabel::clicked, this, [this] { ControlClick(); });
            label->setObjectName(row.name);
            // Done after construction, so that these colours replace those the label got from its
            // frame or its style.
            if (row.systemColours)
                useSystemColours(label);
        }
    }
}

// One command on all five controls.
void Form4::ControlClick()
{
    platform::windows::unload(this);
}

}  // namespace shell
