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

