// How Qt shows a tooltip text: as rich text when it looks like markup, else
// as it stands. Tests compare what the user reads, whatever form a control
// stored its tooltip in.
#pragma once

#include <QString>
#include <QTextDocument>

inline QString ShownToolTip(const QString& tip) {
    QTextDocument document;
    if (Qt::mightBeRichText(tip)) {
        document.setHtml(tip);
    } else {
        document.setPlainText(tip);
    }
    return document.toPlainText();
}
