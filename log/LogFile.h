#pragma once
// The log file: records of 537 bytes one after another, no header. Each operation throws
// platform::Error on failure and catches nothing.
#include "log/LogRecord.h"

#include <cstdint>

namespace logbook {

// length / 537; a shorter tail is ignored.
std::int32_t CountRecords(std::int16_t fileNumber);
// Record n counts from 1.
void ReadRecord(std::int16_t fileNumber, std::int32_t n, LogRecord& record);
// Writing record count + 1 appends over any uncounted tail; no write shortens the file.
void WriteRecord(std::int16_t fileNumber, std::int32_t n, const LogRecord& record);
// Records 1 to count of `from` written as records 1 to count of `to`, by the kernel where it can: the
// very bytes that reading and writing them one by one would carry (the code page maps each byte to
// itself).
void CopyRecords(std::int16_t from, std::int16_t to, std::int32_t count);
// Records first + 1 to last + 1 become records first to last, the lowest first, many at a time; none
// when first > last. A failure at any point leaves every record in the file, at most one of them twice.
void MoveRecordsDown(std::int16_t fileNumber, std::int32_t first, std::int32_t last);
void CloseFile(std::int16_t fileNumber);
void CloseAllFiles();

}  // namespace logbook
