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
void CloseFile(std::int16_t fileNumber);
void CloseAllFiles();

}  // namespace logbook
