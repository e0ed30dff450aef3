#include "platform/AtomicFile.h"

#include <QSaveFile>

namespace AtomicFile {

Result Replace(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // A small content waits in the file's buffer until commit(), and commit()
    // does not notice a write that fails while it flushes (a full disc): it
    // would put the cut-short file in the old one's place. Flushing first and
    // checking it keeps the old file; a file not committed takes its
    // temporary copy with it.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit()) {
        return {true, {}};
    }
    return {false, file.errorString()};
}

}  // namespace AtomicFile
