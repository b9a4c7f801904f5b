// Deleting the shown record and leaving the logbook, through both entries of each command.
#include "tests/log/Form1Fixture.h"

#include "platform/Controls.h"

#include <cerrno>
#include <functional>

namespace form1_testing {
namespace {

namespace Answer = platform::Answer;
using Command = std::function<void(Form1&)>;

// Runs the delete and leave commands from their button and from their menu entry, then compares
// the log file, the window and the recorded end with what should be left. Each Entry pairs a name
// for the failure trace with the action to run, so one test body serves both ways in. Answers to
// message boxes are queued before the command that asks. Through an entry the end of the program
// is counted in ends->atOnce; from a direct call of DeleteCommand it comes out as ProgramEnded.
struct Entry {
    const char* name;
    Command run;
};

// The click goes to the real button, which is dead while its frame is disabled as at load, so a
// log has to be opened before this entry is run.
const std::vector<Entry> DeleteEntries{
    {"DeleteRecord", [](Form1& f) { QTest::mouseClick(f.button(Form1::Button::DeleteRecord), Qt::LeftButton); }},
    {"del", [](Form1& f) { f.menuItem("del")->trigger(); }},
};

const std::vector<Entry> LeaveEntries{
    {"ExitButton", [](Form1& f) { QTest::mouseClick(f.button(Form1::Button::ExitButton), Qt::LeftButton); }},
    {"end", [](Form1& f) { f.menuItem("end")->trigger(); }},
};

const QString LastRecordQuestion =
    QStringLiteral("C'est le dernier enregistrement du fichier. Le supprimer supprimera le fichier au complet. "
                   "L'éditeur d'enregistrements se terminera. Choisissez OK pour supprimer le fichier.");

using Form1Delete = Form1Test;

TEST_F(Form1Delete, TheOnlyRecordGoesWithItsFileOnlyAfterOk)
{
    for (const Entry& entry : DeleteEntries) {
        SCOPED_TRACE(entry.name);
        // Brings a new recorder as well, so atOnce starts from 0 again and the exact counts below
        // hold for the second entry too.
        newRun();
        form->showModeless();
        writeLog("ONE.LOG", 1);
        open("ONE.LOG");
        boxes.messages.clear();
        type(0, QStringLiteral("KEPT"));
        boxes.answerMessage(Answer::Cancel);
        entry.run(*form);
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].text, LastRecordQuestion);
        EXPECT_EQ(boxes.messages[0].title, QStringLiteral("A propos de suppression du fichier !"));
        EXPECT_EQ(boxes.messages[0].icon, platform::BoxIcon::Information);
        EXPECT_EQ(boxes.messages[0].buttons, platform::BoxButtons::OkCancel);
        EXPECT_EQ(text(0), QStringLiteral("KEPT"));
        // The question alone writes nothing: the edit is still in the box but not in the file.
        EXPECT_EQ(log("ONE.LOG"), numberedRecords(1, 1));
        EXPECT_EQ(ends->atOnce, 0);

        boxes.answerMessage(Answer::Ok);
        entry.run(*form);
        EXPECT_EQ(ends->atOnce, 1);
        EXPECT_FALSE(folder.exists("ONE.LOG"));
        // Two in all, the cancelled question and the confirmed one; the removal itself adds no
        // box.
        EXPECT_EQ(boxes.messages.size(), 2u);
    }
}

TEST_F(Form1Delete, AnOnlyRecordWhoseFileCannotBeDeletedStaysAndTheProgramEnds)
{
    writeLog("ONE.LOG", 1);
    open("ONE.LOG");
    platform::files::injectFault(platform::files::FaultOp::Remove, 1, EACCES);
    boxes.answerMessage(Answer::Ok);
    EXPECT_THROW(form->DeleteCommand(), platform::ProgramEnded);
    // Only the question came up: the refused removal is not reported in a box of its own.
    EXPECT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(log("ONE.LOG"), numberedRecords(1, 1));
}

TEST_F(Form1Delete, TheLaterRecordsMoveDownAndTheEditsInTheBoxesAreDropped)
{
    struct Case {
        int records;
        int deleted;
        std::vector<int> left;
        // Position shown after the delete, counted from 1; left[shownAt - 1] is the number of the
        // record expected there.
        int shownAt;
    };
    // With record 2 of 4 gone, the old record 3 moves to position 2 and is shown there. With the
    // last one gone nothing follows it, so the new last record, 3, is shown.
    const std::vector<Case> cases{
        {4, 2, {1, 3, 4}, 2},
        {4, 4, {1, 2, 3}, 3},
        {2, 1, {2}, 1},
    };
    for (const Entry& entry : DeleteEntries) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << entry.name << ": " << c.deleted << " of " << c.records);
            // None of these deletes ends the program, so a new window is enough and the recorder
            // can stay.
            form = std::make_unique<Form1>();
            form->showModeless();
            openAt("A.LOG", c.records, c.deleted);
            boxes.messages.clear();
            type(0, QStringLiteral("DROPPED"));
            entry.run(*form);
            QByteArray expected;
            for (int n : c.left)
                expected += numberedRecord(n).toBytes();
            EXPECT_EQ(log("A.LOG"), expected);
            EXPECT_TRUE(boxes.messages.empty());
            EXPECT_EQ(form->recordCount(), c.records - 1);
            EXPECT_EQ(form->recordNumber(), c.shownAt);
            EXPECT_EQ(text(0), QStringLiteral("F%1").arg(c.left[static_cast<std::size_t>(c.shownAt - 1)]));
            EXPECT_EQ(caption(), QStringLiteral("A.LOG: Enregistrement  %1 of  %2").arg(c.shownAt).arg(c.records - 1));
        }
    }
    // Down to one record, the next delete asks first.
    boxes.answerMessage(Answer::Cancel);
    // Relies on the last case above, which leaves its log with record 2 alone.
    form->DeleteCommand();
    EXPECT_EQ(boxes.messages.size(), 1u);
}

TEST_F(Form1Delete, WithNoLogCurrentNothingHappens)
{
    writeLog("A.LOG", 3);
    open("A.LOG");
    boxes.cancelInput();
    // The cancelled prompt leaves no log current, yet the count stays at 3, so the count does not
    // tell whether a log is open.
    form->openClick();
    boxes.messages.clear();
    form->menuItem("del")->trigger();
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(log("A.LOG"), numberedRecords(1, 3));
    EXPECT_EQ(form->recordCount(), 3);
}

// Record numbers beyond 16 bits: the records behind record 1, then behind record 32,769, move down.
TEST_F(Form1Delete, WorksInALogOfFortyThousandRecords)
{
    constexpr int Records = 40000;
    folder.write("BIG.LOG", numberedRecords(1, Records));
    open("BIG.LOG");
    form->DeleteCommand();
    // 32,768 steps lead from position 1 to 32,769. The first delete moved each later record down
    // by one, so F32770 stands there; deleting it brings F32771 to the same position.
    for (int n = 1; n < 32769; ++n)
        form->StepForward();
    ASSERT_EQ(form->recordNumber(), 32769);
    EXPECT_EQ(text(0), QStringLiteral("F32770"));
    form->DeleteCommand();
    EXPECT_EQ(form->recordCount(), Records - 2);
    EXPECT_EQ(text(0), QStringLiteral("F32771"));
    EXPECT_EQ(caption(), QStringLiteral("BIG.LOG: Enregistrement  32769 of  39998"));
    // Compared inside EXPECT_TRUE so that a failure does not print two logs of this size.
    EXPECT_TRUE(log("BIG.LOG") == numberedRecords(2, 32769) + numberedRecords(32771, Records));
}

using Form1Leave = Form1Test;

TEST_F(Form1Leave, BothEntriesSaveAnEditCompactAndEnd)
{
    // before runs with the log open at record 1; expected gives the whole file as it must be after
    // the end.
    struct Case {
        const char* what;
        std::function<void(Form1Test&)> before;
        QByteArray (*expected)();
    };
    const std::vector<Case> cases{
        {"no edit", [](Form1Test&) {}, [] { return numberedRecords(1, 3); }},
        {"stepped, nothing changed", [](Form1Test& t) { t.form->StepForward(); }, [] { return numberedRecords(1, 3); }},
        {"edited",
         [](Form1Test& t) { t.type(16, QStringLiteral("RTTY")); },
         [] {
             LogRecord edited = numberedRecord(1);
             edited.setField(Field::Mode, QStringLiteral("RTTY"));
             return edited.toBytes() + numberedRecords(2, 3);
         }},
    };
    for (const Entry& entry : LeaveEntries) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << entry.name << ": " << c.what);
            newRun();
            form->showModeless();
            // The ten odd bytes behind the last whole record make the compaction visible: they
            // must go even when nothing was edited.
            folder.write("A.LOG", numberedRecords(1, 3) + QByteArray(10, 'z'));
            open("A.LOG");
            c.before(*this);
            entry.run(*form);
            EXPECT_EQ(ends->atOnce, 1);
            EXPECT_EQ(log("A.LOG"), c.expected());
            EXPECT_FALSE(folder.exists("~~Tmp~~.Tmp"));
        }
    }
}

TEST_F(Form1Leave, WithNoLogCurrentTheProgramSimplyEnds)
{
    const QByteArray stored = numberedRecords(1, 2) + QByteArray(10, 'z');
    folder.write("A.LOG", stored);
    form->showModeless();
    open("A.LOG");
    boxes.cancelInput();
    form->newClick();
    type(0, QStringLiteral("NOT WRITTEN"));
    const QByteArray left = log("A.LOG");
    // The odd bytes are gone before the exit button is pressed, so the exit is measured against
    // this state and not against the stored one.
    EXPECT_EQ(left.size(), 2 * RecordLength);
    QTest::mouseClick(form->button(Form1::Button::ExitButton), Qt::LeftButton);
    EXPECT_EQ(ends->atOnce, 1);
    EXPECT_EQ(log("A.LOG"), left);
}

}  // namespace
}  // namespace form1_testing
