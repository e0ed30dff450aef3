// A benchmark main that prints, after the usual table, every benchmark's
// time per iteration as a ratio to a baseline benchmark of the same run.
// Ratios survive a noisy or slow machine far better than absolute times.
//
// Use: VANTOREL_BENCHMARK_MAIN_WITH_BASELINE("BM_Memcpy786432")
// or, when benchmarks have baselines of their own, call
// bench_support::RunWithBaselines(argc, argv, "BM_Default",
//     {{"BM_Scan", "BM_ScanBaseline"}}) from main: a benchmark whose name
// starts with a listed prefix is compared with that prefix's baseline.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench_support {

// Benchmark-name prefix and the baseline it is compared with.
using BaselineFor = std::vector<std::pair<std::string, std::string>>;

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::string baseline, BaselineFor own = {})
        : baseline_(std::move(baseline)), own_(std::move(own)) {}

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
        std::printf("\nTime per iteration as a ratio to its baseline in this run:\n");
        for (const std::string& name : order_) {
            const std::string baseline = BaselineOf(name);
            const auto base = Find(baseline);
            if (base == times_.end() || base->second <= 0) {
                std::printf("  %-48s (no baseline '%s' in this run)\n", name.c_str(), baseline.c_str());
                continue;
            }
            const double baseNs = inNanoseconds(base->first);
            std::printf("  %-48s %8.2f x %-28s (%.1f ns)\n", name.c_str(), inNanoseconds(name) / baseNs,
                        base->first.c_str(), inNanoseconds(name));
        }
    }

private:
    std::string BaselineOf(const std::string& name) const {
        for (const auto& [prefix, baseline] : own_) {
            if (name.rfind(prefix, 0) == 0) return baseline;
        }
        return baseline_;
    }

    std::map<std::string, double>::iterator Find(const std::string& baseline) {
        for (auto it = times_.begin(); it != times_.end(); ++it) {
            if (it->first == baseline || it->first.rfind(baseline + "/", 0) == 0) return it;
        }
        return times_.end();
    }

    double inNanoseconds(const std::string& name) {
        return times_[name] * 1e9 / benchmark::GetTimeUnitMultiplier(units_[name]);
    }

    std::string baseline_;
    BaselineFor own_;
    std::vector<std::string> order_;
    std::map<std::string, double> times_;
    std::map<std::string, benchmark::TimeUnit> units_;
};

inline int RunWithBaselines(int argc, char** argv, const char* baseline, BaselineFor own) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(baseline, std::move(own));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

inline int RunWithBaseline(int argc, char** argv, const char* baseline) {
    return RunWithBaselines(argc, argv, baseline, {});
}

}  // namespace bench_support

#define VANTOREL_BENCHMARK_MAIN_WITH_BASELINE(baseline)                  \
    int main(int argc, char** argv) {                                   \
        return bench_support::RunWithBaseline(argc, argv, baseline);    \
    }
