// The state of one image window, and the slice geometry of one image.
//
// The order of the fields and the element counts of the arrays are also the
// layout of a favourites file, which writes and reads a record field by
// field: do not reorder them or change an array size. Integer fields are
// 16-bit, Long 32-bit, Single float, as in that file. A record holds no
// references to other objects and copies whole by value.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Slice geometry of one image, read from its header.
struct ImageGeometry {
    int16_t SlicePosition = 0;   // millimetres, from header text 13
    int16_t SliceThickness = 0;  // millimetres, from header text 14
    QString Orientation;         // "Sag", "Cor" or "Tra": first three characters of text 17
    QString TiltAxis1;           // "COR", "SAG", "TRA" or empty (text 17)
    QString TiltAxis2;           // the same for text 20
    int16_t TiltAngle1 = 0;      // degrees (text 17)
    int16_t TiltAngle2 = 0;      // degrees (text 20)
    QString ReservedText;        // never written
    double PosX = 0;             // slice centre, file offset 3768
    double PosY = 0;             // file offset 3776
    double PosZ = 0;             // file offset 3784

    bool operator==(const ImageGeometry&) const = default;
};

// Array bounds of a record: an array "0 to N" has N + 1 elements.
namespace WindowRecLimits {
constexpr int kPatientSlots = 101;  // PatientNumbers, PatientKeys: 0 to 100
constexpr int kMaxPatients = 98;
constexpr int kStudySlots = 13;     // StudyKeys and the study-row cache: 0 to 12
constexpr int kMaxStudies = 12;     // study numbers 0 to 11 are probed
constexpr int kImageSlots = 91;     // ImageNames: 0 to 90
constexpr int kMaxImages = 90;
constexpr int kHeaderSlots = 22;    // HeaderText: 0 to 21 (texts 0 to 20)
constexpr int kHeaderTexts = 21;
constexpr int kFolderFileSlots = 1001;  // FolderFiles: 0 to 1000
constexpr int kMaxFolderFiles = 1000;
}  // namespace WindowRecLimits

struct WindowRec {
    int16_t Content = 0;  // 0 empty, 1 shows an image of a study
    int16_t Reserved1 = 0;
    QString Folder;  // patient folder, ending in the path separator
    std::array<QString, WindowRecLimits::kPatientSlots> PatientNumbers;
    std::array<QString, WindowRecLimits::kPatientSlots> PatientKeys;
    int16_t PatientCount = 0;
    int16_t CurPatient = 0;
    std::array<QString, WindowRecLimits::kStudySlots> StudyKeys;  // "KEY-n-"
    int16_t StudyCount = 0;
    int16_t CurStudy = 0;  // study-list row CurStudy + 1
    std::array<QString, WindowRecLimits::kImageSlots> ImageNames;  // in image-number order
    std::array<std::array<ImageGeometry, WindowRecLimits::kImageSlots>, WindowRecLimits::kStudySlots> Geometry;
    std::array<int16_t, WindowRecLimits::kStudySlots> StudyImageCount{};
    bool GeometryLoaded = false;
    // Study-row cache, indexed by study number.
    std::array<QString, WindowRecLimits::kStudySlots> StudyInfoKey;
    std::array<QString, WindowRecLimits::kStudySlots> StudyDescription;
    std::array<QString, WindowRecLimits::kStudySlots> StudyImagesText;
    std::array<QString, WindowRecLimits::kStudySlots> StudyOrientation;
    int16_t ImageCount = 0;
    int16_t CurImage = 0;
    float DispOffset = 0;  // brightness offset handed to the library
    float DispScale = 0;   // contrast divisor handed to the library
    int16_t Reserved2 = 0;
    int16_t KeepSrcRect = 0;
    int16_t SrcX = 0;
    int16_t SrcY = 0;
    int16_t SrcWidth = 0;
    int16_t SrcHeight = 0;
    std::array<QString, WindowRecLimits::kHeaderSlots> HeaderText;
    int16_t MatrixSize = 0;  // 256 or 512
    int16_t Reserved3 = 0;
    int16_t MaxPixel = 0;  // largest pixel value, 16-bit as stored (read as unsigned)
    std::array<QString, WindowRecLimits::kFolderFileSlots> FolderFiles;
    int16_t FolderFileCount = 0;
    int16_t PercentR = 0;
    int16_t PercentG = 0;
    int16_t PercentB = 0;
    float DownX = 0;
    float DownY = 0;
    bool DragActive = false;
    double PixPerMmX = 0;
    double PixPerMmY = 0;
    bool FreehandActive = false;
    int16_t FreehandState = 0;  // 0 none, 1 started, 2 closed
    float FreehandStartX = 0;
    float FreehandStartY = 0;
    float FreehandMinX = 0;
    float FreehandMaxX = 0;
    float FreehandMinY = 0;
    float FreehandMaxY = 0;

    // Field by field (the layout switch parks and restores whole records).
    bool operator==(const WindowRec&) const = default;
};

// The library reports the largest pixel value in a 16-bit result that a
// signed reader would see as negative above 32767; the program takes it as
// unsigned, and products with it are computed in 32 bits.
inline int32_t UnsignedMaxPixel(const WindowRec& rec) { return static_cast<uint16_t>(rec.MaxPixel); }
