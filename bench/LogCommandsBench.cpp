// The commands whose cost grows with the log, each timed against its floor in the same run: a copy
// of the same log flushed to disk, the least that rewriting the log can cost.
#include "bench/BenchSupport.h"

#include "log/LogRecord.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <exception>
#include <stdexcept>

namespace bench {

namespace {

constexpr std::int32_t LogRecords = 32767;
const QString DeleteLogName = QStringLiteral("DELETE.LOG");
const QString CompactLogName = QStringLiteral("COMPACT.LOG");
const QString OpenLogName = QStringLiteral("OPEN.LOG");
const QString FloorCopyName = QStringLiteral("FLOOR.CPY");
const QString TemporaryFileName = QStringLiteral("~~Tmp~~.Tmp");

// Widens the count to 64 bits before multiplying, so the product is not computed in 32 bits.
std::int64_t logLength(std::int32_t records)
{
    return std::int64_t{records} * logbook::RecordLength;
}

// Checks a result of a command. The exception leaves the benchmark's body and reaches guarded,
// which marks the benchmark as skipped.
void require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// Runs the benchmark's body; a failure skips the benchmark with its text instead of ending the run.
template <typename Body>
void guarded(benchmark::State& state, Body body)
{
    try {
        // Bodies store their figure as the last step, so one that fails here leaves it empty and
        // the closing table shows the target as not run.
        body();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// The median times and their ratio as counters; gives the ratio.
double reportAgainstFloor(benchmark::State& state, const std::vector<double>& command, const std::vector<double>& floor)
{
    const double floorMedian = median(floor);
    // Takes medians so that one slow iteration does not move the ratio. A command median of 0.3 s
    // over a floor of 0.1 s gives cmd_ms 300, floor_ms 100 and x_floor 3. A floor of 0 gives the
    // ratio 0 instead of a division by zero.
    const double ratio = floorMedian > 0 ? median(command) / floorMedian : 0;
    state.counters["cmd_ms"] = median(command) * 1e3;
    state.counters["floor_ms"] = floorMedian * 1e3;
    state.counters["x_floor"] = ratio;
    return ratio;
}

void requireNoBoxShown(const LogNameBoxes& boxes)
{
    if (!boxes.unexpectedMessage().isEmpty())
        throw std::runtime_error("unexpected message box: " + boxes.unexpectedMessage().toStdString());
}

// Deleting record 1 of a 32,767-record log: 32,766 records move down, then the log is compacted.
void deleteFirstRecord(benchmark::State& state)
{
    guarded(state, [&] {
        const BenchFolder& folder = benchFolder();
        const auto log = folder.file(DeleteLogName);
        LogNameBoxes boxes;
        std::vector<double> command;
        std::vector<double> floor;
        for (auto _ : state) {
            // The delete shortens the log, so each iteration writes it afresh; making and opening
            // it stay outside the time.
            writeLog(log, LogRecords);
            auto form = openLogbook(boxes, DeleteLogName);
            // The floor is taken before the delete, while the log still has its full length, so
            // both times concern the same amount of data.
            floor.push_back(floorSeconds(log, folder.file(FloorCopyName)));
            const double seconds = timed([&] { form->DeleteCommand(); });
            command.push_back(seconds);
            // The benchmark is registered with manual time, so this value is what it reports, not
            // the length of the whole loop body.
            state.SetIterationTime(seconds);
            QCoreApplication::processEvents();

            require(form->recordCount() == LogRecords - 1 && form->recordNumber() == 1, "wrong position after the delete");
            // These checks read the file itself, not the window, to show that the delete reached
            // the disk: the bytes of record 2 must now stand at position 1, and those of record
            // 32,767 at position 32,766.
            require(fileLength(log) == logLength(LogRecords - 1), "the log was not shortened");
            require(recordOnDisk(log, 1) == numberedRecordBytes(2), "record 2 did not move to 1");
            require(recordOnDisk(log, LogRecords - 1) == numberedRecordBytes(LogRecords), "the last record did not move");
            // fileLength gives -1 for a file that does not exist, so a negative length means that
            // the temporary file is gone.
            require(fileLength(folder.file(TemporaryFileName)) < 0, "the temporary file was left");
            requireNoBoxShown(boxes);
            closeLogbook(form);
        }
        figures().deleteRatio = reportAgainstFloor(state, command, floor);
    });
}

// The compaction alone, as the leave command and every switch of log run it.
void compactLog(benchmark::State& state)
{
    guarded(state, [&] {
        const BenchFolder& folder = benchFolder();
        const auto log = folder.file(CompactLogName);
        // Compaction keeps the number of records here, so one log and one window serve all
        // iterations.
        writeLog(log, LogRecords);
        LogNameBoxes boxes;
        auto form = openLogbook(boxes, CompactLogName);
        const logbook::LogRecord lastRecord = logbook::LogRecord::fromBytes(numberedRecordBytes(LogRecords));
        std::vector<double> command;
        std::vector<double> floor;
        for (auto _ : state) {
            floor.push_back(floorSeconds(log, folder.file(FloorCopyName)));
            const double seconds = timed([&] { form->CompactFile(); });
            command.push_back(seconds);
            state.SetIterationTime(seconds);

            require(form->fileNumber() != 0, "the log was not opened again");
            require(fileLength(log) == logLength(LogRecords), "the log changed length");
            // The window was opened on record 1, yet after a compaction its current record must
            // equal the last one in the log: the record buffer is used for the copying.
            require(form->currentRecord() == lastRecord, "the last record is not the transfer buffer's");
            require(fileLength(folder.file(TemporaryFileName)) < 0, "the temporary file was left");
        }
        // The loop checks only the length and the last record, so the start of the log is compared
        // here, before closing.
        require(recordOnDisk(log, 1) == numberedRecordBytes(1), "record 1 changed");
        requireNoBoxShown(boxes);
        closeLogbook(form);
        figures().compactionRatio = reportAgainstFloor(state, command, floor);
    });
}

// Opening a 32,767-record log on a fresh logbook window, down to record 1 shown.
void openLog(benchmark::State& state)
{
    guarded(state, [&] {
        const BenchFolder& folder = benchFolder();
        const auto log = folder.file(OpenLogName);
        // Opening leaves the log as it is, so it is written once, while each iteration needs a new
        // window that has no log open yet.
        writeLog(log, LogRecords);
        LogNameBoxes boxes;
        boxes.setName(OpenLogName);
        const logbook::LogRecord firstRecord = logbook::LogRecord::fromBytes(numberedRecordBytes(1));
        std::vector<double> command;
        std::vector<double> floor;
        for (auto _ : state) {
            floor.push_back(floorSeconds(log, folder.file(FloorCopyName)));
            auto form = std::make_unique<logbook::Form1>();
            form->showModeless();
            // Events from showing the window are handled before the clock starts, so the time
            // covers the open command alone.
            QCoreApplication::processEvents();
            const double seconds = timed([&] { form->openFileClick(); });
            command.push_back(seconds);
            state.SetIterationTime(seconds);

            require(form->recordCount() == LogRecords && form->recordNumber() == 1, "the log did not open at record 1");
            require(form->currentRecord() == firstRecord, "record 1 is not shown");
            requireNoBoxShown(boxes);
            closeLogbook(form);
        }
        // The ratio is dropped because the closing table has no target for opening; it still
        // appears among the benchmark's counters.
        reportAgainstFloor(state, command, floor);
    });
}

}  // namespace

// The iteration counts are fixed because the work around each timed command, such as writing a
// log, costs far more than the manual time shows.
BENCHMARK(deleteFirstRecord)->Name("DeleteRecord1Of32767")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(compactLog)->Name("CompactFile32767")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(openLog)->Name("OpenCommand32767")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace bench
