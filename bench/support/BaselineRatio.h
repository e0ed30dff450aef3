// A benchmark main that prints, after the usual table, every benchmark's
// time per iteration as a ratio to a baseline benchmark of the same run.
// Ratios survive a noisy or slow machine far better than absolute times.
//
// Use: VANTOREL_BENCHMARK_MAIN_WITH_BASELINE("BM_Memcpy786432")
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::string baseline) : baseline_(std::move(baseline)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const std::string name = run.benchmark_name();
            if (times_.count(name) == 0) order_.push_back(name);
            times_[name] = run.GetAdjustedRealTime();  // in the run's time unit
            units_[name] = run.time_unit;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto base = findBaseline();
        if (base == times_.end() || base->second <= 0) {
            std::printf("\nno baseline '%s' in this run: no ratios\n", baseline_.c_str());
            return;
        }
        const double baseNs = inNanoseconds(base->first);
        std::printf("\nTime per iteration as a ratio to %s (%.1f ns):\n", base->first.c_str(), baseNs);
        for (const std::string& name : order_) {
            std::printf("  %-48s %8.2f x   (%.1f ns)\n", name.c_str(), inNanoseconds(name) / baseNs,
                        inNanoseconds(name));
        }
    }

private:
    std::map<std::string, double>::iterator findBaseline() {
        for (auto it = times_.begin(); it != times_.end(); ++it) {
            if (it->first == baseline_ || it->first.rfind(baseline_ + "/", 0) == 0) return it;
        }
        return times_.end();
    }

    double inNanoseconds(const std::string& name) {
        return times_[name] * 1e9 / benchmark::GetTimeUnitMultiplier(units_[name]);
    }

    std::string baseline_;
    std::vector<std::string> order_;
    std::map<std::string, double> times_;
    std::map<std::string, benchmark::TimeUnit> units_;
};

inline int RunWithBaseline(int argc, char** argv, const char* baseline) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(baseline);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support

#define VANTOREL_BENCHMARK_MAIN_WITH_BASELINE(baseline)                  \
    int main(int argc, char** argv) {                                   \
        return bench_support::RunWithBaseline(argc, argv, baseline);    \
    }
