// The printed page read back: a PDF file's pages and the pixels of its first
// page (rendered with pdftoppm, when poppler-utils is installed), and the
// colours at places given in twips.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <vector>

namespace printtest {

// The colour of image at a place given in twips, the image having
// twipsPerPixel twips a pixel.
inline QColor At(const QImage& image, double xTwips, double yTwips, double twipsPerPixel) {
    return image.pixelColor(static_cast<int>(xTwips / twipsPerPixel), static_cast<int>(yTwips / twipsPerPixel));
}

inline bool Near(const QColor& a, const QColor& b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

inline QString Pdftoppm() { return QStandardPaths::findExecutable(QStringLiteral("pdftoppm")); }
inline QString Pdfinfo() { return QStandardPaths::findExecutable(QStringLiteral("pdfinfo")); }

// The document title pdfinfo reads from pdf; empty without pdfinfo.
inline QString PdfTitle(const QString& pdf) {
    QProcess process;
    process.start(Pdfinfo(), {pdf});
    if (Pdfinfo().isEmpty() || !process.waitForFinished(60000)) return {};
    const QRegularExpression title(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1).trimmed();
}

// The first page of pdf rendered at 72 dots per inch (20 twips a pixel);
// a null image without pdftoppm.
inline QImage RenderFirstPage(const QString& pdf) {
    const QString tool = Pdftoppm();
    if (tool.isEmpty()) return {};
    const QString prefix = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
    QProcess process;
    process.start(tool, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    const QImage page(prefix + QStringLiteral(".png"));
    if (qEnvironmentVariableIsSet("VANTOREL_KEEP_PRINT")) {
        QFile::copy(pdf, qEnvironmentVariable("VANTOREL_KEEP_PRINT") + QStringLiteral(".pdf"));
        page.save(qEnvironmentVariable("VANTOREL_KEEP_PRINT") + QStringLiteral(".png"));
    }
    return page;
}

// The PDF has exactly one page, of the given size in points.
inline void ExpectOnePage(const QString& pdf, int widthPoints, int heightPoints) {
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("%PDF")));
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
    const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+%1(\\.0*)?\\s+%2(\\.0*)?\\s*\\]").arg(widthPoints).arg(heightPoints));
    EXPECT_TRUE(text.contains(mediaBox)) << mediaBox.pattern().toStdString();
}

// The PDF holds one letter page of widthPoints x heightPoints with the
// pictures of frames 0 to 3 in the cells of a 2 x 2 layout (centres: the
// colour at each picture's centre), white margins and white gaps between
// the cells. False when the pixels could not be checked (no pdftoppm).
inline bool ExpectTwoByTwoPage(const QString& pdf, int widthPoints, int heightPoints,
                               const std::vector<QColor>& centres) {
    ExpectOnePage(pdf, widthPoints, heightPoints);
    if (Pdftoppm().isEmpty()) return false;
    const QImage page = RenderFirstPage(pdf);
    EXPECT_EQ(page.size(), QSize(widthPoints, heightPoints));
    if (page.size() != QSize(widthPoints, heightPoints) || centres.size() < 4) return true;
    for (int f = 0; f < 4; ++f) {
        const double x = 1224 + (f % 2) * 4896 + 4590 / 2;
        const double y = 1224 + (f / 2) * 4896 + 4590 / 2;
        EXPECT_TRUE(Near(At(page, x, y, 20), centres[f]))
            << "frame " << f << ": " << At(page, x, y, 20).name().toStdString() << " instead of "
            << centres[f].name().toStdString();
        // Just inside the cell's left edge the picture shows, not the page.
        EXPECT_NE(At(page, 1224 + (f % 2) * 4896 + 60, y, 20), QColor(Qt::white)) << f;
    }
    EXPECT_EQ(At(page, 600, 600, 20), QColor(Qt::white));
    EXPECT_EQ(At(page, 1224 + 4590 + 150, 3500, 20), QColor(Qt::white));  // between the columns
    EXPECT_EQ(At(page, 3500, 1224 + 4590 + 150, 20), QColor(Qt::white));  // between the rows
    EXPECT_EQ(At(page, 1224 + 9792 + 100, 3500, 20), QColor(Qt::white));  // right of the square
    return true;
}

}  // namespace printtest
