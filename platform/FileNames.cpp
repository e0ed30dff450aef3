#include "platform/FileNames.h"

#include <algorithm>

QString NameWithoutExtension(const QString& fileName) {
    // A short name keeps nothing: left() would keep all of it.
    return fileName.first(std::max<qsizetype>(0, fileName.size() - 4));
}
