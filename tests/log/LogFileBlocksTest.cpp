// Carrying many records at a time: copies and moves span several blocks, and a failing write lands
// exactly the records that writing them one by one would have landed.
#include "log/LogFile.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThrownCode.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace logbook;

namespace {

constexpr std::int16_t Log = 1;
constexpr std::int16_t Copy = 2;
constexpr std::int32_t Records = 5000;   // more than two blocks
const QString LogName = QStringLiteral("LOG.DAT");
const QString CopyName = QStringLiteral("COPY.DAT");

// Every byte value, no record like its neighbours.
QByteArray pattern(qsizetype size, int seed = 3)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Seven is odd, so 256 bytes in a row within a record take every value. From one record to the
    // next the pattern shifts by 537 * 7 + 1, which is 176 modulo 256: with seed 3, record 1
    // starts with 3 and record 2 with 179.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + seed + i / RecordLength) % 256);
    return bytes;
}

// Records count from 1 and last is included: 2 to 3 gives the 1074 bytes from offset 537. When
// last is first - 1 the length is zero and the result is empty, which the expectations below rely
// on.
QByteArray records(const QByteArray& bytes, std::int64_t first, std::int64_t last)
{
    return bytes.mid((first - 1) * RecordLength, (last - first + 1) * RecordLength);
}

class LogFileBlocksTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Faults are cleared first so that closing the files does not run into one left by a test
        // that ended early.
        platform::files::clearFaults();
        platform::files::closeAll();
    }

    void open(std::int16_t number, const QString& name, const QByteArray& content)
    {
        folder.write(name, content);
        platform::files::openRandom(number, name, RecordLength);
    }

    testing_support::TempFolder folder;
};

}  // namespace

TEST_F(LogFileBlocksTest, CopyCarriesEveryByteOfTheCountedRecordsOnly)
{
    // The 100 bytes after the last whole record must stay behind even when all 5000 records are
    // copied.
    const QByteArray log = pattern(Records * RecordLength + 100);
    for (const std::int32_t count : {0, 1, 2048, 2049, Records}) {
        SCOPED_TRACE(count);
        open(Log, LogName, log);
        open(Copy, CopyName, {});
        CopyRecords(Log, Copy, count);
        // Closing comes before the comparison, so the folder is read once both files are finished,
        // and it frees the numbers for the next count.
        platform::files::closeAll();
        EXPECT_EQ(folder.read(CopyName), records(log, 1, count));
        EXPECT_EQ(folder.read(LogName), log);
    }
}

TEST_F(LogFileBlocksTest, MoveShiftsTheLaterRecordsDownAndLeavesTheLastTwice)
{
    const QByteArray log = pattern(Records * RecordLength + 100);
    struct Case {
        std::int32_t first;
        // In the last case first is greater than last, so there is nothing to move and the file
        // must stay as it was.
        std::int32_t last;
    } const cases[] = {{1, Records - 1}, {2, Records - 1}, {2047, Records - 1}, {Records, Records - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        open(Log, LogName, log);
        MoveRecordsDown(Log, c.first, c.last);
        platform::files::closeAll();
        // For first = 2 this is record 1, records 3 to 5000, record 5000 again and the tail. One
        // record drops out and one is doubled, so the length stays the same.
        const QByteArray expected = c.first > c.last ? log
                                                     : records(log, 1, c.first - 1) + records(log, c.first + 1, Records)
                                                           + records(log, Records, Records) + log.right(100);
        EXPECT_EQ(folder.read(LogName), expected);
    }
}

TEST_F(LogFileBlocksTest, AFailingWriteLandsTheRecordsBeforeItAndNoOther)
{
    const QByteArray old = pattern(10 * RecordLength);
    const QByteArray fresh = pattern(10 * RecordLength, 101);
    // The k-th record write fails. For k = 4, records 1 to 3 are fresh and 4 to 10 old; for k = 1
    // the fresh part is empty.
    for (const int k : {1, 4, 10}) {
        SCOPED_TRACE(k);
        open(Log, LogName, old);
        platform::files::injectFault(platform::files::FaultOp::Write, k, EIO);
        EXPECT_THROW(platform::files::writeRecords(Log, 1, fresh), platform::Error);
        platform::files::clearFaults();
        platform::files::closeAll();
        EXPECT_EQ(folder.read(LogName), records(fresh, 1, k - 1) + records(old, k, 10));
    }
}

TEST_F(LogFileBlocksTest, ReadingRecordsPastTheEndFailsAsInputPastEnd)
{
    // The tail is one byte short of a fourth record. Two records from number 2 can be read, but
    // three would need record 4.
    open(Log, LogName, pattern(3 * RecordLength + 536));
    EXPECT_EQ(platform::files::readRecords(Log, 2, 2), pattern(3 * RecordLength).mid(RecordLength));
    EXPECT_EQ(testing_support::thrownCode([] { platform::files::readRecords(Log, 2, 3); }),
              platform::ErrorCode::InputPastEnd)
        << "read past the end";
}
