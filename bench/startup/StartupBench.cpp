// startup_bench: how long the program takes from its start to the main
// window on the screen and to the first image in it, as ratios to an empty
// Qt window started in the same run.
//
// It runs nine rounds; each starts the two probe programs in fresh processes,
// one right after the other so that both meet the same load of the machine,
// and times each from just before its start to the moments it reports (see
// StartupProbe.h). Each benchmark reports one round per repetition:
//   BM_EmptyQtWindow            startup_empty_window, to its window on the screen (the baseline)
//   BM_VantorelStart_window     startup_vantorel FOLDER, to the main window on the screen
//   BM_VantorelStart_image      the same run, to image window 0 painted with the folder's first image
//   BM_VantorelStart_image_less_steps  the image time less the start-up sequencer's own timer
//                               steps before the folder is opened (100 + 300 + 300 ms)
// FOLDER is the sample patient folder, written once per run. The probes use
// a settings folder of their own in which the language is chosen and the
// quick guide switched off, as on every start after the first.
//
// Run it on a display (xvfb-run -a build/bin/startup_bench); without one the
// probes use Qt's offscreen platform, which paints but shows nothing.
#include "bench/startup/MonotonicClock.h"
#include "bench/support/BaselineRatio.h"
#include "bench/support/ProbeFolders.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kSequencerStepsSeconds = 0.7;
constexpr int kProbeTimeoutMs = 30000;
constexpr int kRounds = 9;

// When a probe reported a moment: seconds since just before it was started,
// and the CPU seconds the probe had spent by then.
struct Moment {
    double seconds = 0;
    double cpuSeconds = 0;
};

// Each moment a probe reported; nullopt (with the reason in error) when it
// failed or hung.
std::optional<std::map<std::string, Moment>> RunProbe(const std::vector<std::string>& arguments,
                                                      std::string& error) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        error = "pipe failed";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const long long start = startup_probe::MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        error = "cannot start " + arguments[0];
        return std::nullopt;
    }

    std::string text;
    char buffer[512];
    pollfd readable{out[0], POLLIN, 0};
    bool timedOut = false;
    for (;;) {
        const int ready = ::poll(&readable, 1, kProbeTimeoutMs);
        if (ready <= 0) {
            timedOut = true;
            break;
        }
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(out[0]);
    if (timedOut) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (timedOut) {
        error = arguments[0] + " reported nothing for 30 s";
        return std::nullopt;
    }

    std::map<std::string, Moment> moments;
    std::istringstream lines(text);
    std::string name;
    long long at = 0, cpu = 0;
    while (lines >> name >> at >> cpu) moments[name] = {static_cast<double>(at - start) * 1e-9, cpu * 1e-9};
    return moments;
}

// The seconds of one round: the empty window started, then the program, one
// right after the other so that both meet the same load of the machine.
struct Round {
    Moment emptyWindow;
    Moment window;  // the program's main window
    Moment image;   // the program's first image
    std::map<std::string, Moment> emptyMoments, programMoments;  // everything each reported
};

// Takes the round's moment from a probe's report; false with error set
// when the probe failed or did not report it.
bool TakeMoment(const std::optional<std::map<std::string, Moment>>& moments, const std::string& moment,
                Moment& into, std::string& error) {
    if (!moments) return false;
    const auto found = moments->find(moment);
    if (found == moments->end()) {
        error = "a probe did not report '" + moment + "'";
        return false;
    }
    into = found->second;
    return true;
}

// The machine's load averages, to read the figures by: a busy machine slows
// the display server's replies, which the empty window mostly waits on.
std::string LoadAverages() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string g_loadBefore, g_loadAfter;

// The rounds, run at the first call; every benchmark reports one round per
// repetition, so the ratios are medians of rounds.
const std::vector<Round>& Rounds(std::string& error) {
    static std::vector<Round> rounds;
    static std::string failure;
    if (rounds.empty() && failure.empty()) {
        const bench_support::ProbeFolders& setup = bench_support::ProbeFolders::Get("startup-bench");
        const std::vector<std::string> empty{(setup.binFolder / "startup_empty_window").string()};
        const std::vector<std::string> program{(setup.binFolder / "startup_vantorel").string(), setup.folder};
        g_loadBefore = LoadAverages();
        for (int i = 0; i < kRounds; ++i) {
            Round round;
            const auto emptyMoments = RunProbe(empty, failure);
            const auto programMoments = RunProbe(program, failure);
            if (!TakeMoment(emptyMoments, "window", round.emptyWindow, failure) ||
                !TakeMoment(programMoments, "window", round.window, failure) ||
                !TakeMoment(programMoments, "image", round.image, failure)) {
                rounds.clear();
                break;
            }
            round.emptyMoments = *emptyMoments;
            round.programMoments = *programMoments;
            rounds.push_back(round);
        }
        g_loadAfter = LoadAverages();
    }
    error = failure;
    return rounds;
}

// Reports the next round's time of field, less lessSeconds. `next` counts
// the repetitions of the calling benchmark.
void ReportRound(benchmark::State& state, Moment Round::*field, double lessSeconds, int& next) {
    std::string error;
    const std::vector<Round>& rounds = Rounds(error);
    for (auto _ : state) {
        if (rounds.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime((rounds[static_cast<size_t>(next++) % rounds.size()].*field).seconds - lessSeconds);
    }
}

void BM_EmptyQtWindow(benchmark::State& state) {
    static int next = 0;
    ReportRound(state, &Round::emptyWindow, 0, next);
}
BENCHMARK(BM_EmptyQtWindow)->UseManualTime()->Iterations(1)->Repetitions(kRounds)->Unit(benchmark::kMillisecond);

void BM_VantorelStart_window(benchmark::State& state) {
    static int next = 0;
    ReportRound(state, &Round::window, 0, next);
}
void BM_VantorelStart_image(benchmark::State& state) {
    static int next = 0;
    ReportRound(state, &Round::image, 0, next);
}
void BM_VantorelStart_image_less_steps(benchmark::State& state) {
    static int next = 0;
    ReportRound(state, &Round::image, kSequencerStepsSeconds, next);
}
BENCHMARK(BM_VantorelStart_window)->UseManualTime()->Iterations(1)->Repetitions(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VantorelStart_image)->UseManualTime()->Iterations(1)->Repetitions(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VantorelStart_image_less_steps)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kRounds)
    ->Unit(benchmark::kMillisecond);

// The median moment of each step the probes reported, from the start of the
// process (wall and CPU milliseconds), and the step's own share: where the
// time to the first image goes.
void PrintWhereTheTimeGoes(const std::vector<Round>& rounds) {
    const auto step = [&rounds](const char* label, std::map<std::string, Moment> Round::*moments,
                                const char* moment, const char* previous) {
        std::vector<double> at, cpu, own, ownCpu;
        for (const Round& round : rounds) {
            const auto& reported = round.*moments;
            const auto found = reported.find(moment);
            if (found == reported.end()) return;
            const auto before = previous ? reported.find(previous) : reported.end();
            const Moment start = before == reported.end() ? Moment{} : before->second;
            at.push_back(found->second.seconds);
            cpu.push_back(found->second.cpuSeconds);
            own.push_back(found->second.seconds - start.seconds);
            ownCpu.push_back(found->second.cpuSeconds - start.cpuSeconds);
        }
        std::printf("  %-44s %7.1f %7.1f %9.1f %7.1f\n", label, 1000 * bench_support::Median(at),
                    1000 * bench_support::Median(cpu), 1000 * bench_support::Median(own),
                    1000 * bench_support::Median(ownCpu));
    };
    std::printf("\nWhere the time goes (medians in ms: moment since the start, wall and CPU; the step's own share):\n");
    std::printf("  %-44s %7s %7s %9s %7s\n", "", "at", "CPU", "step", "CPU");
    step("empty window: Qt started", &Round::emptyMoments, "qt", nullptr);
    step("empty window: first frame flushed", &Round::emptyMoments, "window", "qt");
    step("program: Qt started (libraries linked)", &Round::programMoments, "qt", nullptr);
    step("program: main window built", &Round::programMoments, "built", "qt");
    step("program: Form_Load", &Round::programMoments, "loaded", "built");
    step("program: main window's first frame flushed", &Round::programMoments, "window", "loaded");
    step("program: sequencer step 0 (panels; after 100 ms)", &Round::programMoments, "stage0", "loaded");
    step("program: sequencer step 1 (language; +300 ms)", &Round::programMoments, "stage1", "stage0");
    step("program: step 2, first image flushed (+300 ms)", &Round::programMoments, "image", "stage1");
    step("program: step 2 returned", &Round::programMoments, "stage2", "image");
}

// The ratios of each round, whose two processes met the same load, and
// their medians: steadier than the ratio of the medians on a busy machine.
// The CPU ratios count only what each process spent itself (no waiting for
// the sequencer's timers, the display server or a busy machine).
void PrintRoundRatios() {
    std::string error;
    const std::vector<Round>& rounds = Rounds(error);
    if (rounds.empty()) return;
    std::vector<double> window, image, lessSteps, cpuWindow, cpuImage;
    for (const Round& round : rounds) {
        window.push_back(round.window.seconds / round.emptyWindow.seconds);
        image.push_back(round.image.seconds / round.emptyWindow.seconds);
        lessSteps.push_back((round.image.seconds - kSequencerStepsSeconds) / round.emptyWindow.seconds);
        cpuWindow.push_back(round.window.cpuSeconds / round.emptyWindow.cpuSeconds);
        cpuImage.push_back(round.image.cpuSeconds / round.emptyWindow.cpuSeconds);
    }
    std::printf("\nMedians of the ratios within each round (%zu rounds; load averages %s before, %s after):\n",
                rounds.size(), g_loadBefore.c_str(), g_loadAfter.c_str());
    const auto line = [](const char* what, const std::vector<double>& ratios) {
        std::printf("  %-58s %6.2f x\n", what, bench_support::Median(ratios));
    };
    line("main window / empty window", window);
    line("first image / empty window", image);
    line("(first image - 0.7 s) / empty window  (aim: 2.5 at most)", lessSteps);
    line("CPU time: to the main window / empty window", cpuWindow);
    line("CPU time: to the first image / empty window", cpuImage);
    std::vector<double> emptyCpu;
    for (const Round& round : rounds) emptyCpu.push_back(round.emptyWindow.cpuSeconds);
    std::printf("  (the empty window's CPU time: %.0f ms)\n", 1000 * bench_support::Median(emptyCpu));
    PrintWhereTheTimeGoes(rounds);
}

}  // namespace

int main(int argc, char** argv) {
    const int result = bench_support::RunWithBaseline(argc, argv, "BM_EmptyQtWindow");
    if (result == 0) PrintRoundRatios();
    return result;
}
