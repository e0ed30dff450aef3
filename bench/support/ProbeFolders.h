// The folders of a benchmark that starts the program in probe processes: a
// private root in the temporary folder with the sample patient folder and
// the probes' own settings, found through the XDG variables the probes
// inherit. Made at the first Get(), removed at exit.
#pragma once

#include "tools/sample_folder/SampleFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace bench_support {

class ProbeFolders {
public:
    // `name` names the root, for example "startup-bench".
    static ProbeFolders& Get(const std::string& name) {
        static ProbeFolders folders(name);
        return folders;
    }

    // The settings every probe starts with: a later start's, the language
    // chosen and the quick guide switched off.
    void WriteLaterStartSettings() const {
        std::ofstream(root / "config" / "Vantorel.ini") << "[Settings]\nLangFilePath=English\nQuickGuide=True\n";
    }

    std::filesystem::path binFolder;  // where the probes are: beside the benchmark
    std::filesystem::path root;
    std::string folder;  // the sample patient folder

private:
    explicit ProbeFolders(const std::string& name) {
        namespace fs = std::filesystem;
        binFolder = fs::read_symlink("/proc/self/exe").parent_path();
        root = fs::temp_directory_path() / ("vantorel-" + name + "-" + std::to_string(::getpid()));
        fs::create_directories(root / "config");
        folder = (root / "patients").string();
        std::string error;
        if (sample_folder::WriteSampleFolder(folder, error) < 0) {
            std::fprintf(stderr, "cannot write the sample folder: %s\n", error.c_str());
            std::exit(1);
        }
        WriteLaterStartSettings();
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            setenv(variable, (root / "config").c_str(), 1);
        }
        if (!std::getenv("XDG_RUNTIME_DIR")) {
            fs::create_directories(root / "runtime");
            fs::permissions(root / "runtime", fs::perms::owner_all);
            setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
        }
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            std::fprintf(stderr, "No display: the probes paint on Qt's offscreen platform.\n");
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        }
    }
    ~ProbeFolders() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

}  // namespace bench_support
