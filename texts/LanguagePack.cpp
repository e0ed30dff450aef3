#include "texts/LanguagePack.h"

#include "platform/AnsiText.h"

#include <QFile>
#include <QStringView>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

const QString kInvalidPackMessage = QStringLiteral(
    "Language file format is not valid!\n"
    "Probably old language file format.\n"
    "Check for new language files.");

namespace {

const QString kSeparator = QStringLiteral("::");

// Splits text into lines at CR LF, a lone CR or a lone LF. A line break at
// the very end does not start another line.
QList<QStringView> SplitLines(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.sliced(start));
    return lines;
}

// Reads the whole file at path; the outcome says why not when it cannot.
PackOutcome ReadPackBytes(const QString& path, QByteArray& bytes) {
    if (path.isEmpty()) return PackOutcome::Missing;
    // Non-blocking, so that a pipe named like a pack is refused at once
    // instead of waiting for a writer; regular files ignore the flag.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? PackOutcome::Missing : PackOutcome::Unreadable;
    struct stat info {};
    PackOutcome outcome = PackOutcome::Loaded;
    if (::fstat(fd, &info) != 0) outcome = PackOutcome::Unreadable;
    else if (!S_ISREG(info.st_mode)) outcome = PackOutcome::NotRegularFile;
    else if (info.st_size > kMaxPackBytes) outcome = PackOutcome::TooLarge;
    if (outcome == PackOutcome::Loaded) {
        // One byte more than allowed tells a file that grew since fstat.
        bytes.resize(kMaxPackBytes + 1);
        qint64 have = 0;
        while (have < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                outcome = PackOutcome::Unreadable;
                break;
            }
            if (got == 0) break;
            have += got;
        }
        bytes.resize(have);
        if (have > kMaxPackBytes) outcome = PackOutcome::TooLarge;
    }
    ::close(fd);
    if (outcome != PackOutcome::Loaded) bytes.clear();
    return outcome;
}

}  // namespace

PackResult ParseLanguagePack(const QByteArray& bytes) {
    PackResult result;
    if (bytes.isEmpty()) {
        result.Outcome = PackOutcome::Empty;
        return result;
    }
    const QString text = AnsiText::FromFileBytes(bytes);
    const QList<QStringView> lines = SplitLines(text);
    result.Line = 1;
    if (lines.isEmpty() || !lines.front().contains(QLatin1String(kPackMarker))) {
        result.Outcome = PackOutcome::MissingMarker;
        return result;
    }
    TextCollection texts;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (line.startsWith(u'#')) continue;
        const qsizetype separator = line.indexOf(kSeparator);
        if (separator < 0) continue;
        result.Line = static_cast<int>(i + 1);
        if (separator + 1 > kMaxSeparatorPosition) {
            result.Outcome = PackOutcome::SeparatorTooFar;
            return result;
        }
        const QString key = QStringLiteral("x").append(line.first(separator));
        if (!texts.Add(key, line.sliced(separator + kSeparator.size()).toString())) {
            result.Outcome = PackOutcome::RepeatedKey;
            return result;
        }
    }
    result.Outcome = PackOutcome::Loaded;
    result.Line = 0;
    result.Texts = std::move(texts);
    return result;
}

PackResult ReadLanguagePack(const QString& path) {
    QByteArray bytes;
    const PackOutcome read = ReadPackBytes(path, bytes);
    if (read != PackOutcome::Loaded) {
        PackResult result;
        result.Outcome = read;
        return result;
    }
    return ParseLanguagePack(bytes);
}

bool ShowsInvalidPackMessage(PackOutcome outcome) {
    return outcome == PackOutcome::MissingMarker || outcome == PackOutcome::RepeatedKey;
}

QByteArray LanguagePackBytes(const TextCollection& texts) {
    QString pack = QLatin1String(kPackMarker) + QStringLiteral("\r\n");
    for (const TextCollection::Entry& entry : texts.Entries()) {
        if (!entry.Key.startsWith(u'x')) continue;
        pack += entry.Key.mid(1) + kSeparator + entry.Text + QStringLiteral("\r\n");
    }
    return pack.toUtf8();
}
