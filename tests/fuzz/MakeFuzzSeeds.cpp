// Writes the seed inputs of the fuzz targets, made by the fixture writers the
// tests use, into OUTPUT/<target>/ (one file per seed):
//   make_fuzz_seeds OUTPUT
// Seeds are made at build time rather than kept as binaries in the sources.
// The command line's seeds are short texts kept in tests/fuzz/seeds/.
#include "tests/support/ImageFileWriter.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using fixtures::ImageFileSpec;

// Image files of both sizes and of the shapes the readers treat apart.
std::vector<std::pair<std::string, ImageFileSpec>> SeedImages() {
    std::vector<std::pair<std::string, ImageFileSpec>> images;
    images.emplace_back("typical-256", fixtures::TypicalImage("DOE^JANE", "4711", 1, 1));

    // A 512 image as short as a file of that size can be: the front of its
    // block is cut, which the library reads as zeros.
    ImageFileSpec large = fixtures::TypicalImage("SMITH", "12", 2, 7, 512);
    large.totalSize = 160000;
    images.emplace_back("short-512", large);

    ImageFileSpec tilted = fixtures::TypicalImage("ROE", "99", 3, 2);
    tilted.texts[fixtures::kRowOrientation] = "Cor>Sag 12.5";
    tilted.texts[fixtures::kRowOrientation2] = "Sag>Tra -7";
    tilted.texts[fixtures::kRowSlicePosition] = "SP    -42.4";
    tilted.posX = -12.25;
    tilted.posY = 1e300;
    tilted.posZ = 3.5;
    images.emplace_back("tilted", tilted);

    ImageFileSpec unterminated = fixtures::TypicalImage("LONG", "1", 0, 1);
    unterminated.unterminated = true;
    unterminated.texts[fixtures::kRowSequence] = std::string(200, 'x');
    images.emplace_back("unterminated-texts", unterminated);

    // Header only: no pixel block after it.
    ImageFileSpec headerOnly = fixtures::TypicalImage("SHORT", "2", 1, 3);
    headerOnly.totalSize = 6100;
    images.emplace_back("cut-in-header", headerOnly);

    ImageFileSpec bright = fixtures::TypicalImage("BRIGHT", "3", 1, 1);
    bright.pixel = [](int x, int y) { return static_cast<uint16_t>((x * 257 + y * 131) % 65536); };
    images.emplace_back("full-range", bright);
    return images;
}

// The header of an image file: what the program's readers look at.
std::vector<uint8_t> HeaderOf(const ImageFileSpec& spec) {
    std::vector<uint8_t> bytes = fixtures::MakeImageFile(spec);
    if (bytes.size() > static_cast<size_t>(fixtures::kHeaderSize)) bytes.resize(fixtures::kHeaderSize);
    return bytes;
}

// One entry of the folder-scan target's input (see FuzzFolderScan.cpp).
void AppendEntry(std::vector<uint8_t>& out, uint8_t kind, const std::string& name,
                 const std::vector<uint8_t>& content) {
    out.push_back(kind);
    out.push_back(static_cast<uint8_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    const size_t length = std::min<size_t>(content.size(), 0xFFFF);
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.push_back(static_cast<uint8_t>(length & 0xFF));
    out.insert(out.end(), content.begin(), content.begin() + static_cast<std::ptrdiff_t>(length));
}

struct SeedFolder {
    std::string name;
    std::vector<fixtures::FolderImage> images;
    std::vector<std::pair<uint8_t, std::string>> others;  // folders (1) and links (2) after the images
};

std::vector<SeedFolder> SeedFolders() {
    using fixtures::FolderImage;
    using fixtures::TypicalImage;
    std::vector<SeedFolder> folders;
    folders.push_back({"two-patients",
                       {
                           FolderImage{"ABC", 1, 1, ".ima", TypicalImage("DOE^JANE", "4711", 1, 1)},
                           FolderImage{"ABC", 1, 2, ".ima", TypicalImage("DOE^JANE", "4711", 1, 2)},
                           FolderImage{"ABC", 2, 10, ".ima", TypicalImage("DOE^JANE", "4711", 2, 10)},
                           FolderImage{"XYZ", 0, 3, ".ami", TypicalImage("ROE", "12", 0, 3)},
                       },
                       {}});
    ImageFileSpec tilted = TypicalImage("ROE", "99", 3, 2);
    tilted.texts[fixtures::kRowOrientation] = "Cor>Sag 12";
    tilted.texts[fixtures::kRowOrientation2] = "Sag>Tra -7";
    tilted.posX = 4.5;
    folders.push_back({"geometry-and-cases",
                       {
                           FolderImage{"P", 0, 1, ".IMA", TypicalImage("UPPER", "1", 0, 1)},
                           FolderImage{"p", 3, 2000, ".ima", tilted},
                           FolderImage{"p", 3, 2001, ".ima", tilted},
                           FolderImage{"Q-R", 11, 1, ".ami", TypicalImage("DASH", "2", 11, 1)},
                       },
                       {{1, "dir-1-1.ima"}, {2, "link-1-2.ima"}}});
    return folders;
}

bool WriteSeed(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    if (fixtures::WriteBytes(file.string(), bytes)) return true;
    std::fprintf(stderr, "make_fuzz_seeds: cannot write %s\n", file.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds OUTPUT\n");
        return 2;
    }
    const std::filesystem::path output = argv[1];
    for (const char* target : {"image_file", "header_reading", "folder_scan"}) {
        std::filesystem::create_directories(output / target);
    }

    bool written = true;
    for (const auto& [name, spec] : SeedImages()) {
        written &= WriteSeed(output / "image_file" / name, fixtures::MakeImageFile(spec));
        written &= WriteSeed(output / "header_reading" / name, HeaderOf(spec));
    }
    // Texts that run on past the header without a zero byte, so the program's
    // reader has to fetch beyond its first read.
    ImageFileSpec runOn = fixtures::TypicalImage("RUN^ON", "5", 1, 1);
    runOn.unterminated = true;
    std::vector<uint8_t> pastHeader = HeaderOf(runOn);
    pastHeader.resize(2 * fixtures::kHeaderSize + 1000, 'y');
    written &= WriteSeed(output / "header_reading" / "texts-past-header", pastHeader);
    for (const SeedFolder& folder : SeedFolders()) {
        std::vector<uint8_t> input;
        for (const fixtures::FolderImage& image : folder.images) {
            AppendEntry(input, 0, image.FileName(), HeaderOf(image.spec));
        }
        for (const auto& [kind, name] : folder.others) AppendEntry(input, kind, name, {});
        written &= WriteSeed(output / "folder_scan" / folder.name, input);
    }
    return written ? 0 : 1;
}
