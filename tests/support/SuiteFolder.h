// A patient folder written once for a whole test suite: writing a few dozen
// image files for every test would dwarf what most tests do with them. The
// fixture writes it in SetUpTestSuite and removes it in TearDownTestSuite;
// the tests only read it (or put back what they add to it).
#pragma once

#include "tests/support/ImageFileWriter.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace fixtures {

// A patient of typical images ("Name " and the key as its name, the key as
// its number), with imagesPerStudy[s] images in study s.
struct TypicalPatient {
    std::string key;
    std::vector<int> imagesPerStudy;
};

inline std::vector<FolderImage> TypicalPatients(const std::vector<TypicalPatient>& patients) {
    std::vector<FolderImage> images;
    for (const TypicalPatient& patient : patients) {
        for (size_t study = 0; study < patient.imagesPerStudy.size(); ++study) {
            const int s = static_cast<int>(study);
            for (int image = 1; image <= patient.imagesPerStudy[study]; ++image) {
                images.push_back({patient.key, s, image, ".ima",
                                  TypicalImage("Name " + patient.key, patient.key, s, image)});
            }
        }
    }
    return images;
}

class SuiteFolder {
public:
    // A new temporary folder holding images; false when it cannot be written.
    [[nodiscard]] bool Write(const std::vector<FolderImage>& images) {
        dir_ = std::make_unique<QTemporaryDir>();
        return dir_->isValid() && WritePatientFolder(dir_->path().toStdString(), images);
    }
    void Remove() { dir_.reset(); }

    QString path() const { return dir_->path(); }
    QString filePath(const QString& name) const { return dir_->filePath(name); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace fixtures
