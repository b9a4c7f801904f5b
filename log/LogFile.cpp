#include "log/LogFile.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <limits>

namespace logbook {

namespace {

constexpr std::int64_t MaxRecordNumber = std::numeric_limits<std::int32_t>::max();

void requireRecordNumber(std::int32_t n)
{
    if (n < 1)
        throw platform::Error(platform::ErrorCode::BadRecordNumber);
}

}  // namespace

std::int32_t CountRecords(std::int16_t fileNumber)
{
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

void CloseFile(std::int16_t fileNumber)
{
    platform::files::close(fileNumber);
}

void CloseAllFiles()
{
    platform::files::closeAll();
}

}  // namespace logbook
