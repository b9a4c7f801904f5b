/*
 * Lays out a picture, several labels and two buttons straight in the client area, from one table.
 * The constructor makes the control that each row's kind calls for, names it, and gives the focus
 * to the first row's control. Button rows get their handler by name from a separate hash, so a
 * button's name must agree in both places. One handler shows a further window and leaves this one
 * loaded, the other unloads this one.
 */
#include "shell/Form6.h"

#include "platform/CaptionLayout.h"
#include "platform/Controls.h"
#include "platform/Program.h"

#include <QHash>
#include <QPixmap>
#include <vector>

namespace shell {

namespace {

using platform::FontSpec;
using platform::Twips;

// Times, WindowFont and WindowSettings are built in the order they stand in, each from the one
// before; moving one above what it uses would read an object not yet constructed.
const QString Times = QStringLiteral("Times New Roman");
const FontSpec WindowFont{Times, 9.75};

const platform::WindowSpec WindowSettings{
    .caption = QStringLiteral("Shéma pour la SSTV"),
    .client = {720, 390, 9945, 8010},
    .border = platform::Border::FixedSingle,
    .closeBox = true,
    .minButton = false,
    .maxButton = false,
    .taskbarButton = true,
    .font = WindowFont,
    .icon = QStringLiteral(":/icons/schematic.ico"),
};

enum class Kind { Picture, Label, Button };

// One control, placed in twips from the corner of the client area. The caption is empty for the
// picture, and the font of that row is not used.
struct ControlRow {
    QString name;
    Kind kind;
    Twips place;
    QString caption;
    FontSpec font;
    bool border = false;   // labels: fixed single border
};

// In focus order; labels have their place in it but take no focus.
std::vector<ControlRow> controlTable()
{
    // The runs of blanks in the captions fill up a line so that the next phrase wraps onto a new
    // one. In Label3 a shorter entry therefore gets a longer run: the 24 characters of the diodes
    // line are followed by 163 blanks, the 43 of the integrated circuit by 123. A change of
    // wording, font or width calls for new runs.
    return {
        {QStringLiteral("Picture1"), Kind::Picture, {120, 120, 6735, 5295}, QString(), WindowFont},
        {QStringLiteral("Label1"), Kind::Label, {7080, 120, 1935, 1215},
         QStringLiteral("Attention !!!") + platform::blanks(13)
             + QStringLiteral("Seule la réception est autorisée. Sous peine de ne plus être dans la légalitée."),
         WindowFont},
        {QStringLiteral("Command1"), Kind::Button, {7440, 2640, 2055, 735},
         platform::blanks(1) + QStringLiteral("Cliquer ici pour avoir la conversion de 9 à 25") + platform::blanks(16)
             + QStringLiteral("broches"),
         FontSpec{Times, 9.75, false, true}},
        {QStringLiteral("Label2"), Kind::Label, {7080, 1440, 2535, 1215},
         QStringLiteral("Cette interface est prévue pour fonctionner en prise série DB-9 broches.") + platform::blanks(36)
             + QStringLiteral("Elle peut aussi être réalisée en prise série DB-25 broches."),
         WindowFont},
        {QStringLiteral("Label3"), Kind::Label, {120, 6480, 9495, 1455},
         QStringLiteral("-Résitances: 3 résitances 1Khoms, 1 résistance 100Khoms, 1 résistance 22Khoms.")
             + platform::blanks(44) + QStringLiteral("-Condensateurs: 4 condensateurs 100 nf") + platform::blanks(130)
             + QStringLiteral("-Diodes: 3 diodes 1N4148") + platform::blanks(163)
             + QStringLiteral("-Circuit intégré: 1 ALI LM741 ou équivalent") + platform::blanks(123)
             + QStringLiteral("-Transistor: 1 transistor 2N2222") + platform::blanks(153)
             + QStringLiteral("-Prise série 9 broches"),
         WindowFont, true},
        {QStringLiteral("Label4"), Kind::Label, {120, 6120, 3255, 255}, QStringLiteral("Nomenclature:"),
         FontSpec{Times, 9.75, false, false, true}},
        {QStringLiteral("Command2"), Kind::Button, {7440, 3480, 2055, 735},
         platform::blanks(6) + QStringLiteral("Retour au menu") + platform::blanks(20) + QStringLiteral("principal"),
         FontSpec{Times, 9.75, true, true}},
        // Wider than the window: the window's edge cuts off only the blanks that close its first line.
        {QStringLiteral("Label5"), Kind::Label, {120, 5520, 11775, 495},
         QStringLiteral("TX MIC=Entrée Tx du micro. ////AUDIO MIC=Entrée de la modulation du "
                        "micro.////MASSE MIC=Masse du micro.")
             + platform::blanks(47)
             + QStringLiteral("AUDIO REC=Sortie de récection audio. ////MASSE REC=Masse pour la prise de réception.")
             + platform::blanks(1),
         WindowFont},
        {QStringLiteral("Label6"), Kind::Label, {6960, 4320, 2895, 1095},
         QStringLiteral("Il existe plusieurs logiciels de SSTV (ex:JVFAX,WIN95SSTV,etc...)") + platform::blanks(3)
             + QStringLiteral("Vous pouvez") + platform::blanks(2)
             + QStringLiteral("les télécharger sur internet. ou mécrire pour me les demander en version shareware."),
         WindowFont},
    };
}

}  // namespace

Form6::Form6()
    : Window(QStringLiteral("Form6"), WindowSettings)
{
    // Each Button row needs its name here. For a name that is absent, value() gives a null member
    // pointer, and the click would call through it.
    const QHash<QString, void (Form6::*)()> clicks{
        {QStringLiteral("Command1"), &Form6::Command1Click},
        {QStringLiteral("Command2"), &Form6::Command2Click},
    };
    // The first row decides where the focus starts, so it must be a control that can take it, as
    // the picture is here; a label put first would leave the window without its starting focus.
    QWidget* first = nullptr;
    for (const ControlRow& row : controlTable()) {
        QWidget* control = nullptr;
        // Each kind sets control, which the lines after the switch use without a test for null; a
        // new kind needs its own case.
        switch (row.kind) {
        case Kind::Picture:
            // A click on the schematic has no command.
            control = new platform::PictureBox(client(), row.place, QPixmap(QStringLiteral(":/pictures/schematic.bmp")));
            break;
        case Kind::Label: {
            // Starts from the default style; only the border differs between labels, and Label3,
            // the parts list, is the one row that asks for it.
            platform::LabelStyle style;
            style.transparent = true;
            style.border = row.border;
            control = new platform::CaptionLabel(client(), row.caption, row.place, row.font, style);
            break;
        }
        case Kind::Button: {
            auto* button = new platform::CaptionButton(client(), row.caption, row.place, row.font);
            // A copy of the member pointer, since the hash ends with the constructor and the
            // button outlives it.
            const auto click = clicks.value(row.name);
            platform::onEvent(button, &platform::CaptionButton::clicked, this, [this, click] { (this->*click)(); });
            control = button;
            break;
        }
        }
        control->setObjectName(row.name);
        if (first == nullptr)
            first = control;
    }
    first->setFocus();
}

void Form6::Command1Click()
{
    // This window is not unloaded first, unlike the main menu when it shows another.
    platform::windows::show(QStringLiteral("Form7"));
}

void Form6::Command2Click()
{
    // Shows no other window itself, although the button's caption speaks of going back to the main
    // menu.
    platform::windows::unload(this);
}

}  // namespace shell
