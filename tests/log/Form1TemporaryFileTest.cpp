// The compaction's temporary file "~~Tmp~~.Tmp", shared by every compaction in the folder: a second
// running copy, names that differ only in case, a copy back that finds it shorter, a full disk.
#include "tests/log/Form1Fixture.h"

#include "platform/Errors.h"
#include "tests/support/ThrownCode.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cerrno>

namespace form1_testing {
namespace {

using platform::files::FaultOp;
namespace Answer = platform::Answer;

const QString TemporaryFile = QStringLiteral("~~Tmp~~.Tmp");

using Form1TemporaryFile = Form1Test;

// Another running copy of the program, in the same folder, opens `log` and leaves it with
// "Quitter" (which compacts it); gives the texts of the boxes it showed.
QString secondCopyLeaves(const testing_support::TempFolder& folder, const QString& log)
{
    QProcess copy;
    copy.start(QStringLiteral(TORVANE_SECOND_COPY), {folder.path(), log});
    const bool ended = copy.waitForFinished(60000);
    EXPECT_TRUE(ended && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0)
        << copy.readAllStandardError().toStdString();
    return QString::fromUtf8(copy.readAllStandardOutput());
}

TEST_F(Form1TemporaryFile, TwoRunningCopiesCompactingAtOnceKeepBothLogs)
{
    folder.write("A.LOG", numberedRecords(1, 2000) + QByteArray(100, 'z'));
    folder.write("B.LOG", numberedRecords(101, 110) + QByteArray(100, 'y'));
    open("A.LOG");
    // The other copy leaves its log while this one is about to copy the temporary file back.
    QString otherBoxes;
    platform::files::runBeforeNextCopy([&] { otherBoxes = secondCopyLeaves(folder, "B.LOG"); });
    form->CompactFile();

    EXPECT_EQ(log("A.LOG"), numberedRecords(1, 2000));
    EXPECT_TRUE(boxes.messages.empty());
    // The other copy found the temporary file taken, said so, and cut its own log in place.
    EXPECT_EQ(otherBoxes, QStringLiteral("Ce fichier est déjà ouvert.\n"));
    EXPECT_EQ(log("B.LOG"), numberedRecords(101, 110));
    EXPECT_FALSE(folder.exists(TemporaryFile));
}

TEST_F(Form1TemporaryFile, ACopyBackThatFindsFewerRecordsCutsNothing)
{
    const QByteArray before = numberedRecords(1, 5) + QByteArray(100, 'z');
    folder.write("A.LOG", before);
    open("A.LOG");
    platform::files::runBeforeNextCopy(
        [&] { QFile::resize(folder.file(TemporaryFile), 2 * RecordLength + 100); });
    EXPECT_EQ(testing_support::thrownCode([&] { form->CompactFile(); }), platform::ErrorCode::InputPastEnd);
    platform::files::closeAll();
    EXPECT_EQ(log("A.LOG"), before);
    EXPECT_TRUE(folder.exists(TemporaryFile));
}

TEST_F(Form1TemporaryFile, OnlyThatExactNameIsEverUsed)
{
    const QStringList others{QStringLiteral("~~TMP~~.TMP"), QStringLiteral("~~tmp~~.tmp")};
    for (const QString& other : others)
        folder.write(other, numberedRecords(50, 52) + other.toLatin1());
    folder.write("A.LOG", numberedRecords(1, 3) + QByteArray(100, 'z'));
    open("A.LOG");
    form->CompactFile();
    EXPECT_EQ(log("A.LOG"), numberedRecords(1, 3));
    for (const QString& other : others)
        EXPECT_EQ(log(other), numberedRecords(50, 52) + other.toLatin1()) << other.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("A.LOG"), others.at(0), others.at(1)}));
}

TEST_F(Form1TemporaryFile, ADiskThatFillsLeavesExactlyTheCountedRecordsAndNoTemporaryFile)
{
    openAt("A.LOG", 5, 2);
    boxes.answerMessage(Answer::Ok);
    // Deleting record 2 moves three records down; the second record copied then finds the disk full.
    platform::files::injectFault(FaultOp::Write, 5, ENOSPC);
    form->DeleteCommand();

    EXPECT_EQ(log("A.LOG"), numberedRecords(1, 1) + numberedRecords(3, 5));
    EXPECT_FALSE(folder.exists(TemporaryFile));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages.at(0).text, QStringLiteral("Le lecteur est plein."));
    EXPECT_EQ(boxes.messages.at(0).title, QStringLiteral("Erreur de fichier"));
    EXPECT_EQ(boxes.messages.at(0).icon, platform::BoxIcon::Exclamation);
    EXPECT_EQ(caption(), QStringLiteral("A.LOG: Enregistrement  2 of  4"));
    EXPECT_EQ(text(0), QStringLiteral("F3"));
    // The log is open and whole: the next compaction, with room again, finds nothing to drop.
    EXPECT_TRUE(platform::files::isOpen(form->fileNumber()));
    form->CompactFile();
    EXPECT_EQ(log("A.LOG"), numberedRecords(1, 1) + numberedRecords(3, 5));
}

}  // namespace
}  // namespace form1_testing
