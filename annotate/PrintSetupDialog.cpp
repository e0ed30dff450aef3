/*
 * Lets the user pick a printer, a paper size and an orientation, then hands the choices back
 * through ChosenPrinter, ChosenPageSize and ChosenOrientation once the dialog closes. The paper
 * list always comes from the printer currently chosen, using QPrinterInfo. When the printer
 * changes, the list is refilled and the selection falls on that printer's default paper.
 */
#include "annotate/PrintSetupDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Paper offered when the printer does not list its own (printing to a file).
QList<QPageSize> CommonPaper() {
    // Used only when the chosen printer reports no supported sizes.
    QList<QPageSize> sizes;
    for (const QPageSize::PageSizeId id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5,
                                           QPageSize::Letter, QPageSize::Legal, QPageSize::Executive,
                                           QPageSize::Tabloid}) {
        sizes << QPageSize(id);
    }
    return sizes;
}

}  // namespace

PrintSetupDialog::PrintSetupDialog(const QStringList& printers, const QString& current, const QPageSize& page,
                                   QPageLayout::Orientation turn, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("PrintSetupDialog"));
    setWindowTitle(QStringLiteral("Print Setup"));

    printer = new QComboBox(this);
    printer->setObjectName(QStringLiteral("printer"));
    printer->addItems(printers);
    // A current printer that is not in the list gives indexOf -1, so the first printer is selected
    // instead.
    printer->setCurrentIndex(std::max<qsizetype>(0, printers.indexOf(current)));
    paper = new QComboBox(this);
    paper->setObjectName(QStringLiteral("paper"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Printer:"), printer);
    form->addRow(QStringLiteral("Paper &size:"), paper);

    portrait = new QRadioButton(QStringLiteral("P&ortrait"), this);
    portrait->setObjectName(QStringLiteral("portrait"));
    landscape = new QRadioButton(QStringLiteral("&Landscape"), this);
    landscape->setObjectName(QStringLiteral("landscape"));
    (turn == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);
    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* turns = new QHBoxLayout(orientation);
    turns->addWidget(portrait);
    turns->addWidget(landscape);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addWidget(buttons);

    // Runs after the printer index has been set, so ChosenPrinter already names the right printer;
    // the change signal is connected afterwards, so this first fill keeps the page size that was
    // passed in.
    ListPaper(page);
    // Another printer comes with its own default paper.
    connect(printer, &QComboBox::currentIndexChanged, this, [this] { ListPaper(QPageSize()); });
}

void PrintSetupDialog::ListPaper(const QPageSize& wanted) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(ChosenPrinter());
    QList<QPageSize> sizes = info.supportedPageSizes();
    if (sizes.isEmpty()) sizes = CommonPaper();
    // An invalid wanted size falls back to the printer's default size.
    QPageSize chosen = wanted.isValid() ? wanted : info.defaultPageSize();
    paper->clear();
    int selected = -1;
    for (const QPageSize& size : sizes) {
        // The match is by equivalent size, not by name; if several sizes match, the last one wins.
        if (chosen.isValid() && size.isEquivalentTo(chosen)) selected = paper->count();
        paper->addItem(size.name(), QVariant::fromValue(size));
    }
    // A wanted size the printer does not list is appended, so it is still offered and selected.
    if (selected < 0 && chosen.isValid()) {
        selected = paper->count();
        paper->addItem(chosen.name(), QVariant::fromValue(chosen));
    }
    // With no valid size chosen, the first listed paper is selected.
    paper->setCurrentIndex(std::max(0, selected));
}

QString PrintSetupDialog::ChosenPrinter() const { return printer->currentText(); }

QPageSize PrintSetupDialog::ChosenPageSize() const { return paper->currentData().value<QPageSize>(); }

QPageLayout::Orientation PrintSetupDialog::ChosenOrientation() const {
    return landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
}
