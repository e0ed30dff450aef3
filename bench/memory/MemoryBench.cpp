// memory_bench: the program's memory over a session that uses every feature,
// against an empty Qt window of the same size started in the same run.
//
// For each window size (800 x 600 and 1280 x 1000) it starts
// memory_empty_window and then memory_vantorel, each in a fresh process, and
// reads what they report: the resident set and its peak after each step of
// the session. Each benchmark is one process run; its counters are in MiB:
//   BM_EmptyQtWindow/W/H     the empty window's peak (the baseline)
//   BM_VantorelSession/W/H   the program's peak over the whole session, its
//                            resident set at the end, and the peak ratio
// After the run a table lists every step, so a window that keeps memory
// after it closed shows in the step that closed it.
//
// Run it on a display: xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/memory_bench
#include "bench/support/ProbeFolders.h"

#include <benchmark/benchmark.h>


#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Step {
    std::string name;
    double residentMiB = 0;
    double peakMiB = 0;
};

// The steps a probe reported, in order; empty when it failed.
std::vector<Step> RunProbe(const std::string& command) {
    std::vector<Step> steps;
    std::FILE* output = ::popen(command.c_str(), "r");
    if (!output) return steps;
    char line[512];
    while (std::fgets(line, sizeof line, output)) {
        std::string text(line);
        const size_t lastSpace = text.find_last_of(' ');
        const size_t middleSpace = lastSpace == std::string::npos ? lastSpace : text.find_last_of(' ', lastSpace - 1);
        if (middleSpace == std::string::npos) continue;
        Step step;
        step.name = text.substr(0, middleSpace);
        step.residentMiB = std::atof(text.c_str() + middleSpace + 1) / 1024;
        step.peakMiB = std::atof(text.c_str() + lastSpace + 1) / 1024;
        steps.push_back(step);
    }
    if (::pclose(output) != 0) steps.clear();
    return steps;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The highest peak any step reported (the kernel's own figure may lag a
// little behind between two readings).
double PeakMiB(const std::vector<Step>& steps) {
    double peak = 0;
    for (const Step& step : steps) peak = std::max(peak, step.peakMiB);
    return peak;
}

// Every session's steps and its baseline's peak, by window size.
std::map<std::pair<int, int>, std::pair<double, std::vector<Step>>> g_sessions;

void BM_EmptyQtWindow(benchmark::State& state, int width, int height) {
    const bench_support::ProbeFolders& setup = bench_support::ProbeFolders::Get("memory-bench");
    std::vector<Step> steps;
    for (auto _ : state) {
        steps = RunProbe(Quoted(setup.binFolder / "memory_empty_window") + " " + std::to_string(width) + " " +
                         std::to_string(height));
    }
    if (steps.empty()) return state.SkipWithError("memory_empty_window failed");
    g_sessions[{width, height}].first = PeakMiB(steps);
    state.counters["peak_MiB"] = PeakMiB(steps);
}

void BM_VantorelSession(benchmark::State& state, int width, int height) {
    const bench_support::ProbeFolders& setup = bench_support::ProbeFolders::Get("memory-bench");
    std::vector<Step> steps;
    for (auto _ : state) {
        // Every session starts as a later start does (the session opens the
        // quick guide from the Help menu), whatever the last one saved.
        setup.WriteLaterStartSettings();
        fs::create_directories(setup.root / "work");
        steps = RunProbe(Quoted(setup.binFolder / "memory_vantorel") + " " + std::to_string(width) + " " +
                         std::to_string(height) + " " + Quoted(setup.folder) + " " + Quoted(setup.root / "work"));
    }
    if (steps.empty()) return state.SkipWithError("memory_vantorel failed");
    const double baseline = g_sessions[{width, height}].first;
    g_sessions[{width, height}].second = steps;
    state.counters["peak_MiB"] = PeakMiB(steps);
    state.counters["end_MiB"] = steps.back().residentMiB;
    if (baseline > 0) state.counters["peak_ratio"] = PeakMiB(steps) / baseline;
}

void PrintSessions() {
    for (const auto& [size, session] : g_sessions) {
        const auto& [baseline, steps] = session;
        if (steps.empty() || baseline <= 0) continue;
        std::printf("\nSession at %d x %d (empty window's peak %.1f MiB; the session's peak %.1f MiB = %.2f x; aim: 2.5 x "
                    "at most):\n",
                    size.first, size.second, baseline, PeakMiB(steps), PeakMiB(steps) / baseline);
        std::printf("  %-36s %10s %10s %8s\n", "after", "resident", "peak", "peak/x");
        for (const Step& step : steps) {
            std::printf("  %-36s %8.1f M %8.1f M %7.2f x\n", step.name.c_str(), step.residentMiB, step.peakMiB,
                        step.peakMiB / baseline);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1000}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        benchmark::RegisterBenchmark(("BM_EmptyQtWindow/" + size).c_str(), BM_EmptyQtWindow, width, height)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_VantorelSession/" + size).c_str(), BM_VantorelSession, width, height)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSessions();
    return 0;
}
