// One step forward at record 1 and at record 2,000,000,000 of a sparse log of 2,000,000,001 records:
// one read of one record whatever the log's size. That log is never compacted (it would write
// about a terabyte): no leave, no switch of log; its window is dropped and its file deleted at the end.
#include "bench/BenchSupport.h"

#include "log/LogRecord.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <exception>
#include <stdexcept>

namespace bench {

namespace {

// Held in 64 bits because it is multiplied by the record length to give the file's size.
// FarPosition and the position after it still fit the 32-bit record number.
constexpr std::int64_t SparseRecords = 2000000001;
constexpr std::int32_t FarPosition = 2000000000;
const QString SparseLogName = QStringLiteral("SPARSE.LOG");

// Keeps the sparse log, its box driver and its window together for both step benchmarks. The
// driver stays installed as long as the session lives.
struct SparseSession {
    SparseSession() : path(benchFolder().file(SparseLogName))
    {
        // Records 2 and 2,000,000,001 are the ones the two steps land on, so they need real
        // content to compare with; record 1 is the one shown on opening.
        writeSparseLog(path, SparseRecords, {1, 2, FarPosition, SparseRecords});
        form = openLogbook(boxes, SparseLogName);
        if (form->recordCount() != SparseRecords)
            throw std::runtime_error("the sparse log was not counted whole");
    }
    ~SparseSession()
    {
        // The window and its files are closed before the log is deleted.
        closeLogbook(form);
        std::filesystem::remove(path);
    }
    SparseSession(const SparseSession&) = delete;
    SparseSession& operator=(const SparseSession&) = delete;

    std::filesystem::path path;
    // Declared before form, so the window is destroyed before the driver that answers its boxes.
    LogNameBoxes boxes;
    std::unique_ptr<logbook::Form1> form;
};

std::unique_ptr<SparseSession> session;

SparseSession& sparseSession()
{
    // If making the session throws, session stays empty and the next benchmark tries again.
    if (!session)
        session = std::make_unique<SparseSession>();
    return *session;
}

void stepForwardAt(benchmark::State& state, std::int32_t position, std::optional<double>& figure)
{
    try {
        SparseSession& sparse = sparseSession();
        logbook::Form1& form = *sparse.form;
        const logbook::LogRecord next = logbook::LogRecord::fromBytes(numberedRecordBytes(std::int64_t{position} + 1));
        std::vector<double> steps;
        for (auto _ : state) {
            // Each step moves the window on by one, so the position is set back every time and all
            // samples measure the same step.
            logbook::Form1Probe::setPosition(form, position);
            const double seconds = timed([&] { form.StepForward(); });
            steps.push_back(seconds);
            state.SetIterationTime(seconds);
            QCoreApplication::processEvents();
            // From position 1 the window must show record 2, with the bytes numberedRecordBytes
            // gives for 2.
            if (form.recordNumber() != position + 1 || form.currentRecord() != next)
                throw std::runtime_error("the step did not show the next record");
        }
        if (!sparse.boxes.unexpectedMessage().isEmpty())
            throw std::runtime_error("unexpected message box: " + sparse.boxes.unexpectedMessage().toStdString());
        // figure refers to a field of figures() and is set only after every step has passed its
        // check. Seconds become milliseconds here, the unit of the targets.
        figure = median(steps) * 1e3;
        state.counters["median_ms"] = *figure;
        state.counters["max_ms"] = maximum(steps) * 1e3;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void stepAtFirst(benchmark::State& state)
{
    stepForwardAt(state, 1, figures().stepAtFirstMs);
}

void stepFar(benchmark::State& state)
{
    stepForwardAt(state, FarPosition, figures().stepFarMs);
}

}  // namespace

void releaseSparseLog()
{
    // Does nothing when no session was made, so main can also call it on its failure paths.
    session.reset();
}

BENCHMARK(stepAtFirst)->Name("StepForwardAt1")->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(stepFar)->Name("StepForwardAt2000000000")->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace bench
