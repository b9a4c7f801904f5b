// Stepping back and forward, through the buttons and through the menu items alike.
#include "tests/log/Form1Fixture.h"

#include "platform/Controls.h"

#include <functional>

namespace form1_testing {
namespace {

using Step = std::function<void(Form1&)>;

// One way of stepping, as a name and two actions that act on whatever form they are given. The
// tests run once with each, so buttons and menu items must meet the same expectations.
struct Entries {
    const char* name;
    Step back;
    Step forward;
};

const std::vector<Entries>& entries()
{
    // Built on the first call and kept, so the reference returned stays good whatever the order in
    // which static objects are set up.
    static const std::vector<Entries> all{
        {"buttons", [](Form1& f) { QTest::mouseClick(f.button(Form1::Button::PreviousRecord), Qt::LeftButton); },
         [](Form1& f) { QTest::mouseClick(f.button(Form1::Button::NextRecord), Qt::LeftButton); }},
        {"menu items", [](Form1& f) { f.menuItem("as")->trigger(); }, [](Form1& f) { f.menuItem("next")->trigger(); }},
    };
    return all;
}

const QString BackMessage = QStringLiteral("Il n'y a pas d'enregistrement avant la position 1.");
// Two spaces stand before the number here but one in BackMessage. The texts are compared exactly,
// so the spacing matters.
const QString ForwardMessageAt1 = QStringLiteral("Il n'y a pas d'enregistrement après la position  1.");
const QString ForwardMessageAt10 = QStringLiteral("Il n'y a pas d'enregistrement après la position  10.");

class Form1Steps : public Form1Test, public ::testing::WithParamInterface<Entries>
{
protected:
    void SetUp() override { form->showModeless(); }
    void back() { GetParam().back(*form); }
    void forward() { GetParam().forward(*form); }

    // The size check guards the index below. When it fails it leaves only this helper: the list is
    // not cleared and the calling test goes on.
    void expectOneEndMessage(const QString& text)
    {
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].text, text);
        EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Torvane"));
        EXPECT_EQ(boxes.messages[0].icon, platform::BoxIcon::None);
        EXPECT_EQ(boxes.messages[0].buttons, platform::BoxButtons::Ok);
        boxes.messages.clear();
    }
};

TEST_P(Form1Steps, MovesOneRecordAndShowsIt)
{
    openAt("A.LOG", 10, 3);
    // From 3 one step back gives 2, and the two steps forward then give 3 and 4, hence F2 and
    // later F4.
    back();
    EXPECT_EQ(text(0), QStringLiteral("F2"));
    EXPECT_EQ(caption(), QStringLiteral("A.LOG: Enregistrement  2 of  10"));
    forward();
    forward();
    EXPECT_EQ(text(0), QStringLiteral("F4"));
    EXPECT_EQ(form->recordNumber(), 4);
    EXPECT_TRUE(boxes.messages.empty());
    // Nothing was typed, so whatever the steps wrote must leave the ten records as they were.
    EXPECT_EQ(log("A.LOG"), numberedRecords(1, 10));
}

TEST_P(Form1Steps, AtEitherEndTellsItAndShowsTheRecordAgainAsStored)
{
    struct Case {
        int records;
        int at;
        bool forward;
        QString message;
    };
    // With a single record, position 1 is both the first and the last, so each direction must give
    // its own message there.
    const std::vector<Case> cases{
        {1, 1, false, BackMessage},
        {1, 1, true, ForwardMessageAt1},
        {10, 1, false, BackMessage},
        {10, 10, true, ForwardMessageAt10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at << " of " << c.records << (c.forward ? " forward" : " back"));
        // SetUp runs once per test and not once per case, so each case builds and shows a form of
        // its own, free of the position and texts of the case before.
        form = std::make_unique<Form1>();
        form->showModeless();
        openAt("A.LOG", c.records, c.at);
        // Drops whatever opening the log may have reported, so that the single message expected
        // below is the one from the step.
        boxes.messages.clear();
        // An unsaved edit is written first; the record then comes back as stored, trimmed and cut.
        type(7, QStringLiteral("PROGRAMME"));
        // The answer is queued before the step because the box asks for it while the step is still
        // running.
        boxes.answerMessage(platform::Answer::Ok);
        c.forward ? forward() : back();
        expectOneEndMessage(c.message);
        EXPECT_EQ(form->recordNumber(), c.at);
        // Box 7 holds five characters, so PROGRAMME comes back as PROGR.
        EXPECT_EQ(text(7), QStringLiteral("PROGR"));
        EXPECT_EQ(text(0), QStringLiteral("F%1").arg(c.at));
        EXPECT_EQ(caption(), QStringLiteral("A.LOG: Enregistrement  %1 of  %2").arg(c.at).arg(c.records));
    }
}

TEST_P(Form1Steps, AnEditIsWrittenAtItsOwnPositionBeforeTheStep)
{
    openAt("A.LOG", 10, 3);
    type(0, QStringLiteral("F3EDIT"));
    back();
    EXPECT_EQ(text(0), QStringLiteral("F2"));
    forward();
    EXPECT_EQ(text(0), QStringLiteral("F3EDIT"));
    // Only the call sign differs from the numbered record, so an edit that disturbed another field
    // would show in the comparison.
    LogRecord edited = numberedRecord(3);
    edited.setField(Field::Callsign, QStringLiteral("F3EDIT"));
    // Record 3 starts after two whole records, at byte 2 * 537 = 1074. The size check below shows
    // that the edit was not appended as an eleventh record.
    EXPECT_EQ(log("A.LOG").mid(2 * RecordLength, RecordLength), edited.toBytes());
    EXPECT_EQ(log("A.LOG").size(), 10 * RecordLength);
}

// The name depends on the index alone: 0 gives Buttons and anything else MenuItems. A third row in
// entries() would need a name of its own here, as test names must differ.
INSTANTIATE_TEST_SUITE_P(BothEntries, Form1Steps, ::testing::ValuesIn(entries()),
                         [](const auto& param) { return param.index == 0 ? "Buttons" : "MenuItems"; });

using Form1StepsWithNoLogCurrent = Form1Test;

TEST_F(Form1StepsWithNoLogCurrent, TheMenuItemsMoveTheKeptPositionAndReadNothing)
{
    openAt("A.LOG", 10, 4);
    // The next input box is cancelled, so openClick ends without a new log while the position
    // stays at 4.
    boxes.cancelInput();
    form->openClick();
    const QString left = caption();
    boxes.messages.clear();
    // Six steps from 4 reach 10 exactly, so no message is due yet; the seventh step below is the
    // one that meets the end.
    for (int n = 0; n < 6; ++n)
        form->menuItem("next")->trigger();
    EXPECT_EQ(form->recordNumber(), 10);
    EXPECT_TRUE(boxes.messages.empty());
    boxes.answerMessage(platform::Answer::Ok);
    form->menuItem("next")->trigger();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, ForwardMessageAt10);
    boxes.answerMessage(platform::Answer::Ok);
    // Nine steps lead from 10 to 1 and the tenth meets the beginning. The list was not cleared, so
    // this is the second message.
    for (int n = 0; n < 10; ++n)
        form->menuItem("as")->trigger();
    EXPECT_EQ(form->recordNumber(), 1);
    ASSERT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages[1].text, BackMessage);
    // The position is now 1 but the box still shows the call sign of record 4, which proves that
    // no step read a record.
    EXPECT_EQ(text(0), QStringLiteral("F4"));
    EXPECT_EQ(caption(), left);
    EXPECT_EQ(log("A.LOG"), numberedRecords(1, 10));
}

}  // namespace
}  // namespace form1_testing
