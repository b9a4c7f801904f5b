// Showing, saving and appending records, and compacting the log, on real files.
#include "tests/log/Form1Fixture.h"

#include "platform/Controls.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>
#include <unistd.h>

namespace form1_testing {
namespace {

using platform::files::FaultOp;
namespace Answer = platform::Answer;

// A relative name: it is found in the current directory, which is the fixture's temporary folder.
const QString TemporaryFile = QStringLiteral("~~Tmp~~.Tmp");

// Record 1 of the edit tests: a field stored with leading blanks shows whether a record was
// rewritten (a rewrite left-aligns it).
LogRecord storedWithBlanks()
{
    LogRecord record = numberedRecord(1);
    record.setField(Field::City, QStringLiteral("  Lyon"));
    // "ABCDE" fills the field, so typing "ABCDEXYZ" differs from it only in the part that cannot
    // be stored.
    record.setField(Field::Prog, QStringLiteral("ABCDE"));
    return record;
}

// Whether every record of `records` stands whole somewhere in `log`, at a record boundary.
bool holdsEveryRecord(const QByteArray& log, const std::vector<int>& records)
{
    // Looks only at record boundaries, so a record that is shifted or torn does not count. Order,
    // doubles and other records are not looked at: a log holding 1, 3, 3, 4, 5 passes for {1, 3,
    // 4, 5}.
    for (int n : records) {
        const QByteArray wanted = numberedRecord(n).toBytes();
        bool found = false;
        for (qsizetype at = 0; at + RecordLength <= log.size() && !found; at += RecordLength)
            found = log.mid(at, RecordLength) == wanted;
        if (!found)
            return false;
    }
    return true;
}

using Form1Records = Form1Test;

TEST_F(Form1Records, WithNoLogCurrentTheProceduresChangeNothing)
{
    // The text in the box would be lost if ShowRecord filled the boxes, and would count as an edit
    // if SaveIfChanged compared it.
    box(0)->setText(QStringLiteral("F6ABC"));
    const QString atLoad = caption();
    form->ShowRecord();
    form->SaveIfChanged();
    form->AddRecordCommand();
    form->CompactFile();
    EXPECT_EQ(text(0), QStringLiteral("F6ABC"));
    EXPECT_EQ(caption(), atLoad);
    EXPECT_EQ(form->recordCount(), 0);
    EXPECT_EQ(form->recordNumber(), 0);
    EXPECT_EQ(form->shownRecord(), LogRecord());
    // Neither a log nor a temporary file may have been created.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Form1Records, OnlyAFieldThatDiffersFromTheShownRecordIsWritten)
{
    struct Case {
        const char* what;
        int box;
        QString typed;
        bool written;
        Field field;
        QString stored;   // the field as written
    };
    // "F1   " equals the stored callsign once that is filled up with blanks, so nothing is
    // written. "OP1" against "Op1" is a change, as case counts. The date is cut to its first 8
    // characters, "2024-01-", and those differ from the empty field.
    const std::vector<Case> cases{
        {"blanks after the text", 0, QStringLiteral("F1   "), false, Field::Callsign, {}},
        {"only beyond the field's width", 7, QStringLiteral("ABCDEXYZ"), false, Field::Prog, {}},
        {"same text, one letter in upper case", 1, QStringLiteral("OP1"), true, Field::OperatorFirstName,
         QStringLiteral("OP1")},
        {"longer than the field, cut", 2, QStringLiteral("2024-01-15 extra"), true, Field::Date,
         QStringLiteral("2024-01-")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form = std::make_unique<Form1>();
        folder.write("A.LOG", storedWithBlanks().toBytes() + numberedRecords(2, 2));
        open("A.LOG");
        // The box shows the city without its leading blanks. That difference alone must not count
        // as an edit, or the unwritten cases below would find record 1 rewritten.
        EXPECT_EQ(text(10), QStringLiteral("Lyon"));
        type(c.box, c.typed);
        EXPECT_EQ(text(c.box), c.typed);
        // Moving to another record is what saves the edit.
        form->StepForward();
        const LogRecord record1 = LogRecord::fromBytes(log("A.LOG").left(RecordLength));
        if (!c.written) {
            EXPECT_EQ(record1, storedWithBlanks());
        } else {
            EXPECT_EQ(record1.field(c.field).trimmed(), c.stored);
            // Rewritten whole from the boxes: the leading blanks of the other fields are gone.
            EXPECT_EQ(record1.field(Field::City), QStringLiteral("Lyon").leftJustified(25));
        }
        // Writing record 1 must leave its neighbour byte for byte as it was.
        EXPECT_EQ(log("A.LOG").mid(RecordLength), numberedRecords(2, 2));
    }
}

TEST_F(Form1Records, BothEntriesOfAppendWriteTheEditFirstThenABlankRecordAtOnce)
{
    const std::vector<std::pair<const char*, std::function<void(Form1&)>>> entries{
        {"AddRecord", [](Form1& f) { QTest::mouseClick(f.button(Form1::Button::AddRecord), Qt::LeftButton); }},
        {"save", [](Form1& f) { f.menuItem("save")->trigger(); }},
    };
    for (const auto& [name, run] : entries) {
        SCOPED_TRACE(name);
        form = std::make_unique<Form1>();
        form->showModeless();
        openAt("A.LOG", 3, 2);
        type(0, QStringLiteral("EDIT"));
        run(*form);
        LogRecord edited = numberedRecord(2);
        edited.setField(Field::Callsign, QStringLiteral("EDIT"));
        // The blank record goes to the end of the log, not behind the current record 2. The file
        // is read while the log is still open, so both the edit and the new record must already
        // have reached it.
        EXPECT_EQ(log("A.LOG"), numberedRecords(1, 1) + edited.toBytes() + numberedRecords(3, 3) + blankRecord());
        EXPECT_EQ(form->recordCount(), 4);
        EXPECT_EQ(form->recordNumber(), 4);
        EXPECT_EQ(caption(), QStringLiteral("A.LOG: Enregistrement  4 of  4"));
        for (int k = 0; k < logbook::FieldCount; ++k)
            EXPECT_EQ(text(k), QString()) << k;
        EXPECT_EQ(form->shownRecord(), LogRecord());
    }
}

TEST_F(Form1Records, TheCommentBoxShowsALongerStoredTextWholeAndKeepsIt)
{
    LogRecord record = numberedRecord(1);
    // 150 + 2 + 48 = 200 characters, twice the box's maxLength of 100: the limit must hold for
    // typing but not for text put in from a record. Were the box to cut the text, the step forward
    // would see a change and write the shortened comment.
    const QString longComment = QString(150, u'c') + QStringLiteral("\r\n") + QString(48, u'd');
    record.setField(Field::Comments, longComment);
    folder.write("A.LOG", record.toBytes() + numberedRecords(2, 2));
    open("A.LOG");
    EXPECT_EQ(text(6), longComment);
    form->StepForward();
    form->StepBack();
    EXPECT_EQ(log("A.LOG"), record.toBytes() + numberedRecords(2, 2));
}

TEST_F(Form1Records, CompactionLeavesExactlyTheCountedRecordsAndTheWindowAsItWas)
{
    // A stale temporary file from an unfinished run must not reach the log.
    folder.write(TemporaryFile, QByteArray(10 * RecordLength, 'S'));
    // The 100 bytes at the end are less than a record, so they are not counted and must be gone
    // after compaction.
    folder.write("A.LOG", numberedRecords(1, 3) + QByteArray(100, 'z'));
    open("A.LOG");
    form->StepForward();
    type(0, QStringLiteral("UNSAVED"));
    const LogRecord shown = form->shownRecord();
    form->CompactFile();
    EXPECT_EQ(log("A.LOG"), numberedRecords(1, 3));
    EXPECT_FALSE(folder.exists(TemporaryFile));
    // Compaction leaves the last record, 3, in currentRecord, while shownRecord still holds record
    // 2. The two must stay apart, because edits are recognised by comparing the boxes with
    // shownRecord; the step at the end of this test depends on it.
    EXPECT_EQ(form->currentRecord(), numberedRecord(3));
    EXPECT_EQ(form->shownRecord(), shown);
    EXPECT_EQ(form->recordNumber(), 2);
    EXPECT_EQ(form->recordCount(), 3);
    // Compaction does not save the boxes: the edit stays in the window, and the log still has the
    // old record 2.
    EXPECT_EQ(text(0), QStringLiteral("UNSAVED"));
    EXPECT_TRUE(platform::files::isOpen(form->fileNumber()));
    // The log is open again: the next step writes the edit in place.
    form->StepForward();
    EXPECT_EQ(LogRecord::fromBytes(log("A.LOG").mid(RecordLength, RecordLength)).field(Field::Callsign).trimmed(),
              QStringLiteral("UNSAVED"));
}

TEST_F(Form1Records, ALogThatIsItselfTheTemporaryFileIsCompactedInPlace)
{
    // Typed in capitals, the name finds the temporary file; a link to it is the same file too.
    for (const char* typed : {"~~tmp~~.tmp", "LINK.LOG"}) {
        SCOPED_TRACE(typed);
        // The pass before ended the program through LeaveCommand, so this one needs a fresh end
        // recorder and window.
        newRun();
        folder.write(TemporaryFile, numberedRecords(1, 3) + QByteArray(100, 'z'));
        // The link's target is a relative name, looked up from the link's own folder. On the
        // second pass the link already exists; the call then fails and the old link still serves.
        QFile::link(TemporaryFile, folder.file("LINK.LOG"));
        open(QString::fromLatin1(typed));
        ASSERT_EQ(form->recordCount(), 3);
        boxes.messages.clear();
        // Here log and temporary file are one file, so creating or deleting the temporary file
        // would destroy the log itself.
        form->CompactFile();
        EXPECT_TRUE(boxes.messages.empty());
        EXPECT_EQ(log(TemporaryFile), numberedRecords(1, 3));
        EXPECT_TRUE(platform::files::isOpen(form->fileNumber()));
        // Leaving compacts the log once more, so the records are checked again after it. The end
        // of the program reaches the test as an exception.
        EXPECT_THROW(form->LeaveCommand(), platform::ProgramEnded);
        EXPECT_EQ(log(TemporaryFile), numberedRecords(1, 3));
    }
}

TEST_F(Form1Records, WithoutATemporaryFileTheLogIsShortenedInPlaceAfterADelete)
{
    struct Case {
        const char* what;
        std::function<void(const testing_support::TempFolder&)> refuse;
    };
    const std::vector<Case> cases{
        {"opening refused", [](const auto&) { platform::files::injectFault(FaultOp::Open, 1, EACCES); }},
        {"a link in its place",
         [](const auto& f) { QFile::link(f.file(QStringLiteral("OTHER.DAT")), f.file(TemporaryFile)); }},
        {"a second name of another file in its place",
         [](const auto& f) {
             ASSERT_EQ(::link(QFile::encodeName(f.file(QStringLiteral("OTHER.DAT"))).constData(),
                              QFile::encodeName(f.file(TemporaryFile)).constData()),
                       0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form = std::make_unique<Form1>();
        // Clears what the pass before put in this place. Removing a link, or a second name, leaves
        // OTHER.DAT itself in being.
        QFile::remove(folder.file(TemporaryFile));
        folder.write("OTHER.DAT", "not a log");
        openAt("A.LOG", 3, 1);
        // The obstacle comes after the log is opened; earlier, the injected fault would strike the
        // opening of the log instead of that of the temporary file.
        c.refuse(folder);
        boxes.messages.clear();
        boxes.answerMessage(platform::Answer::Ok);
        form->DeleteCommand();
        platform::files::clearFaults();
        EXPECT_LE(boxes.messages.size(), 1u);
        for (const auto& shown : boxes.messages)
            EXPECT_EQ(shown.title, QStringLiteral("Erreur de fichier"));
        EXPECT_EQ(log("A.LOG"), numberedRecords(2, 3));
        // Writing through the link or the second name would have overwritten this file.
        EXPECT_EQ(log("OTHER.DAT"), QByteArray("not a log"));
        EXPECT_EQ(caption(), QStringLiteral("A.LOG: Enregistrement  1 of  2"));
        // With record 1 deleted, the old record 2 moves into its place and is shown.
        EXPECT_EQ(text(0), QStringLiteral("F2"));
        platform::files::closeAll();
        boxes.messages.clear();
    }
}

// Every write, copy, cut, opening and deletion of a compaction fails in turn: the log keeps every
// record, and a compaction that goes to its end leaves exactly the counted records.
TEST_F(Form1Records, AFailureAtAnyStepOfACompactionKeepsEveryRecord)
{
    constexpr int Steps = 12;   // more than a compaction of five records makes of any kind
    for (FaultOp op : {FaultOp::Write, FaultOp::Copy, FaultOp::Truncate, FaultOp::Open, FaultOp::Remove}) {
        // Counts the passes in which the fault was felt, as an exception or a box. Without it the
        // test would also pass if the faults never struck.
        int bitten = 0;
        for (int k = 1; k <= Steps; ++k) {
            SCOPED_TRACE(::testing::Message() << "operation " << static_cast<int>(op) << ", failure " << k);
            form = std::make_unique<Form1>();
            folder.write("A.LOG", numberedRecords(1, 5) + QByteArray(50, 'z'));
            open("A.LOG");
            boxes.messages.clear();
            boxes.answerMessage(Answer::Ok);   // for the box of a refused opening, if any
            // The k-th operation of this kind from here on fails. Setting it after open() keeps
            // the opening of the log out of the count.
            platform::files::injectFault(op, k, EIO);
            bool failed = false;
            try {
                form->CompactFile();
            } catch (const platform::Error&) {
                failed = true;
            }
            platform::files::clearFaults();
            platform::files::closeAll();
            if (failed || !boxes.messages.empty())
                ++bitten;
            for (const auto& shown : boxes.messages)
                EXPECT_EQ(shown.title, QStringLiteral("Erreur de fichier"));
            const QByteArray after = log("A.LOG");
            // After a failure the 50 stray bytes may still be there, so only the first five
            // records are compared; a compaction that went to its end must also have removed them.
            EXPECT_EQ(after.left(5 * RecordLength), numberedRecords(1, 5));
            if (!failed) {
                EXPECT_EQ(after, numberedRecords(1, 5));
            }
        }
        EXPECT_GT(bitten, 0) << static_cast<int>(op);
    }
}

TEST_F(Form1Records, AFailureDuringADeleteLosesNoRecordButTheDeletedOne)
{
    // The failing write moves on by one each pass until a delete finishes undisturbed; the limit
    // of 100 keeps a delete that fails every time from looping forever.
    for (int k = 1;; ++k) {
        SCOPED_TRACE(::testing::Message() << "failing write " << k);
        ASSERT_LT(k, 100);
        form = std::make_unique<Form1>();
        openAt("A.LOG", 5, 2);
        boxes.messages.clear();
        // An answer not used in one pass waits for the next, so another is queued only when none
        // is left.
        if (!boxes.pendingAnswers())
            boxes.answerMessage(Answer::Ok);   // for a temporary file that cannot take every record
        platform::files::injectFault(FaultOp::Write, k, EIO);
        bool failed = false;
        try {
            form->DeleteCommand();
        } catch (const platform::Error&) {
            failed = true;
        }
        platform::files::clearFaults();
        platform::files::closeAll();
        // A failure may come before or after record 2 is overwritten, so its presence is left
        // open; the other four must each stand whole somewhere.
        EXPECT_TRUE(holdsEveryRecord(log("A.LOG"), {1, 3, 4, 5}));
        EXPECT_LE(boxes.messages.size(), 1u);
        if (!failed) {
            EXPECT_EQ(log("A.LOG"), numberedRecords(1, 1) + numberedRecords(3, 5));
        }
        // A box without an exception means that the fault was met and worked around, so later
        // writes still have to be tried. Only a pass with neither shows that k lies beyond the
        // last write.
        if (!failed && boxes.messages.empty())
            break;
    }
}

}  // namespace
}  // namespace form1_testing
