// The benchmarks' main: an offscreen application set up as the program's own, a temporary folder
// as the current directory, the peak-memory phase first, then the timed benchmarks and the targets.
#include "bench/BenchSupport.h"

#include "platform/Look.h"
#include "platform/Program.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    platform::setUpApplication(app);
    // The program must not end under a benchmark: an end at once unwinds and fails the run.
    platform::setEndHook([](platform::EndKind kind) {
        if (kind == platform::EndKind::AtOnce)
            throw platform::ProgramEnded{};
    });
    try {
        const bench::BenchFolder folder;
        bench::setBenchFolder(&folder);
        bench::measurePeakMemoryOfDelete();
        benchmark::RunSpecifiedBenchmarks();
        bench::releaseSparseLog();
        bench::setBenchFolder(nullptr);
    } catch (const std::exception& error) {
        bench::releaseSparseLog();
        std::fprintf(stderr, "torvane-bench: %s\n", error.what());
        return 1;
    } catch (const platform::ProgramEnded&) {
        bench::releaseSparseLog();
        std::fprintf(stderr, "torvane-bench: the logbook ended the program\n");
        return 1;
    }
    benchmark::Shutdown();
    bench::printTargets();
    return 0;
}
