// The measurement-file reader on any bytes, for a window of any width: it
// must neither crash nor hand on a value that a painter or an integer cast
// cannot take, and what it read must write and read back the same.
//
// The first two bytes choose the window width (1 to 4096 pixels, sometimes
// fractional); the rest is the file.
//
// CMake (tests/fuzz/CMakeLists.txt, built with VANTOREL_FUZZ=ON):
//   vantorel_add_fuzz_target(measurement_file FuzzMeasurementFile.cpp vantorel_core)
// By hand, from the source folder:
//   clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -I. $(pkg-config --cflags Qt6Core) \
//     tests/fuzz/FuzzMeasurementFile.cpp annotate/MeasurementNotation.cpp annotate/Shapes.cpp \
//     platform/Numbers.cpp platform/AnsiText.cpp viewer/MouseMath.cpp $(pkg-config --libs Qt6Core) \
//     -o fuzz_measurement_file
#include "annotate/MeasurementNotation.h"
#include "annotate/Shapes.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

bool Finite(const clsLine& shape) {
    for (float value : {shape.X1, shape.Y1, shape.X2, shape.Y2, shape.TxtX, shape.TxtY, shape.FontSize})
        if (!std::isfinite(value)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const unsigned widthCode = data[0] | (data[1] << 8);
    // Mostly whole widths, as windows have; one code in eight adds a half.
    const double width = 1 + (widthCode >> 3) % 4096 + ((widthCode & 7) == 7 ? 0.5 : 0);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

    const MeasurementNotation::ReadResult read = MeasurementNotation::Read(bytes, width);
    for (const clsLine& shape : read.shapes) {
        Check(Finite(shape), "every value read is finite");
        Check(shape.OrgScala == static_cast<int16_t>(std::nearbyint(width)), "the reference width is the window's");
        if (const auto scaled = Shapes::ScaleToWindow(shape, width, width)) {
            Check(std::isfinite(scaled->X1 + scaled->Y1 + scaled->X2 + scaled->Y2 + scaled->TxtX + scaled->TxtY),
                  "a drawn shape is finite");
            Check(scaled->penWidth >= Shapes::kMinLineWidth && scaled->penWidth <= Shapes::kMaxLineWidth,
                  "the pen width is clamped");
            Check(scaled->arrowDirection >= -1 && scaled->arrowDirection < Shapes::kArrowDirections,
                  "an arrow direction indexes a picture");
        }
    }
    if (read.brightness) {
        Check(std::isfinite(read.brightness->DispOffset) && std::isfinite(read.brightness->DispScale),
              "brightness and contrast are finite");
    }
    // What was read writes and reads back whole, with the same texts. (Only
    // for whole widths, as windows have: at a fractional width the reference
    // width is rounded and a coordinate near the float limit may grow past it.)
    if (read.brightness && width == std::floor(width)) {
        const QByteArray written =
            MeasurementNotation::Write(read.brightness->DispOffset, read.brightness->DispScale, read.shapes);
        const auto again = MeasurementNotation::Read(
            std::string_view(written.constData(), static_cast<size_t>(written.size())), width);
        Check(again.brightness.has_value(), "a written file reads completely");
        Check(again.shapes.size() == read.shapes.size(), "a written file keeps every shape");
        for (size_t i = 0; i < read.shapes.size(); ++i) {
            Check(again.shapes[i].txt == MeasurementNotation::WritableText(read.shapes[i].txt), "texts read back");
            Check(again.shapes[i].objType == read.shapes[i].objType, "kinds read back");
            Check(again.shapes[i].LineWidth == read.shapes[i].LineWidth, "widths read back");
        }
    }
    return 0;
}
