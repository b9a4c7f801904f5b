// The logbook window's construction: window, boxes, labels, frame, buttons, menus, focus order.
#include "log/Form1.h"

#include "platform/CaptionLayout.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/Program.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <vector>

namespace logbook {

namespace {

using platform::FontSpec;
using platform::Twips;

const FontSpec WindowFont{QStringLiteral("Times New Roman"), 9, true};
const FontSpec BoxFont{QStringLiteral("Times New Roman"), 9, false};
const FontSpec LabelFont{QStringLiteral("MS Sans Serif"), 8.25, true};
const FontSpec FrameFont{QStringLiteral("MS Sans Serif"), 8.25, true};
const FontSpec NextButtonFont{QStringLiteral("Times New Roman"), 9.75, true};
const FontSpec FileButtonFont{QStringLiteral("MS Sans Serif"), 9.75, true, true};

// WindowFont has to be defined above this constant: such objects in one file are initialised in
// the order they stand, so the copy taken here would otherwise come from an unconstructed font.
// The caption shows only until ShowPosition replaces it with the log's name and position.
const platform::WindowSpec WindowSettings{
    .caption = QStringLiteral("ORVALEN") + platform::blanks(90) + QStringLiteral("Ver 1.4 Beta"),
    .client = {1515, 2145, 7365, 6135},
    .border = platform::Border::FixedDialog,
    .closeBox = true,
    .minButton = false,
    .maxButton = false,
    .taskbarButton = true,
    .background = 0x00C0C0C0u,
    .font = WindowFont,
    .icon = QStringLiteral(":/icons/logbook.ico"),
};

// A row's place in the table is its box index, which fieldOfBox maps to a record field: row 0, at
// the top left, shows Callsign. Swapping two rows would put the boxes under each other's labels.
struct BoxRow {
    Twips rect;
    // Independent of the width to which LogRecord::setField cuts: box 5 allows 10 characters while
    // its field, Rst, keeps 4.
    int maxLength;   // 0: none
    bool multiLine;
    bool scrollBar;
};

// FieldBoxes 0 to 16.
constexpr std::array<BoxRow, FieldCount> BoxTable{{
    {{240, 240, 1695, 375}, 15, false, false},
    {{2280, 240, 1695, 375}, 15, false, false},
    {{240, 840, 1695, 375}, 0, false, false},
    {{2280, 840, 1695, 375}, 15, false, false},
    {{240, 1440, 1695, 375}, 0, false, false},
    {{2280, 1440, 735, 375}, 10, false, false},
    {{240, 5280, 3735, 615}, 100, true, true},
    {{3240, 1440, 735, 375}, 15, false, false},
    {{1560, 2040, 1095, 375}, 15, false, false},
    {{240, 2040, 1095, 375}, 15, false, false},
    {{240, 2640, 2295, 375}, 35, false, false},
    {{2760, 2640, 1215, 375}, 15, false, false},
    {{2280, 3840, 1695, 375}, 30, false, false},
    {{240, 3240, 3735, 375}, 50, false, false},
    {{240, 4440, 3735, 615}, 100, true, false},
    {{240, 3840, 1815, 375}, 30, false, false},
    {{2880, 2040, 1095, 375}, 15, false, false},
}};

// Labels and boxes are matched by position on the window, not by index: the fifth row, "Prog.",
// stands at left 3240 over box 7.
struct LabelRow {
    // A plain UTF-16 literal lets the table be constexpr; buildControls makes the QString from it.
    const char16_t* caption;
    Twips rect;
    bool autoSize;
};

// Label1 to Label17.
constexpr std::array<LabelRow, FieldCount> LabelTable{{
    {u"Indicatif:", {240, 0, 765, 195}, true},
    {u"Prénom d'opérateur:", {2280, 0, 1725, 195}, true},
    {u"Date:", {240, 600, 480, 195}, true},
    {u"Heure:", {2310, 600, 585, 195}, true},
    {u"Prog.", {3240, 1200, 465, 195}, true},
    {u"BP:", {240, 1800, 315, 195}, true},
    {u"Fréquence:", {210, 1200, 975, 195}, true},
    {u"RST", {2280, 1200, 390, 195}, true},
    {u"Commentaires:", {210, 5040, 1245, 255}, false},
    {u"CP:", {1560, 1800, 315, 195}, true},
    {u"Ville:", {240, 2400, 435, 195}, true},
    {u"Département:", {2280, 3600, 1155, 195}, true},
    {u"QSL", {2760, 2400, 375, 195}, true},
    {u"Adresse Complémentaire:", {240, 3000, 2145, 195}, true},
    {u"Conditions de Trafic:", {240, 4200, 1785, 195}, true},
    {u"Pays:", {240, 3600, 480, 195}, true},
    {u"Mode:", {2880, 1800, 540, 195}, true},
}};

const Twips FrameRect{4440, 480, 2655, 3255};
// Within the frame's width of 2655 this leaves 120 on either side of a button placed at left 120.
constexpr int ButtonWidth = 2415;
constexpr int ButtonHeight = 495;

// For a button in the frame, left and top count from the frame: 4440 + 120 = 4560, the same left
// edge as the two buttons outside it.
struct ButtonRow {
    Form1::Button id;
    const char16_t* caption;
    int left;
    int top;
    bool inFrame;
    std::optional<FontSpec> font;   // none: the container's
    // Commands take no argument here, so OpenCommand, which needs a prompt, is reached through
    // openFileClick.
    void (Form1::*command)();
};

// In the order of Form1::Button. The three buttons of the frame that name no font show the frame's.
const std::array<ButtonRow, 6> ButtonTable{{
    {Form1::Button::AddRecord, u"Ajouter l'enregistrement", 120, 240, true, std::nullopt, &Form1::AddRecordCommand},
    {Form1::Button::DeleteRecord, u"Supprimer l'enregistrement", 120, 960, true, std::nullopt, &Form1::DeleteCommand},
    {Form1::Button::PreviousRecord, u"Enregistrement précédent", 120, 1920, true, std::nullopt, &Form1::StepBack},
    {Form1::Button::NextRecord, u"Enregistrement suivant", 120, 2640, true, NextButtonFont, &Form1::StepForward},
    {Form1::Button::OpenFile, u"Ouvrir un fichier", 4560, 4320, false, FileButtonFont, &Form1::openFileClick},
    {Form1::Button::ExitButton, u"Quitter", 4560, 5040, false, FileButtonFont, &Form1::LeaveCommand},
}};

using platform::MenuKind;

// Titles and separators carry a null command, and buildMenus leaves those rows unconnected.
struct MenuRow {
    const char* name;
    MenuKind kind;
    const char16_t* caption;
    void (Form1::*command)();
};

// The menu bar, titles each followed by their items. No shortcut keys; nothing is ever disabled.
const std::array<MenuRow, 14> MenuTable{{
    {"file", MenuKind::Title, u"&Fichier", nullptr},
    {"new", MenuKind::Item, u"&Nouveau", &Form1::newClick},
    {"open", MenuKind::Item, u"&Ouvrir", &Form1::openClick},
    {"sepa3", MenuKind::Separator, u"-", nullptr},
    {"save", MenuKind::Item, u"&Enregister", &Form1::AddRecordCommand},
    {"del", MenuKind::Item, u"&Supprimer", &Form1::DeleteCommand},
    {"sepa", MenuKind::Separator, u"-", nullptr},
    {"sepa2", MenuKind::Separator, u"-", nullptr},
    {"end", MenuKind::Item, u"&Quitter", &Form1::LeaveCommand},
    {"saveas", MenuKind::Title, u"&Enregistrement", nullptr},
    {"as", MenuKind::Item, u"&Précédent", &Form1::StepBack},
    {"next", MenuKind::Item, u"&Suivant", &Form1::StepForward},
    {"ask", MenuKind::Title, u"&?", nullptr},
    {"real", MenuKind::Item, u"&A Propos de...", &Form1::realClick},
}};

// Tab order: FieldBoxes 0 to 6, OpenFile, ExitButton, the frame's buttons, FieldBoxes 7 to 16.
constexpr int BoxesBeforeButtons = 7;
// Kept apart from ButtonTable because the orders differ: the focus reaches DeleteRecord before
// AddRecord, although AddRecord stands higher in the frame (top 240 against 960).
constexpr std::array<Form1::Button, 6> ButtonFocusOrder{
    Form1::Button::OpenFile,     Form1::Button::ExitButton,     Form1::Button::DeleteRecord,
    Form1::Button::AddRecord,    Form1::Button::PreviousRecord, Form1::Button::NextRecord,
};

// Relies on the enumerators counting from 0 without gaps, so that the six of them fit the six
// places of Buttons.
int indexOf(Form1::Button which)
{
    return static_cast<int>(which);
}

}  // namespace

// Only builds the window; no log is opened before load() runs.
Form1::Form1() : platform::Window(QStringLiteral("Form1"), WindowSettings)
{
    buildMenus();
    buildControls();
    // This step and the next look the controls up through fieldBox and button, whose pointers are
    // null until buildControls has run.
    setFocusOrder();
    connectHandlers();
}

// The members keep plain pointers that Form1 never deletes; each control is handed its container
// when it is made.
void Form1::buildControls()
{
    for (int k = 0; k < FieldCount; ++k) {
        const BoxRow& row = BoxTable[static_cast<std::size_t>(k)];
        platform::TextBoxSpec stored;
        stored.rect = row.rect;
        stored.maxLength = row.maxLength;
        stored.multiLine = row.multiLine;
        stored.verticalScrollBar = row.scrollBar;
        FieldBoxes[static_cast<std::size_t>(k)] = new platform::TextBox(client(), stored, BoxFont);
    }
    for (std::size_t n = 0; n < LabelTable.size(); ++n) {
        platform::LabelStyle style;
        style.autoSize = LabelTable[n].autoSize;
        Labels[n] = new platform::CaptionLabel(client(), QString::fromUtf16(LabelTable[n].caption), LabelTable[n].rect,
                                               LabelFont, style);
    }
    // Made before the buttons, since four of them take the frame as their container.
    FileIOFrame = new platform::Frame(client(), QString(), FrameRect, FrameFont);
    // Disabling a widget in Qt also disables its children, so the frame's four buttons stay dead
    // until OpenCommand has been given a file name. The menu items still reach the same commands,
    // which therefore cannot count on a log being open.
    FileIOFrame->setEnabled(false);
    for (const ButtonRow& row : ButtonTable) {
        QWidget* container = row.inFrame ? static_cast<QWidget*>(FileIOFrame) : client();
        // The slot comes from the row's id, not from the loop's position, so button() finds the
        // right control whatever the order of the table.
        Buttons[static_cast<std::size_t>(indexOf(row.id))] = new platform::CaptionButton(
            container, QString::fromUtf16(row.caption), Twips{row.left, row.top, ButtonWidth, ButtonHeight}, row.font);
    }
}

void Form1::buildMenus()
{
    platform::MenuBuilder builder(menuBar());
    for (const MenuRow& row : MenuTable) {
        QAction* action = builder.add(row.name, row.kind, row.caption);
        if (row.command != nullptr) {
            // The lambda holds its own copy of the member pointer and does not refer to the row.
            // It takes no arguments, so the checked flag that triggered carries is dropped.
            const auto command = row.command;
            platform::onEvent(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
        }
    }
    Menus = builder.titles();
    MenuItems = builder.items();
}

// Collects 7 editors, 6 buttons and 10 more editors, then links the 23 widgets pair by pair. The
// links must be made from front to back, because each setTabOrder call places its second widget
// right after its first, and a later call could otherwise undo an earlier one.
void Form1::setFocusOrder()
{
    std::vector<QWidget*> order;
    // The box's editor() is what receives the focus, as in giveFocusToFirstBox, so it joins the
    // chain in place of the TextBox.
    for (int k = 0; k < BoxesBeforeButtons; ++k)
        order.push_back(fieldBox(k)->editor());
    for (Button which : ButtonFocusOrder)
        order.push_back(button(which));
    for (int k = BoxesBeforeButtons; k < FieldCount; ++k)
        order.push_back(fieldBox(k)->editor());
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void Form1::connectHandlers()
{
    for (int k = 0; k < FieldCount; ++k) {
        platform::TextBox* box = fieldBox(k);
        // The handler only raises Modified, which LeaveCommand tests; whether a record is written
        // is decided by SaveIfChanged, which compares the two record buffers. OpenCommand lowers
        // the flag after PrepareFile has filled the boxes.
        platform::onEvent(box, &platform::TextBox::changed, this, [this] { fieldBoxChanged(); });
        // k is captured by value, so each box's handler keeps its own index after the loop has
        // moved on.
        platform::onEvent(box, &platform::TextBox::gotFocus, this, [this, k] { fieldBoxGotFocus(k); });
    }
    for (const ButtonRow& row : ButtonTable) {
        const auto command = row.command;
        platform::onEvent(button(row.id), &QPushButton::clicked, this, [this, command] { (this->*command)(); });
    }
}

// An index outside 0 to 16 throws std::out_of_range; a negative one becomes a huge unsigned value
// and is caught by the same check.
platform::TextBox* Form1::fieldBox(int index) const
{
    return FieldBoxes.at(static_cast<std::size_t>(index));
}

// Numbers count from 1: label(5) gives Labels[4], "Prog.". Number 0 wraps to a huge index, and
// at() throws.
platform::CaptionLabel* Form1::label(int number) const
{
    return Labels.at(static_cast<std::size_t>(number - 1));
}

platform::CaptionButton* Form1::button(Button which) const
{
    return Buttons.at(static_cast<std::size_t>(indexOf(which)));
}

// An unknown name gives null, the default value of a pointer in QHash::value, and adds no entry.
QMenu* Form1::menu(const QString& name) const
{
    return Menus.value(name);
}

// Also null for an unknown name.
QAction* Form1::menuItem(const QString& name) const
{
    return MenuItems.value(name);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps Qt from closing the window itself, so the end comes from
    // endProgramNow alone.
    event->ignore();
    platform::runGuarded([] { platform::endProgramNow(); });
}

}  // namespace logbook
