/*
 * Builds a fixed-size information window: a menu bar from a table, then a frame holding a label, a
 * picture, a paragraph and a button. The clicks are connected with onEvent(), so each handler runs
 * under runGuarded(). The handlers keep no state of their own: they show a window by its
 * registered name, except the one that ends the program.
 */
#include "shell/Form3.h"

#include "platform/CaptionLayout.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/Program.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <array>

namespace shell {

namespace {

using platform::FontSpec;
using platform::Twips;

// The default font of the controls that name none: at 7.5 points the paragraph keeps its four
// lines within Label2 (at 8.25 the third line wraps and the last one is cut off).
const FontSpec DefaultFont{QStringLiteral("MS Sans Serif"), 7.5};
const FontSpec BoldTimes{QStringLiteral("Times New Roman"), 9.75, true};

// Background and font are not named here, so they stay unset and the window keeps its default
// palette and font.
const platform::WindowSpec WindowSettings{
    .caption = QStringLiteral("INFORMATIONS SUR LES VEK") + platform::blanks(27) + QStringLiteral("ver 1.5 Beta"),
    .client = {1140, 2115, 6825, 5910},
    .border = platform::Border::FixedDialog,
    .closeBox = true,
    .minButton = false,
    .maxButton = false,
    .taskbarButton = false,
    .icon = QStringLiteral(":/icons/group.ico"),
};

// Frame1 fills the client area (its right edge under the border); the rest lies in Frame1.
const Twips Frame1Place{0, 0, 6855, 5895};
const Twips Label1Place{1080, 360, 4455, 375};
const Twips Picture1Place{4920, 4080, 1815, 1335};
// Left, top, width, height. Label2 ends at 1320 + 855 = 2175, which leaves 105 twips above
// Command1 at 2280; a taller paragraph would run into the button.
const Twips Label2Place{720, 1320, 5055, 855};
const Twips Command1Place{1920, 2280, 2535, 615};

constexpr std::uint32_t Label1Text = 0x000000FFu;
constexpr std::uint32_t Label1Background = 0x00FFFF00u;

QString label2Caption()
{
    // The runs of blanks stand in for line breaks: each fills up a line so that the next sentence
    // wraps to a new one. The counts therefore hold only for this font and this label width.
    return platform::blanks(11) + QStringLiteral("Nous sommes un groupe de jeunes qui pratiquent le DX.") + platform::blanks(44)
           + QStringLiteral("Nous pratiquons aussi la SSTV.") + platform::blanks(26)
           + QStringLiteral("Vous pouvez vous aussi pratiquer la SSTV et voici un plan à la portée") + platform::blanks(20)
           + QStringLiteral("de tous ce qui ont déja manier de fer à souder.") + platform::blanks(1);
}

using platform::MenuKind;

struct MenuRow {
    // For an Item row this is also the key that buildMenus() looks up to find the handler.
    const char* name;
    MenuKind kind;
    const char16_t* caption;
};

// Titles each followed by their items; no shortcut keys, nothing checked or disabled.
constexpr std::array<MenuRow, 6> MenuTable{{
    {"menu", MenuKind::Title, u"&Fichier"},
    {"maj", MenuKind::Item, u"&Mise à Jour"},
    {"sepa4", MenuKind::Separator, u"-"},
    {"end", MenuKind::Item, u"&Quitter"},
    {"ask", MenuKind::Title, u"&?"},
    {"registre", MenuKind::Item, u"A P&ropos de... "},
}};

}  // namespace

Form3::Form3()
    : Window(QStringLiteral("Form3"), WindowSettings)
{
    buildMenus();
    // Controls are placed relative to client(), which moves as a whole below the menu bar, so the
    // bar's height never shifts them within it.
    buildControls();
}

void Form3::buildControls()
{
    auto* frame = new platform::Frame(client(), QStringLiteral("Informations sur le groupe des Torvane"),
                                      Frame1Place, DefaultFont);
    frame->setObjectName(QStringLiteral("Frame1"));

    platform::LabelStyle label1Style;
    label1Style.foreground = Label1Text;
    label1Style.background = Label1Background;
    label1Style.border = true;
    auto* label1 = new platform::CaptionLabel(frame, platform::blanks(23) + QStringLiteral("Torvane /Dx Group"),
                                              Label1Place, BoldTimes, label1Style);
    label1->setObjectName(QStringLiteral("Label1"));
    // The form is also the context of the connection, which ends with it, so the captured pointer
    // is not used after the form is gone.
    platform::onEvent(label1, &platform::CaptionLabel::clicked, this, [this] { Label1Click(); });

    auto* picture = new platform::PictureBox(frame, Picture1Place, QPixmap(QStringLiteral(":/pictures/group.bmp")));
    picture->setObjectName(QStringLiteral("Picture1"));
    platform::onEvent(picture, &platform::PictureBox::clicked, this, [this] { Picture1Click(); });

    auto* label2 = new platform::CaptionLabel(frame, label2Caption(), Label2Place, DefaultFont);
    label2->setObjectName(QStringLiteral("Label2"));

    auto* command = new platform::CaptionButton(
        frame, QStringLiteral("Cliquer ici pour accéder au") + platform::blanks(13) + QStringLiteral("shéma de l'interface."),
        Command1Place, BoldTimes);
    command->setObjectName(QStringLiteral("Command1"));
    platform::onEvent(command, &platform::CaptionButton::clicked, this, [this] { Command1Click(); });

    // The window is not shown yet: Qt remembers this choice and gives the picture the focus when
    // the window becomes active.
    picture->setFocus();
}

void Form3::buildMenus()
{
    using Command = void (Form3::*)();
    // Each Item row of MenuTable needs an entry here. value() returns a null member pointer for an
    // unknown name, and the click would then call through it.
    const QHash<QString, Command> commands{
        {QStringLiteral("maj"), &Form3::majClick},
        {QStringLiteral("end"), &Form3::endClick},
        {QStringLiteral("registre"), &Form3::registreClick},
    };
    // The first menuBar() call creates the bar. Actions added to it make the window measure it
    // again, and showModeless() lays it out once more before showing.
    platform::MenuBuilder builder(menuBar());
    // Row order builds the menus: maj, sepa4 and end follow the title menu, and registre follows
    // ask.
    for (const MenuRow& row : MenuTable) {
        QAction* action = builder.add(row.name, row.kind, row.caption);
        if (row.kind == MenuKind::Item) {
            // Copied into the lambda by value, because the table of commands is gone when this
            // function returns.
            const Command command = commands.value(QString::fromLatin1(row.name));
            platform::onEvent(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
        }
    }
}

void Form3::Label1Click()
{
    platform::windows::show(QStringLiteral("Form4"));
}

void Form3::Picture1Click()
{
    // Form2's Load starts its one-second timer again, so this click also brings up Form5 once the
    // splash unloads itself.
    platform::windows::show(QStringLiteral("Form2"));
}

void Form3::Command1Click()
{
    platform::windows::show(QStringLiteral("Form6"));
}

// The page itself: already shown, so it only comes to the front.
void Form3::majClick()
{
    platform::windows::show(QStringLiteral("Form3"));
}

void Form3::endClick()
{
    // Does not return: files and windows are closed and the process exits. Under a test hook it
    // throws ProgramEnded instead, which must pass through to runGuarded(), so nothing here may
    // catch it.
    platform::endProgramNow();
}

void Form3::registreClick()
{
    // Same window as a click on Label1; if it is already loaded, it is only brought to the front.
    platform::windows::show(QStringLiteral("Form4"));
}

}  // namespace shell
