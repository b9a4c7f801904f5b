/*
 * Translates the log's 1-based record numbers into calls on numbered open files: single records
 * pass through LogRecord, bulk copies and moves stay raw bytes. No file number or count is
 * remembered here, so callers supply them and keep their own count in step.
 */
#include "log/LogFile.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <algorithm>
#include <limits>

namespace logbook {

namespace {

constexpr std::int64_t MaxRecordNumber = std::numeric_limits<std::int32_t>::max();
// About a megabyte of records per read and per write.
constexpr std::int32_t BlockRecords = 2048;

void requireRecordNumber(std::int32_t n)
{
    if (n < 1)
        throw platform::Error(platform::ErrorCode::BadRecordNumber);
}

}  // namespace

std::int32_t CountRecords(std::int16_t fileNumber)
{
    // Whole division: 1,700 bytes give 3 records and leave 89 bytes uncounted.
    const std::int64_t count = platform::files::length(fileNumber) / RecordLength;
    // A count that a 32-bit record number cannot reach is refused rather than wrapped.
    if (count > MaxRecordNumber)
        throw platform::Error(platform::ErrorCode::BadRecordNumber);
    return static_cast<std::int32_t>(count);
}

void ReadRecord(std::int16_t fileNumber, std::int32_t n, LogRecord& record)
{
    requireRecordNumber(n);
    record = LogRecord::fromBytes(platform::files::readRecord(fileNumber, n));
}

void WriteRecord(std::int16_t fileNumber, std::int32_t n, const LogRecord& record)
{
    requireRecordNumber(n);
    platform::files::writeRecord(fileNumber, n, record.toBytes());
}

void CopyRecords(std::int16_t from, std::int16_t to, std::int32_t count)
{
    platform::files::copyRecords(from, to, count);
}

void MoveRecordsDown(std::int16_t fileNumber, std::int32_t first, std::int32_t last)
{
    // Deleting record 5 of 5 arrives as first 5, last 4: nothing follows it to move.
    if (first > last)
        return;
    requireRecordNumber(first);
    // The 64-bit target cannot wrap when a block is added near the largest record number. For 1 to
    // 5000 the blocks hold 2048, 2048 and 904 records; going upwards, each block is read before a
    // later write covers its source.
    for (std::int64_t target = first; target <= last; target += BlockRecords) {
        const std::int64_t records = std::min<std::int64_t>(BlockRecords, last - target + 1);
        platform::files::writeRecords(fileNumber, target, platform::files::readRecords(fileNumber, target + 1, records));
    }
}

void CloseFile(std::int16_t fileNumber)
{
    platform::files::close(fileNumber);
}

void CloseAllFiles()
{
    platform::files::closeAll();
}

}  // namespace logbook
