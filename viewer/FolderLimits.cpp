/*
 * Works out, from a folder's file names, which parts of the shown patients the viewer leaves out,
 * and turns those findings into a message. FindStudiesLeftOut appends to a FolderLeftOut. For each
 * shown patient it records the study numbers at or past ImaInit::kProbedStudies, and each study
 * with more distinct image numbers than WindowRecLimits::kMaxImages. FolderLeftOutMessage then
 * joins the file, patient and study findings into lines, capping long lists at kNamedAtMost. It
 * returns an empty string when nothing was left out.
 */
#include "viewer/FolderLimits.h"

#include "viewer/FolderScan.h"
#include "viewer/ImaInit.h"
#include "viewer/WindowRec.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// A long folder would make the message taller than the screen: each list
// names this many and counts the rest.
constexpr int kNamedAtMost = 10;

struct StudyOfFile {
    QString PatientKey;
    int Study = 0;
};

// Patient key and study number of "KEY-n-...", with n written as the
// viewer's study keys write it (no sign, no leading zero); nullopt for a
// name that no study key matches.
std::optional<StudyOfFile> StudyOf(const QString& name) {
    // Trace: "AB-12-3.ima" has dashes at 2 and 5, giving key "AB" and text "12"; a name with fewer
    // than two dashes has no study.
    const qsizetype first = name.indexOf(u'-');
    if (first < 0) return std::nullopt;
    const qsizetype second = name.indexOf(u'-', first + 1);
    if (second < 0) return std::nullopt;
    const QString text = name.mid(first + 1, second - first - 1);
    bool ok = false;
    const int number = text.toInt(&ok);
    // The round trip rejects texts like "012" or "+5", which toInt accepts but a study key would
    // write as "12" or "5"; an empty text fails toInt.
    if (!ok || number < 0 || QString::number(number) != text) return std::nullopt;
    return StudyOfFile{name.left(first), number};
}

// "a, b, c and 4 more"
QString NamedList(const QStringList& names) {
    // With 13 names the first 10 are joined and " and 3 more" is added; 10 or fewer are listed
    // whole.
    const qsizetype named = std::min<qsizetype>(names.size(), kNamedAtMost);
    QString text = names.mid(0, named).join(QStringLiteral(", "));
    if (names.size() > named) text += QStringLiteral(" and %1 more").arg(names.size() - named);
    return text;
}

QString NumberList(const std::vector<int>& numbers) {
    QStringList texts;
    for (const int n : numbers) texts << QString::number(n);
    return NamedList(texts);
}

}  // namespace

void FindStudiesLeftOut(std::span<const QString> files, const QStringList& shownPatients, FolderLeftOut& leftOut) {
    const QSet<QString> shown(shownPatients.begin(), shownPatients.end());
    // QMap keeps the findings in key order, so patients, and studies within a patient, are
    // reported sorted.
    QMap<QString, QSet<int>> numbersLeftOut;               // patient: study numbers past the limit
    QMap<std::pair<QString, int>, QSet<int>> imageNumbers;  // patient and study: distinct image numbers
    for (const QString& name : files) {
        const std::optional<StudyOfFile> study = StudyOf(name);
        if (!study || !shown.contains(study->PatientKey)) continue;
        // A study past the probed range is only noted as left out; one inside it is counted by its
        // image numbers.
        if (study->Study >= ImaInit::kProbedStudies) {
            numbersLeftOut[study->PatientKey].insert(study->Study);
        } else if (const std::optional<int> image = ImaInit::ImageNumberOf(name)) {
            // A later file with the same number replaces the earlier one.
            imageNumbers[{study->PatientKey, study->Study}].insert(*image);
        }
    }
    for (auto it = numbersLeftOut.cbegin(); it != numbersLeftOut.cend(); ++it) {
        std::vector<int> numbers(it.value().begin(), it.value().end());
        // The numbers come out of a QSet in no set order, so they are sorted before listing.
        std::sort(numbers.begin(), numbers.end());
        leftOut.StudiesLeftOut.push_back({it.key(), std::move(numbers)});
    }
    for (auto it = imageNumbers.cbegin(); it != imageNumbers.cend(); ++it) {
        const int images = static_cast<int>(it.value().size());
        // Only studies whose distinct image count exceeds the limit are reported as cut.
        if (images > WindowRecLimits::kMaxImages) leftOut.StudiesCut.push_back({it.key().first, it.key().second, images});
    }
}

QString FolderLeftOutMessage(const FolderLeftOut& leftOut) {
    // An empty string tells the caller there is nothing to show.
    if (leftOut.Empty()) return {};
    QStringList lines{QStringLiteral("Not everything in this folder can be shown:")};
    if (leftOut.FilesLeftOut > 0) {
        lines << QStringLiteral("- It holds %1 image files; only the first %2 are read, %3 were left out.")
                     .arg(leftOut.FilesListed)
                     .arg(ScanLimits::kMaxFiles)
                     .arg(leftOut.FilesLeftOut);
    }
    if (!leftOut.PatientsLeftOut.isEmpty()) {
        lines << QStringLiteral("- It holds %1 patients; only %2 can be listed. Left out: %3.")
                     .arg(leftOut.PatientsFound)
                     .arg(ScanLimits::kMaxPatients)
                     .arg(NamedList(leftOut.PatientsLeftOut));
    }
    // Study lines are gathered apart from the rest, so the cap below counts only them.
    QStringList studyLines;
    for (const FolderLeftOut::StudyNumbers& patient : leftOut.StudiesLeftOut) {
        studyLines << QStringLiteral("- Patient %1: study %2 left out (study numbers 0 to %3 are shown).")
                          .arg(patient.PatientKey, NumberList(patient.Numbers))
                          .arg(ImaInit::kProbedStudies - 1);
    }
    for (const FolderLeftOut::CutStudy& study : leftOut.StudiesCut) {
        studyLines << QStringLiteral("- Patient %1, study %2: %3 images; only the first %4 are shown.")
                          .arg(study.PatientKey)
                          .arg(study.Study)
                          .arg(study.Images)
                          .arg(WindowRecLimits::kMaxImages);
    }
    // With 14 study lines the first 10 are kept and "- and 4 more studies." is added.
    if (studyLines.size() > kNamedAtMost) {
        const qsizetype more = studyLines.size() - kNamedAtMost;
        studyLines = studyLines.mid(0, kNamedAtMost);
        studyLines << QStringLiteral("- and %1 more studies.").arg(more);
    }
    lines << studyLines;
    // The lines are joined with carriage return and line feed.
    return lines.join(QStringLiteral("\r\n"));
}
