// File numbers, records at 64-bit offsets, the errno table, faults and copying over a file.
#include "platform/Errors.h"
#include "platform/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThrownCode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace files = platform::files;
using files::FaultOp;
using testing_support::thrownCode;

namespace {

// Record n starts at byte (n - 1) * 537, so record 3 starts at 1074.
constexpr int RecordLength = 537;

// The bytes repeat every 251, a prime that divides neither the record length nor a megabyte, so a
// record or chunk read from the wrong place differs. With seed 3, record 1 starts with 3 and
// record 2 with (537 * 7 + 3) % 251 = 248. Two seeds, such as 1 and 2, differ at every position.
QByteArray pattern(qsizetype size, int seed = 3)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + seed) % 251);
    return bytes;
}

class FilesTest : public ::testing::Test {
protected:
    // Faults and file numbers belong to the process and not to the fixture, so both are reset
    // after each test.
    void TearDown() override
    {
        files::clearFaults();
        files::closeAll();
    }

    // Writes the file before opening it, so the number finds the given length from the start.
    void openWith(const QByteArray& content, int number = 1)
    {
        folder.write("LOG.DAT", content);
        files::openRandom(number, "LOG.DAT", RecordLength);
    }

    testing_support::TempFolder folder;
};

TEST_F(FilesTest, OpeningCreatesAMissingFileAndLeavesAnExistingOneAsItIs)
{
    files::openRandom(1, "NEW.DAT", RecordLength);
    EXPECT_TRUE(folder.exists("NEW.DAT"));
    EXPECT_EQ(files::length(1), 0);

    // 1610 bytes is one short of three records; opening must neither pad nor cut the incomplete
    // last one.
    const QByteArray content = pattern(1610);
    openWith(content, 2);
    EXPECT_EQ(files::length(2), 1610);
    files::close(2);
    EXPECT_EQ(folder.read("LOG.DAT"), content);
}

TEST_F(FilesTest, TheLowestFreeNumberIsTakenAndUsedNumbersAreRefused)
{
    for (int n = 1; n <= 3; ++n)
        files::openRandom(files::freeFileNumber(), QStringLiteral("F%1.DAT").arg(n), RecordLength);
    files::close(2);
    EXPECT_EQ(files::freeFileNumber(), 2);
    // The number is checked before the file is touched, which is why no OTHER.DAT appears.
    EXPECT_EQ(thrownCode([] { files::openRandom(3, "OTHER.DAT", RecordLength); }), 55);
    EXPECT_FALSE(folder.exists("OTHER.DAT"));

    // Numbers 1 and 3 are open at this point, so counting starts at 2 and the loop fills each gap
    // up to the highest number. They can all name the same file.
    for (int opened = 2; opened < files::MaxFileNumber; ++opened)
        files::openRandom(files::freeFileNumber(), "F1.DAT", RecordLength);
    EXPECT_TRUE(files::isOpen(files::MaxFileNumber));
    EXPECT_EQ(thrownCode([] { files::freeFileNumber(); }), 67);
    files::closeAll();
    EXPECT_EQ(files::freeFileNumber(), 1);

    const struct {
        const char* what;
        std::function<void()> action;
    } badNumbers[] = {
        {"open 0", [] { files::openRandom(0, "A.DAT", RecordLength); }},
        {"open 256", [] { files::openRandom(256, "A.DAT", RecordLength); }},
        {"read unopened", [] { files::readRecord(4, 1); }},
        {"write unopened", [] { files::writeRecord(4, 1, "x"); }},
        {"length unopened", [] { files::length(4); }},
        {"close 256", [] { files::close(256); }},
    };
    for (const auto& c : badNumbers)
        EXPECT_EQ(thrownCode(c.action), 52) << c.what;
    // thrownCode() gives 0 when nothing is thrown.
    EXPECT_EQ(thrownCode([] { files::close(7); }), 0) << "closing a free number is no error";
}

TEST_F(FilesTest, OnlyWholeRecordsCanBeRead)
{
    // The count is the length divided by 537, rounded down: 1610 gives 2 with 536 bytes left over,
    // and one byte more gives 3.
    const struct {
        qsizetype length;
        int wholeRecords;
    } cases[] = {{0, 0}, {536, 0}, {537, 1}, {1610, 2}, {1611, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const QByteArray content = pattern(c.length);
        openWith(content);
        for (int n = 1; n <= c.wholeRecords; ++n)
            EXPECT_EQ(files::readRecord(1, n), content.mid((n - 1) * RecordLength, RecordLength));
        // An incomplete record is refused as past the end and not returned short, the same as one
        // that is missing altogether.
        EXPECT_EQ(thrownCode([&] { files::readRecord(1, c.wholeRecords + 1); }), 62);
        EXPECT_EQ(thrownCode([] { files::readRecord(1, 0); }), 63);
        files::close(1);
    }
}

TEST_F(FilesTest, AWriteChangesItsRecordAloneAndAppendsOverTheTail)
{
    // In the first case record 3 starts at 1074 and overwrites the 536 bytes of the tail, so the
    // file grows by a single byte to 1611. Writes inside a complete file leave its length alone.
    const struct {
        qsizetype before;
        int record;
        qsizetype after;
    } cases[] = {{1610, 3, 1611}, {1611, 1, 1611}, {1611, 2, 1611}, {0, 1, 537}, {536, 1, 537}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before << " bytes, record " << c.record);
        const QByteArray content = pattern(c.before);
        const QByteArray record = pattern(RecordLength, 100);
        openWith(content);
        files::writeRecord(1, c.record, record);
        EXPECT_EQ(files::length(1), c.after);
        files::close(1);
        // Built by hand: grown to the final length, then the record's range replaced. Bytes
        // outside that range must match the old content.
        QByteArray expected = content;
        expected.resize(std::max(c.before, c.after));
        expected.replace((c.record - 1) * RecordLength, RecordLength, record);
        EXPECT_EQ(folder.read("LOG.DAT"), expected);
    }
}

TEST_F(FilesTest, RecordsBeyondTwoGibibytesAreReachedAt64BitOffsets)
{
    // This record starts at 4,000,000 * 537 = 2,148,000,000, just above 2^31 = 2,147,483,648,
    // where a signed 32-bit offset would turn negative.
    constexpr std::int64_t Far = 4'000'001;
    const QByteArray record = pattern(RecordLength, 42);
    openWith({});
    files::writeRecord(1, Far, record);
    EXPECT_EQ(files::length(1), Far * RecordLength);
    EXPECT_EQ(files::readRecord(1, Far), record);
    // Nothing was ever written before the far record, and the system reads such a gap as zeros.
    EXPECT_EQ(files::readRecord(1, Far - 1), QByteArray(RecordLength, '\0'));
    EXPECT_EQ(thrownCode([] { files::readRecord(1, Far + 1); }), 62);
    // The highest 32-bit record number puts the offset above 10^12; it must give the ordinary
    // end-of-file error and not wrap round to a valid place.
    EXPECT_EQ(thrownCode([] { files::readRecord(1, 2'147'483'647); }), 62);
    files::truncate(1, RecordLength);
    EXPECT_EQ(files::length(1), RecordLength);
}

TEST_F(FilesTest, EveryErrnoHasTheCodeOfItsKind)
{
    // The same errno can mean two things. Opening creates a missing file, so ENOENT there points
    // to a missing folder, 76, while elsewhere the file itself is missing, 53. Likewise EACCES is
    // 54 on opening and 70 otherwise.
    const struct {
        int errnoValue;
        std::int16_t opening;
        std::int16_t otherwise;
    } cases[] = {
        {ENOENT, 76, 53},       {ENOTDIR, 76, 76},      {ENAMETOOLONG, 64, 64}, {EINVAL, 64, 64},
        {EILSEQ, 64, 64},       {EACCES, 54, 70},       {EPERM, 54, 70},        {EROFS, 54, 70},
        {EISDIR, 54, 75},       {EIO, 57, 57},          {ENOSPC, 57, 57},       {EDQUOT, 57, 57},
        {ENXIO, 68, 68},        {ENODEV, 68, 68},       {EMFILE, 67, 67},       {ENFILE, 67, 67},
        {ELOOP, 75, 75},        {EBUSY, 75, 75},        {EAGAIN, 75, 75},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files::codeForErrno(c.errnoValue, true), c.opening) << c.errnoValue;
        EXPECT_EQ(files::codeForErrno(c.errnoValue, false), c.otherwise) << c.errnoValue;
    }
}

TEST_F(FilesTest, FailingOpeningsCarryTheCodeOfTheirKind)
{
    folder.write("A.DAT", "a file");
    QDir(folder.path()).mkdir("FOLDER");
    // A missing folder and a file used as a folder both give 76. A drive letter is refused as a
    // device, 68, and an empty name as a bad name, 64.
    const struct {
        const char* name;
        std::int16_t code;
    } cases[] = {
        {"NOPE/NEW.DAT", 76},
        {"A.DAT/NEW.DAT", 76},
        {"FOLDER", 54},
        {"C:\\LOGS\\DX.DAT", 68},
        {"", 64},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thrownCode([&] { files::openRandom(1, QString::fromUtf8(c.name), RecordLength); }), c.code)
            << c.name;
        EXPECT_FALSE(files::isOpen(1)) << c.name;
    }
    // Longer than the 255 bytes that common file systems allow for a name.
    EXPECT_EQ(thrownCode([] { files::openRandom(1, QString(300, QLatin1Char('L')), RecordLength); }), 64);
    EXPECT_FALSE(folder.exists("NOPE"));

    // The superuser may write to a read-only file, so the case cannot fail as expected when run as
    // root.
    if (::geteuid() != 0) {
        folder.write("READONLY.DAT", "kept");
        QFile::setPermissions(folder.file("READONLY.DAT"), QFileDevice::ReadOwner);
        EXPECT_EQ(thrownCode([] { files::openRandom(1, "READONLY.DAT", RecordLength); }), 54);
    }
}

TEST_F(FilesTest, ExistsCountsOrdinaryFilesOnly)
{
    folder.write("A.DAT", "a file");
    QDir(folder.path()).mkdir("FOLDER");
    // One link leads to a file and counts as that file; the other leads nowhere and counts as
    // missing.
    QFile::link(folder.file("A.DAT"), folder.file("LINK.DAT"));
    QFile::link(folder.file("GONE.DAT"), folder.file("DANGLING.DAT"));
    const struct {
        const char* name;
        bool exists;
    } cases[] = {
        {"A.DAT", true},       {"a.dat", true},          {"LINK.DAT", true},   {"FOLDER", false},
        {"MISSING.DAT", false}, {"NOPE/A.DAT", false},   {"A.DAT/X", false},   {"DANGLING.DAT", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::exists(QString::fromUtf8(c.name)), c.exists) << c.name;
    // A name with a drive letter raises an error instead of answering false.
    EXPECT_EQ(thrownCode([] { files::exists("D:DX.DAT"); }), 68);
}

TEST_F(FilesTest, AnInjectedFaultFailsTheKthOperationOfItsKindOnly)
{
    const QByteArray record = pattern(RecordLength, 9);
    openWith({});
    // The count starts here: the first write passes, the second fails, and the third passes again
    // because a fault strikes once.
    files::injectFault(FaultOp::Write, 2, ENOSPC);
    files::writeRecord(1, 1, record);
    try {
        files::writeRecord(1, 2, record);
        ADD_FAILURE() << "the second write went through";
    } catch (const platform::Error& error) {
        // What the error box shows: the file's name and the French description, no system text.
        EXPECT_EQ(error.code(), 57);
        EXPECT_EQ(error.detail(), QStringLiteral("LOG.DAT"));
    }
    files::writeRecord(1, 3, record);
    // The third write went to its own place, past the gap left by the failed one, so the length is
    // three records and the second reads as zeros.
    EXPECT_EQ(files::length(1), 3 * RecordLength);
    EXPECT_EQ(files::readRecord(1, 2), QByteArray(RecordLength, '\0'));

    files::injectFault(FaultOp::Truncate, 1, EIO);
    EXPECT_EQ(thrownCode([] { files::truncate(1, 0); }), 57);
    EXPECT_EQ(files::length(1), 3 * RecordLength);

    // The fault strikes before the system is asked, so not even an empty B.DAT is created.
    files::injectFault(FaultOp::Open, 1, EACCES);
    EXPECT_EQ(thrownCode([] { files::openRandom(2, "B.DAT", RecordLength); }), 54);
    EXPECT_FALSE(files::isOpen(2));
    EXPECT_FALSE(folder.exists("B.DAT"));

    folder.write("C.DAT", "c");
    files::injectFault(FaultOp::Remove, 1, EROFS);
    EXPECT_EQ(thrownCode([] { files::remove("C.DAT"); }), 70);
    EXPECT_TRUE(folder.exists("C.DAT"));
    // The fault is spent, and the name is matched whatever its case: "c.dat" removes C.DAT.
    files::remove("c.dat");
    EXPECT_FALSE(folder.exists("C.DAT"));
    EXPECT_EQ(thrownCode([] { files::remove("C.DAT"); }), 53);

    files::injectFault(FaultOp::Write, 1, EIO);
    // A fault not yet reached is dropped; the write that follows would otherwise throw and fail
    // the test.
    files::clearFaults();
    files::writeRecord(1, 1, record);
}

TEST_F(FilesTest, AFreshOpeningEmptiesOnlyAFileOfThatVeryNameWithNoOtherName)
{
    folder.write("TMP.DAT", pattern(2000));
    files::openRandomFresh(1, "TMP.DAT", RecordLength);
    EXPECT_EQ(files::length(1), 0);
    files::close(1);

    // Another case is another file: it is made beside the one that differs in case.
    folder.write("TMP.DAT", pattern(2000));
    // Unlike openRandom(), which finds LOG.DAT when asked for "log.dat", a fresh opening takes the
    // name to the letter, so it cannot empty a file that merely resembles it.
    files::openRandomFresh(1, "tmp.dat", RecordLength);
    files::close(1);
    EXPECT_EQ(folder.read("TMP.DAT"), pattern(2000));
    EXPECT_TRUE(QFileInfo(folder.file("tmp.dat")).isFile());

    // Emptying through either link would empty LOG.DAT itself, so a symbolic link and a second
    // hard link are both refused with 75.
    folder.write("LOG.DAT", pattern(2000));
    QFile::link(folder.file("LOG.DAT"), folder.file("LINK.DAT"));
    ASSERT_EQ(::link(QFile::encodeName(folder.file("LOG.DAT")).constData(),
                     QFile::encodeName(folder.file("HARD.DAT")).constData()), 0);
    for (const char* name : {"LINK.DAT", "HARD.DAT"}) {
        EXPECT_EQ(thrownCode([&] { files::openRandomFresh(1, name, RecordLength); }), 75) << name;
        EXPECT_FALSE(files::isOpen(1)) << name;
        EXPECT_EQ(folder.read("LOG.DAT"), pattern(2000)) << name;
    }
    ::unlink(QFile::encodeName(folder.file("HARD.DAT")).constData());

    // With HARD.DAT gone, LOG.DAT has one name again, so the 55 below comes from number 1 holding
    // it and not from its links.
    files::openRandom(1, "LOG.DAT", RecordLength);
    EXPECT_EQ(thrownCode([] { files::openRandomFresh(2, "LOG.DAT", RecordLength); }), 55);
    EXPECT_FALSE(files::isOpen(2));
    EXPECT_EQ(files::length(1), 2000);
}

// The source of a copy as the compaction has it: written, held, its number closed.
std::unique_ptr<files::HeldFile> heldSource(testing_support::TempFolder& folder, const QByteArray& content)
{
    folder.write("TMP.DAT", content);
    files::openRandom(9, "TMP.DAT", RecordLength);
    auto held = std::make_unique<files::HeldFile>(9);
    // The held object keeps the file usable after its number is closed; the caller owns it and
    // must keep it for as long as it copies.
    files::close(9);
    return held;
}

TEST_F(FilesTest, CopyingOverWritesTheSourceAndCutsTheTarget)
{
    // Three full megabytes and 123 bytes, so the copy takes several chunks and ends on a partial
    // one.
    const qsizetype large = 3 * (qsizetype{1} << 20) + 123;
    const struct {
        const char* what;
        qsizetype source;
        qsizetype target;   // -1: missing
    } cases[] = {
        {"shorter source", 1074, 5000}, {"longer source", large, 1611}, {"missing target", 537, -1},
        {"empty source", 0, 537},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous round's result; without it the "missing target" case would find a
        // file.
        QFile::remove(folder.file("LOG.DAT"));
        const auto source = heldSource(folder, pattern(c.source, 1));
        if (c.target >= 0)
            folder.write("LOG.DAT", pattern(c.target, 2));
        // The length asked for is exactly the source's. A target of 5000 bytes must come out at
        // 1074, so the copy also cuts what lies beyond.
        files::copyOver(*source, "LOG.DAT", c.source);
        EXPECT_EQ(folder.read("LOG.DAT"), pattern(c.source, 1));
        EXPECT_EQ(folder.read("TMP.DAT"), pattern(c.source, 1));
    }
    const auto source = heldSource(folder, pattern(537));
    EXPECT_EQ(thrownCode([&] { files::copyOver(*source, "NOPE/LOG.DAT", 537); }), 76);
}

TEST_F(FilesTest, AFailedOrShortCopyLeavesTheTargetUncutWithEveryByteOldOrNew)
{
    // The size of one write in the copy; the expected counts of new bytes below depend on it.
    const qsizetype chunk = qsizetype{1} << 20;
    // Two chunks and 500 bytes make three writes, and the target is longer, so its old tail shows
    // whether the final cut took place.
    const QByteArray source = pattern(2 * chunk + 500, 1);
    const QByteArray target = pattern(4 * chunk, 2);
    const struct {
        const char* what;
        FaultOp op;
        // Which operation of the kind fails, counted from 1; with 0 no fault strikes, and the last
        // case fails by its length alone.
        int k;
        qsizetype newBytes;
        // The last case asks for 3,145,728 bytes of a source that has 2,097,652: all of them are
        // copied, then the end is reported as 62 and the target is not cut.
        qsizetype asked;   // bytes the copy is asked for
        std::int16_t code;
    } cases[] = {
        {"refused copy", FaultOp::Copy, 1, 0, source.size(), 57},
        {"first chunk", FaultOp::Write, 1, 0, source.size(), 57},
        {"second chunk", FaultOp::Write, 2, chunk, source.size(), 57},
        {"third chunk", FaultOp::Write, 3, 2 * chunk, source.size(), 57},
        {"final cut", FaultOp::Truncate, 1, source.size(), source.size(), 57},
        {"source shorter than asked", FaultOp::Write, 0, source.size(), 3 * chunk, 62},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto held = heldSource(folder, source);
        folder.write("LOG.DAT", target);
        files::injectFault(c.op, c.k, EIO);
        EXPECT_EQ(thrownCode([&] { files::copyOver(*held, "LOG.DAT", c.asked); }), c.code);
        // Cleared before the next round, whose own openings and writes must not meet a leftover
        // fault.
        files::clearFaults();
        // The copy overwrites from the front and cuts last. When the second chunk fails, the first
        // 1,048,576 bytes are new, the other 3,145,728 are old, and the length is unchanged.
        EXPECT_EQ(folder.read("LOG.DAT"), source.left(c.newBytes) + target.mid(c.newBytes));
    }
}

TEST_F(FilesTest, AHeldFileRemovesItsOwnNameOnly)
{
    const auto held = heldSource(folder, "first");
    held->remove();
    EXPECT_FALSE(folder.exists("TMP.DAT"));

    // The name now stands for another file: that one stays.
    const auto replaced = heldSource(folder, "second");
    // The held object follows the file and not its name. After the rename its old name belongs to
    // a stranger, so remove() must delete neither that one nor the moved file.
    QFile::rename(folder.file("TMP.DAT"), folder.file("MOVED.DAT"));
    folder.write("TMP.DAT", "someone else's");
    replaced->remove();
    EXPECT_EQ(folder.read("TMP.DAT"), QByteArray("someone else's"));
    EXPECT_EQ(folder.read("MOVED.DAT"), QByteArray("second"));
}

TEST_F(FilesTest, TheCurrentDirectoryIsSetThroughTheNameRules)
{
    QDir(folder.path()).mkpath("logs/old");
    // Backslashes and a different case must both lead to the existing logs/old.
    files::setCurrentDirectory("LOGS\\OLD");
    // Canonical paths are compared because the temporary folder may itself be reached through a
    // symbolic link.
    EXPECT_EQ(QFileInfo(files::currentDirectory()).canonicalFilePath(),
              QFileInfo(folder.file("logs/old")).canonicalFilePath());
    files::setCurrentDirectory(folder.path());
    EXPECT_EQ(thrownCode([] { files::setCurrentDirectory("NOPE"); }), 76);
    EXPECT_EQ(thrownCode([] { files::setCurrentDirectory("C:\\"); }), 68);
    // Neither refused change has moved the current directory.
    EXPECT_EQ(QFileInfo(files::currentDirectory()).canonicalFilePath(), QFileInfo(folder.path()).canonicalFilePath());
}

TEST(ErrorTest, EveryCodeHasItsFrenchDescription)
{
    const struct {
        std::int16_t code;
        const char* text;
    } cases[] = {
        {51, "Erreur interne"},
        {52, "Nom ou numéro de fichier incorrect"},
        {53, "Fichier introuvable"},
        {54, "Mode d'accès au fichier incorrect"},
        {55, "Fichier déjà ouvert"},
        {57, "Erreur d'entrée/sortie de périphérique"},
        {61, "Disque plein"},
        {62, "Tentative de lecture après la fin du fichier"},
        {63, "Numéro d'enregistrement incorrect"},
        {64, "Nom de fichier incorrect"},
        {67, "Trop de fichiers"},
        {68, "Périphérique non disponible"},
        {70, "Permission refusée"},
        {71, "Disque non prêt"},
        {75, "Erreur d'accès au chemin/fichier"},
        {76, "Chemin d'accès introuvable"},
        {5, "Erreur d'exécution"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::describeErrorCode(c.code), QString::fromUtf8(c.text)) << c.code;
        EXPECT_EQ(platform::Error(c.code).description(), QString::fromUtf8(c.text)) << c.code;
    }
    // The detail, when there is one, follows the description in parentheses; without it, as for 55
    // below, the parentheses are left out too.
    const platform::Error error(76, "LOGS/DX.LOG");
    EXPECT_STREQ(error.what(), "Erreur 76 : Chemin d'accès introuvable (LOGS/DX.LOG)");
    EXPECT_STREQ(platform::Error(55).what(), "Erreur 55 : Fichier déjà ouvert");
}

}  // namespace
