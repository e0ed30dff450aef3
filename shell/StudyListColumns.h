// The study list's four columns. A tree widget has no keys for its columns,
// so the keys live here, in column order: "No" (the row's own text),
// "Study", "Images" and "Pos".
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

inline const QStringList& StudyListColumnKeys() {
    static const QStringList keys{QStringLiteral("No"), QStringLiteral("Study"), QStringLiteral("Images"),
                                  QStringLiteral("Pos")};
    return keys;
}

// The "Images" column (a count) is right-aligned, header and rows; the
// others are left-aligned.
inline Qt::Alignment StudyListColumnAlignment(int column) {
    return (column == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}
