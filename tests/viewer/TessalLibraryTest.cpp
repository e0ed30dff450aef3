// The program's binding to libtessal.so: bound by name from the program's
// folder at the first call, and every call failing cleanly without it.
#include "viewer/TessalLibrary.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

// Reads the process's own memory map, so a true result means the shared library has actually been
// loaded into this process, not merely found on disk.
bool LibraryIsMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libtessal.so") != std::string::npos) return true;
    }
    return false;
}

class TessalLibraryTest : public ::testing::Test {
protected:
    // Resetting to an empty folder after each test sends later tests back to the default lookup
    // beside the program.
    void TearDown() override { TessalLibrary::SetLibraryFolder(std::string()); }
};

TEST_F(TessalLibraryTest, NothingIsLoadedBeforeTheFirstCallThenTheProgramFolderIsUsed) {
    TessalLibrary::SetLibraryFolder(std::string());
    EXPECT_FALSE(LibraryIsMapped());
    // The tests stand in the program's folder, beside the library.
    EXPECT_EQ(TessalLibrary::GetMAX(9), 0);  // a never-loaded slot
    EXPECT_TRUE(LibraryIsMapped());
    EXPECT_TRUE(TessalLibrary::IsAvailable());
}

TEST_F(TessalLibraryTest, WithoutTheLibraryEveryCallReturnsMinusOneAndOneLineIsReported) {
    // The temporary folder is empty and removed when the test ends, so the binding finds no
    // library there.
    QTemporaryDir emptyProgramFolder;
    TessalLibrary::SetLibraryFolder(emptyProgramFolder.path().toStdString());
    uint8_t pixels[3] = {7, 7, 7};
    char text[64] = "untouched";

    // Stderr is captured across all eleven calls to prove the missing library is reported once,
    // not once per call.
    testing::internal::CaptureStderr();
    EXPECT_EQ(TessalLibrary::LoadIMAFile(0, "/no/such/file.ima"), -1);
    EXPECT_EQ(TessalLibrary::GetMAX(0), -1);
    EXPECT_EQ(TessalLibrary::GetMIN(0), -1);
    EXPECT_EQ(TessalLibrary::GetText(0, 0, text), -1);
    EXPECT_EQ(TessalLibrary::CloseAllIMA(), -1);
    EXPECT_EQ(TessalLibrary::DispIMA(0, pixels, 0, 1, 100, 100, 100), -1);
    EXPECT_EQ(TessalLibrary::DispIMA512(0, pixels, 0, 1, 100, 100, 100), -1);
    EXPECT_EQ(TessalLibrary::SubIMA(0, 1, pixels, 0, 1, 100, 100, 100), -1);
    EXPECT_EQ(TessalLibrary::SubIMA512(0, 1, pixels, 0, 1, 100, 100, 100), -1);
    EXPECT_EQ(TessalLibrary::SaveBMP(0, 0, 1, 256, "/tmp/never.bmp"), -1);
    EXPECT_EQ(TessalLibrary::SaveIMA(0, pixels, 256, "/tmp/never.ima"), -1);
    EXPECT_FALSE(TessalLibrary::IsAvailable());
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("libtessal.so"), std::string::npos);
    // A failing call leaves the caller's pixel buffer and text buffer exactly as they were.
    EXPECT_EQ(pixels[0], 7);
    EXPECT_STREQ(text, "untouched");
}

TEST_F(TessalLibraryTest, ALibraryLackingAFunctionIsNotUsed) {
    // This folder holds a library that loads but is missing a required function; the binding then
    // refuses it as a whole and reports why.
    TessalLibrary::SetLibraryFolder(INCOMPLETE_TESSAL_FOLDER);
    testing::internal::CaptureStderr();
    EXPECT_EQ(TessalLibrary::LoadIMAFile(0, "/no/such/file.ima"), -1);
    EXPECT_EQ(TessalLibrary::GetMAX(0), -1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("lacks a function"), std::string::npos) << errors;
}

}  // namespace
