// make_sample_folder FOLDER: writes a sample patient folder (two patients
// of a synthetic head, several studies each) for trying the viewer.
#include <iostream>
#include <string>

#include "tools/sample_folder/SampleFolder.h"

int main(int argc, char** argv) {
    // An option such as --help is not taken for a folder to write into.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: make_sample_folder FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::string error;
    const int written = sample_folder::WriteSampleFolder(folder, error);
    if (written < 0) {
        std::cerr << "make_sample_folder: " << error << '\n';
        return 1;
    }
    std::cout << "Wrote " << written << " images to " << folder << '\n';
    return 0;
}
