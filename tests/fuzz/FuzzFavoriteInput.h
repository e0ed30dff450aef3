// The favourites file a fuzz input stands for. The first input byte picks:
//   even  the rest of the input is the whole file;
//   odd   a good file (a full record written by the target) edited by the
//         rest of the input, a sequence of edits
//           line (2 bytes, most significant first; taken modulo 13224,
//                 0 meaning: cut the file at the line given by the
//                 edit's text length)
//           length (1 byte) | text
//         each replacing one line's text, so the checks behind the first
//         line are reached with small inputs.
#pragma once

#include "annotate/FavoritesFile.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace fuzz {

inline QByteArray EditedFavorite(const QList<QByteArray>& goodLines, const uint8_t* data, size_t size) {
    QList<QByteArray> lines = goodLines;
    size_t at = 0;
    while (at + 3 <= size) {
        const int line = ((data[at] << 8) | data[at + 1]) % (FavoritesFile::kLineCount + 1);
        const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
        const QByteArray text(reinterpret_cast<const char*>(data + at + 3), static_cast<qsizetype>(length));
        at += 3 + length;
        if (line == 0) {
            lines = lines.mid(0, std::min<qsizetype>(static_cast<qsizetype>(length), lines.size()));
        } else if (line <= lines.size()) {
            lines[line - 1] = text + "\r";
        }
    }
    QByteArray file = lines.join('\n');
    if (!lines.isEmpty()) file += '\n';
    return file;
}

// The lines of a file without their LF (each keeps its CR).
inline QList<QByteArray> FavoriteLines(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    lines.removeLast();  // after the last line end
    return lines;
}

inline QByteArray FavoriteInput(const QByteArray& goodFile, const uint8_t* data, size_t size) {
    if (data[0] % 2 == 0) return QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    static const QList<QByteArray> goodLines = FavoriteLines(goodFile);
    return EditedFavorite(goodLines, data + 1, size - 1);
}

}  // namespace fuzz
