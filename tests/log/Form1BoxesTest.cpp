// The logbook's text boxes under real keys: typing limits, breaks, change notices, Enter and Escape.
#include "tests/log/Form1Fixture.h"

#include <QSignalSpy>

namespace form1_testing {
namespace {

using Form1Boxes = Form1Test;

// Sends simulated keys to the editor widget inside each box and reads the result back through the
// box's own text, so key handling and stored form are checked together. Text put in by setText is
// held to other rules than typed text, and several tests use both on one box. pressEnd brings the
// caret behind the last character before such typing. The last test opens a log and checks that
// Enter and Escape leave window, records and file alone.
void pressEnd(platform::TextBox* box)
{
    // In a multi-line editor End alone stops at the end of the current line; only Ctrl+End reaches
    // the end of the text.
    QTest::keyClick(box->editor(), Qt::Key_End, box->isMultiLine() ? Qt::ControlModifier : Qt::NoModifier);
}

TEST_F(Form1Boxes, TheTypingLimitHoldsForTypingOnly)
{
    struct Case {
        int box;
        int limit;   // 0: none
    };
    const std::vector<Case> cases{{0, 15}, {2, 0}, {5, 10}, {7, 15}, {13, 50}, {6, 100}, {14, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        platform::TextBox* b = box(c.box);
        // Five keys more than the limit: box 5 gets 15 and must keep 10.
        const int typed = c.limit == 0 ? 300 : c.limit + 5;
        QTest::keyClicks(b->editor(), QString(typed, u'a'));
        EXPECT_EQ(text(c.box).size(), c.limit == 0 ? typed : c.limit);
        if (c.limit == 0)
            continue;
        // A longer text set by the program is held whole; it may shrink but never grow by typing.
        const QString longer(c.limit + 10, u'b');
        b->setText(longer);
        EXPECT_EQ(text(c.box), longer);
        pressEnd(b);
        QTest::keyClick(b->editor(), Qt::Key_C);
        EXPECT_EQ(text(c.box), longer);
        // One Backspace takes box 0 from 25 characters to 24, still above its limit of 15, so both
        // letters typed next must be refused.
        QTest::keyClick(b->editor(), Qt::Key_Backspace);
        QTest::keyClick(b->editor(), Qt::Key_C);
        QTest::keyClick(b->editor(), Qt::Key_C);
        EXPECT_EQ(text(c.box), QString(c.limit + 9, u'b'));
    }
}

TEST_F(Form1Boxes, TypingInsideATextGoesWhereTheCaretIs)
{
    // Box 7 holds a stored text longer than its limit: each deletion lowers its ceiling, which must
    // not move the caret either.
    for (int k : {0, 2, 6, 7}) {
        SCOPED_TRACE(k);
        platform::TextBox* b = box(k);
        b->setText(k == 7 ? QString(20, u'b') : QStringLiteral("abc"));
        QTest::keyClick(b->editor(), Qt::Key_Home, b->isMultiLine() ? Qt::ControlModifier : Qt::NoModifier);
        if (k == 7) {
            // Seven deletions leave 13 of the 20 characters, so X and Y just fit under the limit
            // of 15.
            for (int n = 0; n < 7; ++n)
                QTest::keyClick(b->editor(), Qt::Key_Delete);
        }
        QTest::keyClicks(b->editor(), QStringLiteral("XY"));
        EXPECT_EQ(text(k), k == 7 ? QStringLiteral("XY") + QString(13, u'b') : QStringLiteral("XYabc"));
    }
}

TEST_F(Form1Boxes, EnterInAMultiLineBoxTypesABreakStoredAsCrLfAndCountedTwice)
{
    for (int k : {6, 14}) {
        SCOPED_TRACE(k);
        platform::TextBox* b = box(k);
        QTest::keyClicks(b->editor(), QStringLiteral("ab"));
        QTest::keyClick(b->editor(), Qt::Key_Return);
        QTest::keyClicks(b->editor(), QStringLiteral("cd"));
        // Qt's text editors take Shift+Enter as a line separator, not a new paragraph; it must
        // come back as the same CR LF.
        QTest::keyClick(b->editor(), Qt::Key_Enter, Qt::ShiftModifier);
        EXPECT_EQ(text(k), QStringLiteral("ab\r\ncd\r\n"));
        // 99 characters: no room left for a break, which takes two.
        b->setText(QString(99, u'x'));
        pressEnd(b);
        QTest::keyClick(b->editor(), Qt::Key_Return);
        EXPECT_EQ(text(k), QString(99, u'x'));
        // Down to 98 characters, the break fits exactly and fills the box to 100.
        QTest::keyClick(b->editor(), Qt::Key_Backspace);
        QTest::keyClick(b->editor(), Qt::Key_Return);
        EXPECT_EQ(text(k), QString(98, u'x') + QStringLiteral("\r\n"));
    }
}

TEST_F(Form1Boxes, AStoredTextComesBackExactlyAndStaysSoUnderTyping)
{
    // Qt's text documents give a no-break space back as a plain one and a break as a single
    // character, so the box has to restore both.
    const QString stored = QStringLiteral("73\u00A0de F6ABC\r\nQSL via bureau");
    box(6)->setText(stored);
    EXPECT_EQ(text(6), stored);
    pressEnd(box(6));
    QTest::keyClick(box(6)->editor(), Qt::Key_Period);
    EXPECT_EQ(text(6), stored + QStringLiteral("."));
    // Selections are counted as text() counts, with two for a break; otherwise this length would
    // not match the whole text.
    box(6)->setSelection(0, static_cast<int>(text(6).size()));
    EXPECT_EQ(box(6)->selectedText(), text(6));
}

TEST_F(Form1Boxes, EveryChangeIsNoticedOnceAndTheSameTextIsNoChange)
{
    for (int k : {0, 6}) {
        SCOPED_TRACE(k);
        // The count runs 1 for the first setText, still 1 for its repeat, 3 after two typed
        // letters and 4 after clearing. Moving the caret with End adds nothing.
        QSignalSpy spy(box(k), &platform::TextBox::changed);
        box(k)->setText(QStringLiteral("x"));
        box(k)->setText(QStringLiteral("x"));
        EXPECT_EQ(spy.count(), 1);
        pressEnd(box(k));
        QTest::keyClicks(box(k)->editor(), QStringLiteral("yz"));
        EXPECT_EQ(spy.count(), 3);
        box(k)->setText(QString());
        EXPECT_EQ(spy.count(), 4);
        EXPECT_TRUE(form->modified());
    }
}

TEST_F(Form1Boxes, EnterAndEscapeInTheBoxesDoNothingElse)
{
    writeLog("A.LOG", 3);
    form->showModeless();
    open("A.LOG");
    boxes.messages.clear();
    // These three are single-line boxes, where Enter has nothing to type. Box 6 would take Enter
    // as a break, so it gets Escape only.
    for (int k : {0, 3, 16}) {
        SCOPED_TRACE(k);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(box(k)->editor(), key);
    }
    QTest::keyClick(box(6)->editor(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->recordCount(), 3);
    EXPECT_EQ(form->recordNumber(), 1);
    EXPECT_EQ(text(0), QStringLiteral("F1"));
    EXPECT_EQ(text(6), QStringLiteral("QSO 1"));
    EXPECT_TRUE(boxes.messages.empty());
    // The one input is the file name asked for by open; a second would mean that a key had brought
    // up another prompt.
    EXPECT_TRUE(boxes.inputs.size() == 1);
    EXPECT_EQ(ends->atOnce, 0);
    EXPECT_EQ(log("A.LOG"), numberedRecords(1, 3));
}

}  // namespace
}  // namespace form1_testing
