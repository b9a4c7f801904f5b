// The schematic window: its captions built from their pieces, the lines they show, its focus
// order and its two buttons.
#include "ShellTesting.h"

#include <QTest>

namespace {

using shell_testing::ShellTest;
using shell_testing::words;

// Adds nothing to ShellTest. Its name groups the tests below, and each of them gets a fresh
// fixture that registers the windows on construction and unloads them on destruction.
class Form6Test : public ShellTest
{
};

// Joins the lines with a blank and splits them again without empty parts, so neither the wrapping
// nor extra blanks count: "Retour au menu " and "principal" give the four words Retour, au, menu,
// principal.
QStringList wordsOf(const QStringList& lines)
{
    return words(lines.join(QLatin1Char(' ')));
}

// Looks for a label of that name first and then for a button, because findChild gives null when
// the name belongs to a control of another type. A name that fits neither gives an empty list.
QStringList captionLinesOf(const platform::Window* window, const char* name)
{
    if (auto* label = window->findChild<platform::CaptionLabel*>(QString::fromLatin1(name)))
        return label->shownLines();
    if (auto* button = window->findChild<platform::CaptionButton*>(QString::fromLatin1(name)))
        return button->shownLines();
    return {};
}

// Uses the same lookup as captionLinesOf, but gives the caption as one text, before it is divided
// into lines and with its blanks kept.
QString captionOf(const platform::Window* window, const char* name)
{
    if (auto* label = window->findChild<platform::CaptionLabel*>(QString::fromLatin1(name)))
        return label->caption();
    if (auto* button = window->findChild<platform::CaptionButton*>(QString::fromLatin1(name)))
        return button->caption();
    return {};
}

TEST_F(Form6Test, WindowSettings)
{
    platform::Window* schematic = show("Form6");
    EXPECT_EQ(schematic->windowTitle(), QStringLiteral("Shéma pour la SSTV"));
    // The position is that of the client area on the screen, not of the window frame, so the title
    // bar and borders do not enter into it.
    EXPECT_EQ(clientOnScreen(schematic), QRect(48, 26, 663, 534));
    EXPECT_FALSE(schematic->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(schematic->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(schematic->storedSettings().taskbarButton);
    EXPECT_FALSE(schematic->windowIcon().isNull());
    EXPECT_EQ(control<platform::PictureBox>(schematic, "Picture1")->picture().size(), QSize(444, 346));

    // The place is compared with QWidget::geometry(), so it is relative to the control's parent
    // and not to the screen.
    struct Expected {
        const char* name;
        QRect place;
        bool bold;
        bool italic;
        bool underline;
    };
    const Expected controls[] = {
        {"Picture1", {8, 8, 449, 353}, false, false, false},
        {"Label1", {472, 8, 129, 81}, false, false, false},
        {"Command1", {496, 176, 137, 49}, false, true, false},
        {"Label2", {472, 96, 169, 81}, false, false, false},
        {"Label3", {8, 432, 633, 97}, false, false, false},
        {"Label4", {8, 408, 217, 17}, false, false, true},
        {"Command2", {496, 232, 137, 49}, true, true, false},
        {"Label5", {8, 368, 785, 33}, false, false, false},
        {"Label6", {464, 288, 193, 73}, false, false, false},
    };
    for (const Expected& expected : controls) {
        SCOPED_TRACE(expected.name);
        auto* widget = control<QWidget>(schematic, expected.name);
        // An assertion and not an expectation, because the lines after it use the pointer. A
        // missing control ends the whole test here.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), expected.place);
        EXPECT_EQ(widget->font().family(), QStringLiteral("Times New Roman"));
        // pointSizeF() gives -1 for a font whose size was set in pixels, so this also requires a
        // size set in points.
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), 9.75);
        EXPECT_EQ(widget->font().bold(), expected.bold);
        EXPECT_EQ(widget->font().italic(), expected.italic);
        EXPECT_EQ(widget->font().underline(), expected.underline);
    }
    EXPECT_EQ(control<QLabel>(schematic, "Label3")->frameShape(), QFrame::Panel);
    EXPECT_EQ(control<QLabel>(schematic, "Label1")->frameShape(), QFrame::NoFrame);
}

// Compares lengths because the other caption tests compare words and so overlook blanks. A piece
// that is lost or doubled, or a run of blanks that grows or shrinks, changes the length.
TEST_F(Form6Test, CaptionsAreBuiltFromTheirPieces)
{
    platform::Window* schematic = show("Form6");
    // Lengths count QString's UTF-16 units, blanks and punctuation included: "Nomenclature:" is 12
    // letters and a colon, hence 13.
    const std::pair<const char*, int> lengths[] = {
        {"Label1", 105}, {"Label2", 167}, {"Label3", 850}, {"Label4", 13},
        {"Label5", 235}, {"Label6", 164}, {"Command1", 70}, {"Command2", 49},
    };
    for (const auto& [name, length] : lengths)
        EXPECT_EQ(captionOf(schematic, name).size(), length) << name;
    EXPECT_EQ(captionOf(schematic, "Label4"), QStringLiteral("Nomenclature:"));
}

// Each line shown starts where the stated line starts, and every word of the caption is shown.
TEST_F(Form6Test, CaptionsShowTheirStatedLines)
{
    platform::Window* schematic = show("Form6");
    struct Expected {
        const char* name;
        QStringList lineStarts;   // the words that begin a line, in order; more lines may wrap between
        int exactLineCount;       // 0: any
    };
    const Expected expectations[] = {
        {"Label1", {QStringLiteral("Attention"), QStringLiteral("Seule")}, 0},
        {"Label2", {QStringLiteral("Cette"), QStringLiteral("Elle")}, 0},
        {"Label3",
         {QStringLiteral("-Résitances:"), QStringLiteral("-Condensateurs:"), QStringLiteral("-Diodes:"),
          QStringLiteral("-Circuit"), QStringLiteral("-Transistor:"), QStringLiteral("-Prise")},
         6},
        {"Label5", {QStringLiteral("TX"), QStringLiteral("AUDIO")}, 2},
        {"Label6", {QStringLiteral("Il")}, 0},
        {"Command1", {QStringLiteral("Cliquer"), QStringLiteral("broches")}, 0},
        {"Command2", {QStringLiteral("Retour"), QStringLiteral("principal")}, 2},
    };
    for (const Expected& expected : expectations) {
        SCOPED_TRACE(expected.name);
        const QStringList lines = captionLinesOf(schematic, expected.name);
        // Every line shown fits the control's height.
        EXPECT_TRUE(linesFit(control<QWidget>(schematic, expected.name), lines.size()));
        // Compares the words in order, so a line may break between two words, but no word may be
        // missing, split or moved.
        EXPECT_EQ(wordsOf(lines), words(captionOf(schematic, expected.name)));
        if (expected.exactLineCount > 0) {
            EXPECT_EQ(lines.size(), expected.exactLineCount);
        }
        // Each stated start begins a line, after the line of the one before.
        qsizetype from = 0;
        for (const QString& start : expected.lineStarts) {
            qsizetype found = from;
            // The bound is tested first, so at() is not reached past the last line. value(0) gives
            // an empty text for a blank line, which matches no start, and the whole first word
            // must agree, not just its beginning.
            while (found < lines.size() && words(lines.at(found)).value(0) != start)
                ++found;
            EXPECT_LT(found, lines.size()) << start.toStdString();
            from = found + 1;
        }
    }
    // The lines the window states whole.
    EXPECT_EQ(captionLinesOf(schematic, "Label1").first(), QStringLiteral("Attention !!!"));
    EXPECT_EQ(captionLinesOf(schematic, "Command1").last(), QStringLiteral("broches"));
    const QStringList back = captionLinesOf(schematic, "Command2");
    // value() gives an empty text when the line is missing, so the comparison fails without an
    // access out of range. Only this line is trimmed, so blanks at its ends are allowed, while the
    // second must match exactly.
    EXPECT_EQ(back.value(0).trimmed(), QStringLiteral("Retour au menu"));
    EXPECT_EQ(back.value(1), QStringLiteral("principal"));
    const QStringList legend = captionLinesOf(schematic, "Label5");
    EXPECT_TRUE(legend.value(0).endsWith(QStringLiteral("MASSE MIC=Masse du micro.")));
    EXPECT_EQ(captionLinesOf(schematic, "Label3").last(), QStringLiteral("-Prise série 9 broches"));
    EXPECT_GT(captionLinesOf(schematic, "Label6").size(), 1);
}

TEST_F(Form6Test, LegendReachesPastTheWindowYetEveryWordShows)
{
    platform::Window* schematic = show("Form6");
    auto* legend = control<platform::CaptionLabel>(schematic, "Label5");
    const int clientWidth = schematic->client()->width();
    // QRect::right() is left + width - 1, here 8 + 785 - 1 = 792, which is well past a client
    // width of 663.
    EXPECT_GT(legend->geometry().right(), clientWidth);
    // A line ends at the label's x, plus the left edge of its contents, plus the width of the
    // text, which takes the text as starting at that left edge. The label may therefore reach past
    // the window as long as the wrapped text does not.
    for (const QString& line : legend->shownLines())
        EXPECT_LT(legend->x() + legend->contentsRect().left() + legend->fontMetrics().horizontalAdvance(line),
                  clientWidth)
            << line.toStdString();
}

TEST_F(Form6Test, FocusGoesFromThePictureToTheTwoButtons)
{
    platform::Window* schematic = show("Form6");
    QWidget* picture = control<QWidget>(schematic, "Picture1");
    // focusIn() gives null if the window does not become active. The test stops in that case,
    // since the key presses below need a widget that has the focus.
    ASSERT_EQ(focusIn(schematic), picture);
    // Each Tab goes to the widget that has the focus at that moment. Ending on Picture1 shows that
    // the order closes after three stops, and it leaves the focus on the picture for the keys that
    // follow.
    for (const char* next : {"Command1", "Command2", "Picture1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(schematic, next)) << next;
    }
    // Keys and clicks on the schematic do nothing.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
        QTest::keyClick(picture, key);
    click(picture);
    // Comparing the complete list catches both a schematic that was closed and a further window
    // that was opened by a key or the click.
    EXPECT_EQ(platform::windows::loadedNames(), QStringList{QStringLiteral("Form6")});
}

TEST_F(Form6Test, Command1ShowsTheOnePinWindowByClickEnterOrSpace)
{
    platform::Window* schematic = show("Form6");
    auto* command1 = control<QWidget>(schematic, "Command1");
    click(command1);
    platform::Window* pins = platform::windows::find(QStringLiteral("Form7"));
    ASSERT_NE(pins, nullptr);
    EXPECT_TRUE(pins->isVisible());

    // The pointer must stay the same: pressing the button while Form7 is loaded has to show that
    // window again and not create a second one.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Form7 has been shown since the schematic was last active, so the schematic is activated
        // again before its button takes the focus and the key.
        focusIn(schematic);
        command1->setFocus();
        QTest::keyClick(command1, key);
        EXPECT_EQ(platform::windows::find(QStringLiteral("Form7")), pins) << key;
    }
    EXPECT_TRUE(loaded("Form6"));
}

TEST_F(Form6Test, Command2UnloadsOnlyThisWindow)
{
    // Qt::Key_unknown stands for a mouse click, so one loop covers the click and both keys.
    for (const Qt::Key key : {Qt::Key_unknown, Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        // The round before leaves Form3 and Form7 loaded. They are unloaded here so that each
        // round starts with no windows.
        unloadEverything();
        // Form3 and Form7 are loaded only to show that they outlive the button press, which must
        // unload Form6 alone.
        show("Form3");
        show("Form7");
        platform::Window* schematic = show("Form6");
        auto* command2 = control<QWidget>(schematic, "Command2");
        if (key == Qt::Key_unknown) {
            click(command2);
        } else {
            focusIn(schematic);
            command2->setFocus();
            QTest::keyClick(command2, key);
        }
        EXPECT_FALSE(loaded("Form6"));
        EXPECT_TRUE(loaded("Form7"));
        EXPECT_TRUE(loaded("Form3"));
    }
}

}  // namespace
