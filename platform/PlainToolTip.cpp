#include "platform/PlainToolTip.h"

#include <QTextDocument>

QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    // Shown as rich text, the escaped text reads as the original again;
    // white-space:pre keeps its blanks and stops wrapping.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
