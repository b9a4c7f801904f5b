/*
 * Tests how log files are named, opened and created, and what the user is told when that fails.
 * Most tests queue answers in boxes, call FileAccess, then compare the recorded messages, the
 * returned file number and the files in a temporary folder. A result of 0 from OpenChecked means
 * that nothing was opened. Open numbers and injected faults live in platform::files, outside the
 * fixture, so they must be cleared after each test. The last test does without the scripted boxes
 * and clicks a real Qt message box.
 */
#include "log/FileAccess.h"

#include "log/LogFile.h"
#include "platform/Boxes.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <initializer_list>
#include <gtest/gtest.h>

using namespace logbook;
namespace Answer = platform::Answer;
using platform::BoxButtons;
using platform::BoxIcon;

namespace {

// The expected wording is spelled out here, so a change to a text the user sees makes the tests
// fail.
const QString RefusedName = QStringLiteral("Ce nom de fichier est incorrect.");
const QString Unavailable = QStringLiteral("Ce périphérique n'est pas disponible.");
const QString NoPath = QStringLiteral("Ce chemin d'accès n'existe pas.");
const QString ErrorTitle = QStringLiteral("Erreur de fichier");
const QString DriveName = QStringLiteral("C:\\LOGS\\DX.DAT");

// The name goes in just as it was passed to OpenChecked, without quotes or folder.
QString creationQuestion(const QString& name)
{
    return QStringLiteral("Le fichier ") + name + QStringLiteral(" n'existe pas. Voulez-vous le créer ?");
}

class FileAccessTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the files are closed while their folder still
    // exists. Faults and open numbers would otherwise reach the next test. The last check fails a
    // test that queued more answers than boxes were shown, which catches a message that never
    // came.
    void TearDown() override
    {
        platform::files::clearFaults();
        platform::files::closeAll();
        EXPECT_FALSE(boxes.pendingAnswers());
    }

    void expectFileError(std::size_t index, const QString& text, BoxButtons buttons)
    {
        // Guards the access below. A failed ASSERT leaves only this helper; the calling test goes
        // on.
        ASSERT_LT(index, boxes.messages.size());
        const platform::MessageRequest& box = boxes.messages[index];
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, ErrorTitle);
        EXPECT_EQ(box.icon, BoxIcon::Exclamation);
        EXPECT_EQ(box.buttons, buttons);
    }

    void expectCreationQuestion(std::size_t index, const QString& name)
    {
        ASSERT_LT(index, boxes.messages.size());
        const platform::MessageRequest& box = boxes.messages[index];
        EXPECT_EQ(box.text, creationQuestion(name));
        EXPECT_EQ(box.title, QStringLiteral("Créer le fichier ?"));
        // No icon and OK/Cancel set the question apart from the file errors, which carry an
        // exclamation mark.
        EXPECT_EQ(box.icon, BoxIcon::None);
        EXPECT_EQ(box.buttons, BoxButtons::OkCancel);
    }

    // Nothing left open and no file made.
    void expectNothingOpened()
    {
        // OpenChecked takes the lowest free number, so a file it had left open would hold 1. This
        // holds only in tests that open no file themselves.
        EXPECT_EQ(platform::files::freeFileNumber(), 1);
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }

    // Plain names given to OpenChecked end up in this folder; the checks with exists() and read()
    // rely on it.
    testing_support::TempFolder folder;
    testing_support::ScriptedBoxes boxes;
};

// An errno that the file layer reports as an unavailable device.
int unavailableDeviceErrno()
{
    // Takes the first candidate that the file layer itself maps to DeviceUnavailable, so the test
    // does not depend on one fixed value. The 0 returned when none fits is turned into a failure
    // by the caller.
    for (int e : {ENXIO, ENODEV, ENOMEDIUM}) {
        if (platform::files::codeForErrno(e, true) == platform::ErrorCode::DeviceUnavailable)
            return e;
    }
    return 0;
}

}  // namespace

TEST_F(FileAccessTest, AskFileNameGivesCapitalsTrimmedOfBlanks)
{
    // Only blanks are trimmed, not tabs: "\tdx.log\t " loses its last blank and keeps both tabs.
    // Blanks inside the name stay, and accented letters get their capitals too.
    struct Case {
        QString typed;
        QString name;
    } const cases[] = {
        {"  dx.log ", "DX.LOG"},
        {"   ", ""},
        {"", ""},
        {" mes logs\\dx.log  ", "MES LOGS\\DX.LOG"},
        {QString::fromUtf8("journée.dat"), QString::fromUtf8("JOURNÉE.DAT")},
        {"\tdx.log\t ", "\tDX.LOG\t"},
    };
    for (const Case& c : cases) {
        boxes.answerInput(c.typed);
        EXPECT_EQ(FileAccess::AskFileName("Nom du journal ?"), c.name) << c.typed.toStdString();
    }
    // A cancelled box gives the same empty name as an empty entry, so callers cannot tell the two
    // apart.
    boxes.cancelInput();
    EXPECT_EQ(FileAccess::AskFileName("Autre"), QString());

    // The cancelled box is recorded as well: six cases and one cancel make seven.
    ASSERT_EQ(boxes.inputs.size(), std::size(cases) + 1);
    EXPECT_EQ(boxes.inputs.front().prompt, QStringLiteral("Nom du journal ?"));
    EXPECT_EQ(boxes.inputs.back().prompt, QStringLiteral("Autre"));
    for (const platform::InputRequest& input : boxes.inputs)
        EXPECT_EQ(input.title, QStringLiteral("Entrez le nom du fichier"));
}

TEST_F(FileAccessTest, RefusedNamesShowOneMessageAndOpenNothing)
{
    // A blank anywhere is refused, even in a folder's name. AskFileName can therefore return a
    // name, such as "MES LOGS\\DX.LOG", that does not pass here.
    const QString names[] = {"DX LOG.DAT", "MES LOGS\\DX.DAT", " DX.DAT", "A=B", "A]B", "A;B",
                             "A<B", "A>B", "A?B", "A[B", "A*B"};
    for (const QString& name : names) {
        // The single message under both values shows that the name is checked before there is any
        // question of creating the file.
        for (std::int16_t confirm : std::initializer_list<std::int16_t>{0, -1}) {
            // The recorder keeps adding up, so it is emptied for each pass to make index 0 and the
            // count of 1 hold.
            boxes.messages.clear();
            boxes.answerMessage(Answer::Ok);
            EXPECT_EQ(FileAccess::OpenChecked(name, RecordLength, confirm), 0) << name.toStdString();
            ASSERT_EQ(boxes.messages.size(), 1u) << name.toStdString();
            expectFileError(0, RefusedName, BoxButtons::Ok);
        }
    }
    // One check covers all 22 refusals, since a file left by any of them would still be there.
    expectNothingOpened();
}

TEST_F(FileAccessTest, OtherCharactersPassTheNameCheck)
{
    const QString names[] = {"DX#1.LOG", "~DX~.LOG", "A+B,C.LOG", "DX.LOG"};
    // The files stay open, so the numbers climb from 1 to 4.
    std::int16_t expected = 1;
    for (const QString& name : names) {
        EXPECT_EQ(FileAccess::OpenChecked(name, RecordLength, 0), expected) << name.toStdString();
        EXPECT_TRUE(folder.exists(name));
        ++expected;
    }
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(FileAccessTest, ADriveLetterPassesTheNameCheckThenIsAnUnavailableDevice)
{
    // The colon is not refused as a character: the message is about the device, not the name. With
    // 1 the creation question does not appear either, because the failure comes before it.
    for (std::int16_t confirm : std::initializer_list<std::int16_t>{1, 0}) {
        boxes.messages.clear();
        boxes.answerMessage(Answer::Cancel);
        EXPECT_EQ(FileAccess::OpenChecked(DriveName, RecordLength, confirm), 0);
        ASSERT_EQ(boxes.messages.size(), 1u) << "confirm " << confirm;
        expectFileError(0, Unavailable, BoxButtons::RetryCancel);
    }
    expectNothingOpened();
}

TEST_F(FileAccessTest, RetryRepeatsOnlyTheFailedStepUntilCancel)
{
    // Two retries and a cancel make three attempts, each with its own message.
    boxes.answerMessage(Answer::Retry);
    boxes.answerMessage(Answer::Retry);
    boxes.answerMessage(Answer::Cancel);
    EXPECT_EQ(FileAccess::OpenChecked(DriveName, RecordLength, 1), 0);
    // Three failed existence tests, and never the creation question between them.
    ASSERT_EQ(boxes.messages.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        expectFileError(i, Unavailable, BoxButtons::RetryCancel);
    expectNothingOpened();
}

TEST_F(FileAccessTest, ARetriedOpeningGoesOnUnderTheSameNumber)
{
    const int errnoValue = unavailableDeviceErrno();
    ASSERT_NE(errnoValue, 0);
    // Takes number 1, so that the retried opening must come back with 2.
    platform::files::openRandom(1, "FIRST.DAT", RecordLength);

    // Set only once FIRST.DAT is open, so that it strikes the opening of DX.LOG. It strikes once,
    // and the retry succeeds.
    platform::files::injectFault(platform::files::FaultOp::Open, 1, errnoValue);
    boxes.answerMessage(Answer::Ok);      // create it
    boxes.answerMessage(Answer::Retry);
    EXPECT_EQ(FileAccess::OpenChecked("DX.LOG", RecordLength, 1), 2);

    // The question is not asked again: the retry goes on from the opening.
    ASSERT_EQ(boxes.messages.size(), 2u);
    expectCreationQuestion(0, "DX.LOG");
    expectFileError(1, Unavailable, BoxButtons::RetryCancel);
    EXPECT_TRUE(folder.exists("DX.LOG"));
    // 1 and 2 are in use and nothing more: the failed attempt left no number taken.
    EXPECT_EQ(platform::files::freeFileNumber(), 3);
}

TEST_F(FileAccessTest, AMissingFileIsCreatedOnlyWhenTheUserAgrees)
{
    boxes.answerMessage(Answer::Cancel);
    EXPECT_EQ(FileAccess::OpenChecked("DX.LOG", RecordLength, 1), 0);
    ASSERT_EQ(boxes.messages.size(), 1u);
    expectCreationQuestion(0, "DX.LOG");
    expectNothingOpened();

    boxes.answerMessage(Answer::Ok);
    // Gets number 1 again, since the refused attempt kept none. The messages are not cleared in
    // between, so the second question is at index 1.
    const std::int16_t number = FileAccess::OpenChecked("DX.LOG", RecordLength, 1);
    EXPECT_EQ(number, 1);
    ASSERT_EQ(boxes.messages.size(), 2u);
    expectCreationQuestion(1, "DX.LOG");
    EXPECT_TRUE(folder.exists("DX.LOG"));
    EXPECT_EQ(CountRecords(number), 0);
}

TEST_F(FileAccessTest, WithoutConfirmationAMissingFileIsCreatedSilently)
{
    const std::int16_t number = FileAccess::OpenChecked("DX.LOG", RecordLength, 0);
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(boxes.messages.empty());
    // The new file is on disk at once, with no bytes in it.
    EXPECT_EQ(folder.read("DX.LOG"), QByteArray());
}

TEST_F(FileAccessTest, APresentFileOpensWithoutAQuestionAndKeepsItsRecords)
{
    // Two full records of 537 bytes and a tail of 10. The expected count is 2, so an incomplete
    // record is not counted, and the tail must still survive opening and closing.
    const QByteArray content = QByteArray(537, 'a') + QByteArray(537, 'b') + QByteArray(10, 'c');
    for (std::int16_t confirm : std::initializer_list<std::int16_t>{1, 0}) {
        folder.write("DX.LOG", content);
        const std::int16_t number = FileAccess::OpenChecked("DX.LOG", RecordLength, confirm);
        ASSERT_EQ(number, 1);
        EXPECT_EQ(CountRecords(number), 2);
        // Frees number 1 for the second pass, and comes before the content is compared.
        CloseFile(number);
        EXPECT_EQ(folder.read("DX.LOG"), content);
    }
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(FileAccessTest, AFreshOpeningEmptiesTheFile)
{
    // 1074 bytes are two records of 537; a count of 0 shows that Fresh dropped them, where the
    // default mode keeps what is there.
    folder.write("~~TMP~~.TMP", QByteArray(1074, 'x'));
    const std::int16_t number =
        FileAccess::OpenChecked("~~TMP~~.TMP", RecordLength, 0, FileAccess::OpenMode::Fresh);
    ASSERT_EQ(number, 1);
    EXPECT_EQ(CountRecords(number), 0);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(FileAccessTest, AMissingFolderIsToldAfterTheCreationQuestion)
{
    const QString name = QStringLiteral("NOWHERE\\DX.LOG");
    // One OK agrees to the creation, the other closes the error. A missing folder first looks like
    // a missing file, and only the opening finds that the path does not exist; that error offers
    // no retry.
    boxes.answerMessage(Answer::Ok);
    boxes.answerMessage(Answer::Ok);
    EXPECT_EQ(FileAccess::OpenChecked(name, RecordLength, 1), 0);
    ASSERT_EQ(boxes.messages.size(), 2u);
    expectCreationQuestion(0, name);
    expectFileError(1, NoPath, BoxButtons::Ok);
    expectNothingOpened();
}

TEST_F(FileAccessTest, TheLowestFreeNumberIsTaken)
{
    // Leaves a gap at 3. The first opening fills it and the second has to step over 4, which gives
    // 5.
    platform::files::openRandom(1, "ONE.DAT", RecordLength);
    platform::files::openRandom(2, "TWO.DAT", RecordLength);
    platform::files::openRandom(4, "FOUR.DAT", RecordLength);
    EXPECT_EQ(FileAccess::OpenChecked("DX.LOG", RecordLength, 0), 3);
    EXPECT_EQ(FileAccess::OpenChecked("DX2.LOG", RecordLength, 0), 5);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(FileAccessTest, NoFreeNumberGivesZeroWithoutAMessage)
{
    // Uses up every number. The 0 that follows comes without a box, so a caller cannot take 0 to
    // mean that the user has been told.
    for (int n = 1; n <= platform::files::MaxFileNumber; ++n)
        platform::files::openRandom(n, QStringLiteral("F%1.DAT").arg(n), RecordLength);
    EXPECT_EQ(FileAccess::OpenChecked("DX.LOG", RecordLength, 0), 0);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_FALSE(folder.exists("DX.LOG"));
}

TEST_F(FileAccessTest, FileErrorActionShowsTheNineMessages)
{
    // Codes 52 and 64 share one text, and 68 alone offers a retry.
    struct Case {
        std::int16_t code;
        QString text;
        BoxButtons buttons;
    } const cases[] = {
        {52, RefusedName, BoxButtons::Ok},
        {54, QStringLiteral("Impossible d'ouvrir le fichier avec ce type d'accès."), BoxButtons::Ok},
        {55, QStringLiteral("Ce fichier est déjà ouvert."), BoxButtons::Ok},
        {57, QStringLiteral("Le lecteur est plein."), BoxButtons::Ok},
        {62, QStringLiteral("Ce fichier a un indicateur de fin de fichier non standard, ou tentative "
                            "de lecture au-delà de l'identificateur de fin de fichier."),
         BoxButtons::Ok},
        {64, RefusedName, BoxButtons::Ok},
        {68, Unavailable, BoxButtons::RetryCancel},
        {71, QStringLiteral("Le lecteur n'est pas prêt."), BoxButtons::Ok},
        {76, NoPath, BoxButtons::Ok},
    };
    for (const Case& c : cases) {
        boxes.messages.clear();
        // Either answer leads to 2, the result for giving up, so one expectation serves all nine
        // codes.
        boxes.answerMessage(c.buttons == BoxButtons::Ok ? Answer::Ok : Answer::Cancel);
        EXPECT_EQ(FileAccess::FileErrorAction(c.code), 2) << c.code;
        ASSERT_EQ(boxes.messages.size(), 1u) << c.code;
        expectFileError(0, c.text, c.buttons);
    }
}

TEST_F(FileAccessTest, FileErrorActionTurnsTheAnswerIntoItsResult)
{
    // Retry gives 0, Ignore 1, and OK, Cancel and Abort all give 2; an answer that is none of
    // these gives 3. Code 68 shows only Retry and Cancel, so the other answers can come only from
    // the scripted boxes.
    struct Case {
        int answer;
        std::int16_t result;
    } const cases[] = {{Answer::Retry, 0}, {Answer::Ignore, 1}, {Answer::Ok, 2},
                       {Answer::Cancel, 2}, {Answer::Abort, 2}, {0, 3}, {99, 3}};
    for (const Case& c : cases) {
        boxes.answerMessage(c.answer);
        EXPECT_EQ(FileAccess::FileErrorAction(68), c.result) << c.answer;
    }
}

TEST_F(FileAccessTest, CodesOutsideTheNineShowNothing)
{
    // Includes direct neighbours of the known codes, such as 51, 53 and 67, the negative of 68 and
    // the largest 16-bit value. The result 3 is the same as for an unknown answer, but here no box
    // appears.
    for (std::int16_t code : std::initializer_list<std::int16_t>{0, 1, 51, 53, 61, 63, 67, 70, 75, -68, 32767})
        EXPECT_EQ(FileAccess::FileErrorAction(code), 3) << code;
    EXPECT_TRUE(boxes.messages.empty());
}

// With the real Qt message box: the creation question answered by clicking its OK button.
TEST(FileAccessRealBoxTest, CreationQuestionAnsweredOk)
{
    testing_support::TempFolder folder;
    QString shownText;
    QString shownTitle;
    bool clicked = false;
    // Looks for the box every 10 ms until it is up. The function captures itself by reference in
    // order to set the timer again.
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, answer);
            return;
        }
        shownText = box->text();
        shownTitle = box->windowTitle();
        for (QAbstractButton* button : box->buttons()) {
            // The button is found by its role and not by its caption, which can change with the
            // language.
            if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                button->click();
                clicked = true;
                return;
            }
        }
        // With no accepting button the box is still closed, so the test fails on clicked instead
        // of hanging in the box.
        box->reject();
    };
    // Must be set before the call below, which does not return while the box is open; the timer
    // fires inside the box's own event loop.
    QTimer::singleShot(0, answer);

    const std::int16_t number = FileAccess::OpenChecked("DX.LOG", RecordLength, 1);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(shownText, creationQuestion("DX.LOG"));
    EXPECT_EQ(shownTitle, QStringLiteral("Créer le fichier ?"));
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(folder.exists("DX.LOG"));
    // There is no fixture here to do it, and the file has to be closed before folder is destroyed
    // at the end of the test.
    platform::files::closeAll();
}
