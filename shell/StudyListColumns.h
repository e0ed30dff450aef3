// The study list's four columns. A tree widget has no keys for its columns,
// so the keys live here, in column order: "No" (the row's own text),
// "Study", "Images" and "Pos".
#pragma once

#include <QString>
#include <QStringList>

inline const QStringList& StudyListColumnKeys() {
    static const QStringList keys{QStringLiteral("No"), QStringLiteral("Study"), QStringLiteral("Images"),
                                  QStringLiteral("Pos")};
    return keys;
}

// The column of a key, in any letter case as keyed collections compare; -1
// for a key that is not a column's.
inline int StudyListColumnIndex(const QString& key) {
    const QStringList& keys = StudyListColumnKeys();
    for (int i = 0; i < keys.size(); ++i) {
        if (keys[i].compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}
