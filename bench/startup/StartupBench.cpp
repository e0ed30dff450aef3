// startup_bench: how long the program takes from its start to the main
// window on the screen and to the first image in it, as ratios to an empty
// Qt window started in the same run.
//
// Every iteration starts a fresh process and times it from just before the
// start to the moment the process reports (see StartupProbe.h):
//   BM_EmptyQtWindow               startup_empty_window, to its window painted (the baseline)
//   BM_VantorelStart/window        startup_vantorel FOLDER, to the main window painted
//   BM_VantorelStart/image         the same, to image window 0 painted with the folder's first image
//   BM_VantorelStart/image_less_steps  the image time less the start-up sequencer's own timer
//                                  steps before the folder is opened (100 + 300 + 300 ms)
// FOLDER is the sample patient folder, written once per run. The probes use
// a settings folder of their own in which the language is chosen and the
// quick guide switched off, as on every start after the first.
//
// Run it on a display (xvfb-run -a build/bin/startup_bench); without one the
// probes use Qt's offscreen platform, which paints but shows nothing.
#include "bench/support/BaselineRatio.h"
#include "tools/sample_folder/SampleFolder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The sample folder, the probes' settings and where the probes are.
class Setup {
public:
    static Setup& Get() {
        static Setup setup;
        return setup;
    }

    fs::path binFolder;
    std::string folder;

private:
    Setup() {
        binFolder = fs::read_symlink("/proc/self/exe").parent_path();
        root_ = fs::temp_directory_path() / ("vantorel-startup-bench-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "config");
        folder = (root_ / "patients").string();
        std::string error;
        if (sample_folder::WriteSampleFolder(folder, error) < 0) {
            std::fprintf(stderr, "cannot write the sample folder: %s\n", error.c_str());
            std::exit(1);
        }
        std::ofstream(root_ / "config" / "Vantorel.ini") << "[Settings]\nLangFilePath=English\nQuickGuide=True\n";
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            setenv(name, (root_ / "config").c_str(), 1);
        }
        if (!std::getenv("XDG_RUNTIME_DIR")) {
            fs::create_directories(root_ / "runtime");
            fs::permissions(root_ / "runtime", fs::perms::owner_all);
            setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
        }
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            std::fprintf(stderr, "No display: the probes paint on Qt's offscreen platform.\n");
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        }
    }
    ~Setup() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path root_;
};

// Seconds from just before the probe was started to each moment it
// reported; nullopt (with the reason in error) when it failed or hung.
std::optional<std::map<std::string, double>> RunProbe(const std::vector<std::string>& arguments,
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

    const long long start = MonotonicNanoseconds();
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

    std::map<std::string, double> moments;
    std::istringstream lines(text);
    std::string name;
    long long at = 0;
    while (lines >> name >> at) moments[name] = static_cast<double>(at - start) * 1e-9;
    return moments;
}

// Times one moment of a probe per iteration.
void TimeMoment(benchmark::State& state, const std::vector<std::string>& arguments, const std::string& moment,
                double lessSeconds = 0) {
    for (auto _ : state) {
        std::string error;
        const auto moments = RunProbe(arguments, error);
        if (!moments || moments->count(moment) == 0) {
            state.SkipWithError((moments ? arguments[0] + " did not report " + moment : error).c_str());
            return;
        }
        state.SetIterationTime(moments->at(moment) - lessSeconds);
    }
}

void BM_EmptyQtWindow(benchmark::State& state) {
    Setup& setup = Setup::Get();
    TimeMoment(state, {(setup.binFolder / "startup_empty_window").string()}, "window");
}
BENCHMARK(BM_EmptyQtWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_VantorelStart(benchmark::State& state) {
    Setup& setup = Setup::Get();
    const std::vector<std::string> arguments{(setup.binFolder / "startup_vantorel").string(), setup.folder};
    switch (state.range(0)) {
        case 0: TimeMoment(state, arguments, "window"); break;
        case 1: TimeMoment(state, arguments, "image"); break;
        default: TimeMoment(state, arguments, "image", kSequencerStepsSeconds); break;
    }
}
BENCHMARK(BM_VantorelStart)
    ->ArgName("window_image_lesssteps")
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunWithBaseline(argc, argv, "BM_EmptyQtWindow"); }
