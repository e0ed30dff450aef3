// Binding the image library anew frees what its slots hold first: unloading
// the library itself frees nothing, and the new binding could no longer
// reach the old buffers.
#include "viewer/TessalLibrary.h"

#include "tests/support/ImageFileWriter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <dlfcn.h>

#include <cstdint>
#include <string>

namespace {

TEST(TessalRebind, TheSlotsAreFreedBeforeTheLibraryIsLetGo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string image = dir.filePath(QStringLiteral("P-0-1.ima")).toStdString();
    fixtures::ImageFileSpec spec;
    spec.pixel = [](int x, int) { return static_cast<uint16_t>(x * 10); };  // largest 2550
    ASSERT_TRUE(fixtures::WriteImageFile(image, spec));

    TessalLibrary::SetLibraryFolder(std::string());
    ASSERT_EQ(TessalLibrary::LoadIMAFile(3, image.c_str()), 256);
    ASSERT_EQ(TessalLibrary::GetMAX(3), 2550);

    // A handle of the test's own keeps the library, and so its slots, in
    // memory across the new binding, where they can be looked at.
    const std::string library = TessalLibrary::LibraryFolder() + "/libtessal.so";
    void* ownHandle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(ownHandle, nullptr) << dlerror();
    using GetMaxFn = int16_t (*)(int16_t);
    const auto getMax = reinterpret_cast<GetMaxFn>(dlsym(ownHandle, "GetMAX"));
    ASSERT_NE(getMax, nullptr);
    ASSERT_EQ(getMax(3), 2550);

    TessalLibrary::SetLibraryFolder(TessalLibrary::LibraryFolder());

    EXPECT_EQ(getMax(3), 0) << "the slot is empty again, as after CloseAllIMA";
    EXPECT_EQ(TessalLibrary::GetMAX(3), 0);
    dlclose(ownHandle);
    TessalLibrary::SetLibraryFolder(std::string());
}

}  // namespace
