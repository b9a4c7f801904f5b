/*
 * Checks counting, reading, writing and closing of the 537-byte records of a file opened under a
 * number. Each test puts known bytes in a temporary folder, opens them through the fixture, calls
 * the record functions and compares the result with the bytes expected. Many lengths are no
 * multiple of 537, which leaves a tail that must not pass for a record. Files are closed before
 * their contents are read back, and TearDown closes whatever is still open.
 */
#include "log/LogFile.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThrownCode.h"

#include <gtest/gtest.h>

using namespace logbook;

namespace {

constexpr std::int16_t Number = 1;
const QString Name = QStringLiteral("LOG.DAT");

// Bytes that differ from their neighbours and from a record of blanks, every byte value among them.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The values run 3, 10, 17 and so on. Seven is odd, so 256 bytes in a row hold each value
    // once.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) % 256);
    return bytes;
}

LogRecord sampleRecord()
{
    // Only three fields are set; the others keep the blanks of a new record.
    LogRecord record;
    record.setField(Field::Callsign, "F5XYZ");
    record.setField(Field::City, QString::fromUtf8("Besançon"));
    record.setField(Field::Mode, "Robot 36");
    return record;
}

class LogFileTest : public ::testing::Test {
protected:
    void TearDown() override { platform::files::closeAll(); }

    void openWith(const QByteArray& content)
    {
        folder.write(Name, content);
        platform::files::openRandom(Number, Name, RecordLength);
    }

    testing_support::TempFolder folder;
};

}  // namespace

TEST_F(LogFileTest, CountIgnoresTheTail)
{
    struct Case {
        qsizetype length;
        // The count is the length divided by 537, rounded down: 536 is one byte short of a record,
        // and 1610 is two records and 536 bytes.
        std::int32_t count;
    } const cases[] = {{0, 0}, {536, 0}, {537, 1}, {1073, 1}, {1074, 2}, {1610, 2}, {1611, 3}};
    for (const Case& c : cases) {
        openWith(pattern(c.length));
        EXPECT_EQ(CountRecords(Number), c.count) << c.length;
        // The next case opens its file under the same number, so this one must be closed first.
        CloseFile(Number);
    }
}

TEST_F(LogFileTest, ReadGivesTheRecordsBytesAndNeverTheTail)
{
    const QByteArray content = pattern(1610);
    openWith(content);
    LogRecord record;
    for (std::int32_t n = 1; n <= 2; ++n) {
        ReadRecord(Number, n, record);
        EXPECT_EQ(record.toBytes(), content.mid((n - 1) * 537, 537)) << n;
    }
    // Record 3 has 536 of its 537 bytes in the file, and even so the read must fail instead of
    // giving a partial record.
    EXPECT_EQ(testing_support::thrownCode([&] { ReadRecord(Number, 3, record); }), platform::ErrorCode::InputPastEnd)
        << "the tail was read";
    // Records are numbered from 1, so 0 is refused. Which error code it gives is left open.
    EXPECT_THROW(ReadRecord(Number, 0, record), platform::Error);
}

TEST_F(LogFileTest, AppendingWritesOverTheTailAndEndsTheFileRightAfter)
{
    const QByteArray before = pattern(1610);
    openWith(before);
    // The count is 2, so the new record is number 3. It starts at 1074, covers the 536 tail bytes
    // and ends the file at 1074 + 537 = 1611.
    WriteRecord(Number, CountRecords(Number) + 1, sampleRecord());
    CloseAllFiles();

    const QByteArray after = folder.read(Name);
    ASSERT_EQ(after.size(), 1611);
    EXPECT_EQ(after.left(1074), before.left(1074));
    EXPECT_EQ(after.mid(1074), sampleRecord().toBytes());
}

TEST_F(LogFileTest, RewritingARecordChangesItsBytesAloneAndNeverShortens)
{
    struct Case {
        std::int32_t n;
        // The last two lengths leave a tail: 1100 is two records and 26 bytes, and those 26 must
        // outlast the rewriting of record 2.
        qsizetype length;
    } const cases[] = {{1, 1611}, {2, 1611}, {3, 1611}, {1, 1610}, {2, 1100}};
    for (const Case& c : cases) {
        const QByteArray before = pattern(c.length);
        openWith(before);
        WriteRecord(Number, c.n, sampleRecord());
        CloseFile(Number);

        const qsizetype start = (c.n - 1) * 537;
        QByteArray expected = before;
        // As many bytes go in as come out, so the expected length is that of the file before.
        expected.replace(start, 537, sampleRecord().toBytes());
        EXPECT_EQ(folder.read(Name), expected) << "record " << c.n << " of " << c.length;
    }
}

TEST_F(LogFileTest, ReadingAndWritingBackLeavesTheFileByteForByteTheSame)
{
    const QByteArray content = pattern(3 * 537 + 100);
    openWith(content);
    LogRecord record;
    // The count is taken anew on each turn, so it also has to hold steady while records are
    // written back.
    for (std::int32_t n = 1; n <= CountRecords(Number); ++n) {
        ReadRecord(Number, n, record);
        WriteRecord(Number, n, record);
    }
    CloseFile(Number);
    EXPECT_EQ(folder.read(Name), content);
}

TEST_F(LogFileTest, ClosingFreesTheNumbers)
{
    openWith({});
    platform::files::openRandom(2, "OTHER.DAT", RecordLength);
    CloseFile(Number);
    EXPECT_FALSE(platform::files::isOpen(Number));
    EXPECT_TRUE(platform::files::isOpen(2));
    // Number 1 is free again although 2 is still in use, so it is the one given out.
    EXPECT_EQ(platform::files::freeFileNumber(), 1);
    CloseAllFiles();
    EXPECT_FALSE(platform::files::isOpen(2));
}

TEST_F(LogFileTest, OperationsOnAClosedNumberThrow)
{
    LogRecord record;
    // Nothing was opened in this test, so each operation must fail on the number itself.
    EXPECT_THROW(CountRecords(Number), platform::Error);
    EXPECT_THROW(ReadRecord(Number, 1, record), platform::Error);
    EXPECT_THROW(WriteRecord(Number, 1, record), platform::Error);
}
