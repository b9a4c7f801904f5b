// The closing table: each target of the run, met or missed.
#include "bench/BenchSupport.h"

#include <cstdio>

namespace bench {

namespace {

struct Target {
    const char* what;
    // Refers to the optional inside the Figures object rather than copying it, so that object must
    // outlive the table.
    const std::optional<double>& figure;
    double limit;
    const char* unit;
    bool strict;   // below the limit, not at it
};

}  // namespace

void printTargets()
{
    const Figures& run = figures();
    const Target targets[] = {
        {"Delete record 1 of 32,767, x floor", run.deleteRatio, 1.3, "x", false},
        {"CompactFile of 32,767, x floor", run.compactionRatio, 1.3, "x", false},
        {"StepForward at record 1, ms", run.stepAtFirstMs, 1.0, "ms", false},
        {"StepForward at record 2,000,000,000, ms", run.stepFarMs, 1.0, "ms", false},
        {"Peak memory growth, delete in 100,000, MiB", run.peakGrowthMiB, 8.0, "MiB", true},
    };
    std::printf("\n%-46s %10s %10s  %s\n", "Target", "Measured", "Limit", "Result");
    for (const Target& target : targets) {
        // An empty figure must be caught here, before it is dereferenced below; its row still
        // shows the limit, with a dash as the measurement.
        if (!target.figure) {
            std::printf("%-46s %10s %7s%.1f  %s\n", target.what, "-", target.strict ? "< " : "<= ", target.limit,
                        "not run");
            continue;
        }
        const double value = *target.figure;
        // The unrounded value is compared: a ratio of 1.3004 prints as 1.300 yet misses its limit
        // of 1.3. Exactly 1.3 is met, while a growth of exactly 8.0 MiB misses because that row is
        // strict.
        const bool met = target.strict ? value < target.limit : value <= target.limit;
        std::printf("%-46s %10.3f %7s%.1f  %s\n", target.what, value, target.strict ? "< " : "<= ", target.limit,
                    met ? "met" : "MISSED");
    }
}

}  // namespace bench
