// The logbook window as it stands at load: window, boxes, labels, frame, buttons, menus, focus order.
#include "tests/log/Form1Fixture.h"

#include "platform/Controls.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QMenuBar>

namespace form1_testing {
namespace {

// Places in the tables below are stated in units of which fifteen make a pixel, so pixels(2280,
// 240, 1695, 375) is x 152, y 16, 113 wide and 25 high. The division is whole-number; each value
// passed in this file is a multiple of 15, so nothing is cut off. A new row should keep to such
// multiples.
QRect pixels(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// family() gives the name that was asked for, not the font the machine found, so these checks hold
// even where the font is not installed. Sizes such as 8.25 and 9.75 need pointSizeF, as
// pointSize() gives whole numbers. The checks are non-fatal, so one call reports each property
// that is off.
void expectFont(const QFont& font, const char* family, double points, bool bold, bool italic = false)
{
    EXPECT_EQ(font.family(), QString::fromLatin1(family));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), points);
    EXPECT_EQ(font.bold(), bold);
    EXPECT_EQ(font.italic(), italic);
}

using Form1Layout = Form1Test;

TEST_F(Form1Layout, TheWindow)
{
    const QString expected = QStringLiteral("ORVALEN") + QString(90, u' ') + QStringLiteral("Ver 1.4 Beta");
    EXPECT_EQ(caption(), expected);
    // 7 letters, 90 blanks and 12 characters of version text make 109.
    EXPECT_EQ(caption().size(), 109);
    form->showModeless();
    EXPECT_EQ(form->client()->size(), QSize(491, 409));
    // The corner of the client area is checked, not that of the window with its frame and title
    // bar.
    EXPECT_EQ(form->client()->mapToGlobal(QPoint(0, 0)), QPoint(101, 143));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(192, 192, 192));
    expectFont(form->font(), "Times New Roman", 9, true);
    EXPECT_EQ(form->storedSettings().icon, QStringLiteral(":/icons/logbook.ico"));
}

TEST_F(Form1Layout, TheSeventeenBoxes)
{
    struct Row {
        QRect place;
        int maxLength;
        bool multiLine;
        bool scrollBar;
    };
    // A row's index is the box number, which does not follow the place on the window: row 6 stands
    // lowest, below row 14. A maxLength of 0 sets no limit: the records tests type 16 characters
    // into box 2 and find them all there.
    const Row rows[logbook::FieldCount]{
        {pixels(240, 240, 1695, 375), 15, false, false},  {pixels(2280, 240, 1695, 375), 15, false, false},
        {pixels(240, 840, 1695, 375), 0, false, false},   {pixels(2280, 840, 1695, 375), 15, false, false},
        {pixels(240, 1440, 1695, 375), 0, false, false},  {pixels(2280, 1440, 735, 375), 10, false, false},
        {pixels(240, 5280, 3735, 615), 100, true, true},  {pixels(3240, 1440, 735, 375), 15, false, false},
        {pixels(1560, 2040, 1095, 375), 15, false, false}, {pixels(240, 2040, 1095, 375), 15, false, false},
        {pixels(240, 2640, 2295, 375), 35, false, false}, {pixels(2760, 2640, 1215, 375), 15, false, false},
        {pixels(2280, 3840, 1695, 375), 30, false, false}, {pixels(240, 3240, 3735, 375), 50, false, false},
        {pixels(240, 4440, 3735, 615), 100, true, false}, {pixels(240, 3840, 1815, 375), 30, false, false},
        {pixels(2880, 2040, 1095, 375), 15, false, false},
    };
    for (int k = 0; k < logbook::FieldCount; ++k) {
        SCOPED_TRACE(k);
        const Row& row = rows[k];
        EXPECT_EQ(box(k)->geometry(), row.place);
        QWidget* editor = box(k)->editor();
        // geometry() counts from the box's parent, so the editor is mapped to the client area as
        // well. Together the two checks prove that the editor fills its box with no margin and
        // that the box stands where the table says.
        EXPECT_EQ(QRect(editor->mapTo(form->client(), QPoint(0, 0)), editor->size()), row.place);
        EXPECT_EQ(box(k)->maxLength(), row.maxLength);
        EXPECT_EQ(box(k)->isMultiLine(), row.multiLine);
        EXPECT_EQ(box(k)->hasVerticalScrollBar(), row.scrollBar);
        EXPECT_EQ(text(k), QString());
        QWidget* surface = box(k)->editor();
        // In a scroll area the mouse is over the viewport, a child widget, so that is where the
        // cursor shape has to be right.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(surface))
            surface = area->viewport();
        EXPECT_EQ(surface->cursor().shape(), Qt::IBeamCursor);
        expectFont(box(k)->editor()->font(), "Times New Roman", 9, false);
    }
}

// What is drawn: every box's sunken border (dark grey, then black, above; grey, then white, below)
// lies whole on the box's stated top and bottom rows. A label that stands on one of these rows
// (Label3 on box 0's bottom row, Label9 on box 14's bottom row and box 6's top row) lies beneath.
TEST_F(Form1Layout, EveryBoxsBorderLiesWholeOnItsStatedRows)
{
    form->showModeless();
    // grab() paints the client area with its children in their stacking order, so a label lying
    // over a box would show in the image. Window coordinates are used below as image coordinates,
    // which needs a device pixel ratio of 1.
    const QImage shown = form->client()->grab().toImage();
    const QPalette colours = box(0)->editor()->palette();
    const auto colour = [&](QPalette::ColorRole role) { return colours.color(role).rgb(); };
    // The pixels of a row from x `from` to x `to` that are not `expected`.
    const auto misses = [&](int y, int from, int to, QRgb expected) {
        // The columns that miss are collected instead of a plain yes or no, so a failed comparison
        // prints which pixels were painted over.
        QList<int> xs;
        for (int x = from; x <= to; ++x) {
            if (shown.pixel(x, y) != expected)
                xs.append(x);
        }
        return xs;
    };
    for (int k = 0; k < logbook::FieldCount; ++k) {
        SCOPED_TRACE(k);
        const QRect place = box(k)->geometry();
        const int left = place.left();
        const int right = place.right();
        // right() is the last column inside the box: box 0 starts at 16 and is 113 wide, so it
        // ends at 128. The top row is checked from 16 to 127, the row below from 17 to 126, the
        // last but one from 17 to 127 and the bottom row whole. The pixels left out belong to the
        // border's side edges.
        EXPECT_EQ(misses(place.top(), left, right - 1, colour(QPalette::Dark)), QList<int>());
        EXPECT_EQ(misses(place.top() + 1, left + 1, right - 2, colour(QPalette::Shadow)), QList<int>());
        EXPECT_EQ(misses(place.bottom() - 1, left + 1, right - 1, colour(QPalette::Button)), QList<int>());
        EXPECT_EQ(misses(place.bottom(), left, right, colour(QPalette::Light)), QList<int>());
    }
}

TEST_F(Form1Layout, TheSeventeenLabels)
{
    struct Row {
        const char16_t* caption;
        QPoint place;
    };
    const Row rows[logbook::FieldCount]{
        {u"Indicatif:", {16, 0}},    {u"Prénom d'opérateur:", {152, 0}}, {u"Date:", {16, 40}},
        {u"Heure:", {154, 40}},      {u"Prog.", {216, 80}},              {u"BP:", {16, 120}},
        {u"Fréquence:", {14, 80}},   {u"RST", {152, 80}},                {u"Commentaires:", {14, 336}},
        {u"CP:", {104, 120}},        {u"Ville:", {16, 160}},             {u"Département:", {152, 240}},
        {u"QSL", {184, 160}},        {u"Adresse Complémentaire:", {16, 200}}, {u"Conditions de Trafic:", {16, 280}},
        {u"Pays:", {16, 240}},       {u"Mode:", {192, 120}},
    };
    // Labels count from 1 and rows from 0, so label n is checked against row n - 1. Label numbers
    // do not match box numbers: "Commentaires:" is label 9, while the comment box is box 6.
    for (int n = 1; n <= logbook::FieldCount; ++n) {
        SCOPED_TRACE(n);
        const Row& row = rows[n - 1];
        platform::CaptionLabel* label = form->label(n);
        EXPECT_EQ(label->caption(), QString::fromUtf16(row.caption));
        // A single shown line means that the caption fits its label without wrapping.
        EXPECT_EQ(label->shownLines(), QStringList{QString::fromUtf16(row.caption)});
        EXPECT_EQ(label->pos(), row.place);
        expectFont(label->font(), "MS Sans Serif", 8.25, true);
    }
    // At top 336 and 17 high, this label covers rows 336 to 352. Box 14 ends on row 336 (296 + 41
    // - 1) and box 6 begins on row 352, so the label touches both borders, which the border test
    // relies on.
    EXPECT_EQ(form->label(9)->size(), QSize(83, 17));
}

TEST_F(Form1Layout, TheFrameAndTheSixButtons)
{
    platform::Frame* frame = form->fileIOFrame();
    EXPECT_EQ(frame->geometry(), pixels(4440, 480, 2655, 3255));
    EXPECT_EQ(frame->title(), QString());
    EXPECT_FALSE(frame->isEnabled());
    expectFont(frame->font(), "MS Sans Serif", 8.25, true);

    struct Row {
        Form1::Button id;
        const char16_t* caption;
        QPoint place;
        bool inFrame;
        const char* family;
        double points;
        bool italic;
    };
    const Row rows[]{
        {Form1::Button::AddRecord, u"Ajouter l'enregistrement", {8, 16}, true, "MS Sans Serif", 8.25, false},
        {Form1::Button::DeleteRecord, u"Supprimer l'enregistrement", {8, 64}, true, "MS Sans Serif", 8.25, false},
        {Form1::Button::PreviousRecord, u"Enregistrement précédent", {8, 128}, true, "MS Sans Serif", 8.25, false},
        {Form1::Button::NextRecord, u"Enregistrement suivant", {8, 176}, true, "Times New Roman", 9.75, false},
        {Form1::Button::OpenFile, u"Ouvrir un fichier", {304, 288}, false, "MS Sans Serif", 9.75, true},
        {Form1::Button::ExitButton, u"Quitter", {304, 336}, false, "MS Sans Serif", 9.75, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.caption).toStdString());
        platform::CaptionButton* button = form->button(row.id);
        EXPECT_EQ(button->caption(), QString::fromUtf16(row.caption));
        // The place counts from the button's parent. In the frame, whose left side is at 296, a
        // left of 8 comes to 304, which lines these buttons up with the two outside it.
        EXPECT_EQ(button->geometry(), QRect(row.place, QSize(161, 33)));
        EXPECT_EQ(button->parentWidget() == frame, row.inFrame);
        // Qt passes a parent's disabled state down to its children, so the four buttons in the
        // frame count as disabled as long as the frame is, while the other two must work before a
        // log is open.
        EXPECT_EQ(button->isEnabled() && button->isEnabledTo(form.get()), !row.inFrame);
        expectFont(button->font(), row.family, row.points, true, row.italic);
    }
}

TEST_F(Form1Layout, TheMenusWithNoShortcutAndNothingDisabled)
{
    struct Row {
        const char* name;
        const char16_t* caption;   // empty: a separator
    };
    const std::vector<std::pair<const char*, std::vector<Row>>> menus{
        {"file",
         {{"new", u"&Nouveau"}, {"open", u"&Ouvrir"}, {"sepa3", u""}, {"save", u"&Enregister"}, {"del", u"&Supprimer"},
          {"sepa", u""}, {"sepa2", u""}, {"end", u"&Quitter"}}},
        {"saveas", {{"as", u"&Précédent"}, {"next", u"&Suivant"}}},
        {"ask", {{"real", u"&A Propos de..."}}},
    };
    const QStringList titles{QStringLiteral("&Fichier"), QStringLiteral("&Enregistrement"), QStringLiteral("&?")};
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    for (std::size_t m = 0; m < menus.size(); ++m) {
        QMenu* menu = form->menu(QString::fromLatin1(menus[m].first));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(bar[static_cast<int>(m)]->menu(), menu);
        EXPECT_EQ(menu->title(), titles[static_cast<int>(m)]);
        // "sepa" and "sepa2" stand next to each other. Qt by default merges neighbouring
        // separators into one, so this has to be off for both to show.
        EXPECT_FALSE(menu->separatorsCollapsible());
        const QList<QAction*> items = menu->actions();
        // Fatal, because the loop below indexes the items by the table's row numbers.
        ASSERT_EQ(items.size(), static_cast<qsizetype>(menus[m].second.size()));
        for (std::size_t i = 0; i < menus[m].second.size(); ++i) {
            const Row& row = menus[m].second[i];
            SCOPED_TRACE(row.name);
            QAction* item = items[static_cast<int>(i)];
            EXPECT_EQ(item, form->menuItem(QString::fromLatin1(row.name)));
            EXPECT_EQ(item->isSeparator(), QString::fromUtf16(row.caption).isEmpty());
            if (!item->isSeparator()) {
                EXPECT_EQ(item->text(), QString::fromUtf16(row.caption));
            }
            EXPECT_TRUE(item->shortcut().isEmpty());
            // Unlike the frame's buttons, the menu items can be chosen while no log is open, so
            // the commands behind them have to cope with that themselves.
            EXPECT_TRUE(item->isEnabled());
        }
    }
}

TEST_F(Form1Layout, TabFollowsTheStatedOrderAndSkipsTheFrameWhileItIsDisabled)
{
    form->showModeless();
    form->activateWindow();
    // Without an active window there may be no focus widget, and the key clicks below would have
    // no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto tabOrder = [&] {
        box(0)->editor()->setFocus();
        std::vector<QWidget*> seen;
        // With the frame disabled there are 19 stops (17 boxes and 2 buttons), with it enabled 23.
        // Reading 24 therefore goes past the last stop in both cases and shows that Tab returns to
        // box 0. It also shows that the multi-line boxes 6 and 14 pass Tab on instead of taking it
        // as text.
        for (int n = 0; n < 24; ++n) {
            seen.push_back(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return seen;
    };
    auto expectedOrder = [&](bool frameEnabled) {
        std::vector<QWidget*> order;
        for (int k = 0; k < 7; ++k)
            order.push_back(box(k)->editor());
        order.push_back(form->button(Form1::Button::OpenFile));
        order.push_back(form->button(Form1::Button::ExitButton));
        if (frameEnabled) {
            // DeleteRecord comes before AddRecord here although it stands below it in the frame.
            for (auto id : {Form1::Button::DeleteRecord, Form1::Button::AddRecord, Form1::Button::PreviousRecord,
                            Form1::Button::NextRecord})
                order.push_back(form->button(id));
        }
        for (int k = 7; k < logbook::FieldCount; ++k)
            order.push_back(box(k)->editor());
        // The length is taken before the list grows; the loop then repeats the order from its
        // start until 24 entries are there, five of them with the frame disabled and one with it
        // enabled.
        const std::size_t round = order.size();
        for (std::size_t i = 0; order.size() < 24; ++i)
            order.push_back(order[i % round]);
        return order;
    };
    EXPECT_EQ(tabOrder(), expectedOrder(false));
    // The frame is enabled by hand, without opening a log, so only the focus order changes between
    // the two runs.
    form->fileIOFrame()->setEnabled(true);
    EXPECT_EQ(tabOrder(), expectedOrder(true));
}

}  // namespace
}  // namespace form1_testing
