// Peak memory does not grow with the log: deleting record 1 of a 100,000-record log, run first
// in a fresh process before any other big work raises the peak.
#include "bench/BenchSupport.h"

#include "log/LogRecord.h"

#include <QCoreApplication>
#include <cstdio>

namespace bench {

namespace {

constexpr std::int32_t LogRecords = 100000;
const QString LogName = QStringLiteral("PEAK.LOG");
constexpr double MiB = 1024.0 * 1024.0;

}  // namespace

void measurePeakMemoryOfDelete()
{
    const auto log = benchFolder().file(LogName);
    writeLog(log, LogRecords);
    LogNameBoxes boxes;
    auto form = openLogbook(boxes, LogName);
    // Without a reset the peak of the start-up would hide a smaller growth.
    const bool reset = resetPeak();
    const std::int64_t before = peakResidentBytes();
    form->DeleteCommand();
    QCoreApplication::processEvents();
    const std::int64_t after = peakResidentBytes();
    const bool deleted = form->recordCount() == LogRecords - 1 && fileLength(log) == std::int64_t{LogRecords - 1} * logbook::RecordLength
                         && boxes.unexpectedMessage().isEmpty();
    closeLogbook(form);
    std::filesystem::remove(log);

    if (!deleted || before < 0 || after < 0) {
        std::printf("Peak memory: the delete of record 1 of %d records did not complete or could not be measured\n",
                    LogRecords);
        return;
    }
    const double growth = static_cast<double>(after - before) / MiB;
    figures().peakGrowthMiB = growth;
    std::printf("Peak memory, deleting record 1 of %d records: %.1f MiB before, %.1f MiB after, %+.2f MiB%s\n",
                LogRecords, static_cast<double>(before) / MiB, static_cast<double>(after) / MiB, growth,
                reset ? "" : " (peak could not be reset: the figure may hide growth)");
}

}  // namespace bench
