// A benchmark main that prints, after the usual table, every benchmark's
// time per iteration as a ratio to a baseline benchmark of the same run.
// Ratios survive a noisy or slow machine far better than absolute times.
// With --benchmark_repetitions=N a benchmark's time is the median of its
// N repetitions.
//
// Use: VANTOREL_BENCHMARK_MAIN_WITH_BASELINE("BM_Memcpy786432")
// or, when benchmarks have baselines of their own, call
// bench_support::RunWithBaselines(argc, argv, "BM_Default",
//     {{"BM_Scan", "BM_ScanBaseline"}}) from main: a benchmark whose name
// starts with a listed prefix is compared with that prefix's baseline, and
// with every other listed baseline whose prefix it starts with. A baseline
// with the benchmark's own arguments ("BM_ScanBaseline/folder:1" for
// "BM_Scan/folder:1") is taken before one with other arguments.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench_support {

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Benchmark-name prefix and the baseline it is compared with.
using BaselineFor = std::vector<std::pair<std::string, std::string>>;

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::string baseline, BaselineFor own = {})
        : baseline_(std::move(baseline)), own_(std::move(own)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.error_occurred) continue;
            const std::string name = run.benchmark_name();
            if (nanoseconds_.count(name) == 0) order_.push_back(name);
            nanoseconds_[name].push_back(run.GetAdjustedRealTime() * 1e9 /
                                         benchmark::GetTimeUnitMultiplier(run.time_unit));
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nTime per iteration as a ratio to its baseline in this run%s:\n",
                    repeated() ? " (medians of the repetitions)" : "");
        for (const std::string& name : order_) {
            const std::vector<std::string> baselines = BaselinesOf(name);
            for (const std::string& baseline : baselines) {
                const std::string* base = Find(baseline, name);
                // A baseline beside others needs no line of its own ratio 1.
                if (base && *base == name && baselines.size() > 1) continue;
                if (!base) {
                    std::printf("  %-60s (no baseline '%s' in this run)\n", name.c_str(), baseline.c_str());
                    continue;
                }
                const double baseNs = Median(*base);
                if (baseNs <= 0) continue;
                std::printf("  %-60s %8.2f x %-40s (%.1f ns)\n", name.c_str(), Median(name) / baseNs, base->c_str(),
                            Median(name));
            }
        }
    }

private:
    std::vector<std::string> BaselinesOf(const std::string& name) const {
        std::vector<std::string> baselines;
        for (const auto& [prefix, baseline] : own_) {
            if (name.rfind(prefix, 0) == 0) baselines.push_back(baseline);
        }
        if (baselines.empty()) baselines.push_back(baseline_);
        return baselines;
    }

    // The run of `baseline` to compare `name` with: the one with name's own
    // arguments, else the first one of that baseline; null when none ran.
    const std::string* Find(const std::string& baseline, const std::string& name) const {
        const size_t slash = name.find('/');
        if (slash != std::string::npos) {
            const auto same = nanoseconds_.find(baseline + name.substr(slash));
            if (same != nanoseconds_.end()) return &same->first;
        }
        for (const std::string& run : order_) {
            if (run == baseline || run.rfind(baseline + "/", 0) == 0) return &run;
        }
        return nullptr;
    }

    double Median(const std::string& name) const { return bench_support::Median(nanoseconds_.at(name)); }

    bool repeated() const {
        return std::any_of(nanoseconds_.begin(), nanoseconds_.end(),
                           [](const auto& run) { return run.second.size() > 1; });
    }

    std::string baseline_;
    BaselineFor own_;
    std::vector<std::string> order_;
    std::map<std::string, std::vector<double>> nanoseconds_;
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
