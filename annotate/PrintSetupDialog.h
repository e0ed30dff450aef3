// Print Setup's dialog: which printer, which paper and which way the page
// is turned. Nothing else on the printed page can be set (its margins and
// its one picture per sheet are fixed), so nothing else is offered.
#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

class QComboBox;
class QRadioButton;

class PrintSetupDialog : public QDialog {
public:
    // Offers printers with current selected, the paper page (or, when the
    // printer does not have it, the printer's own default) and turn.
    PrintSetupDialog(const QStringList& printers, const QString& current, const QPageSize& page,
                     QPageLayout::Orientation turn, QWidget* owner);

    QString ChosenPrinter() const;
    QPageSize ChosenPageSize() const;
    QPageLayout::Orientation ChosenOrientation() const;

    QComboBox* printer = nullptr;
    QComboBox* paper = nullptr;
    QRadioButton* portrait = nullptr;
    QRadioButton* landscape = nullptr;

private:
    // Lists the paper of the chosen printer, keeping wanted when it has it.
    void ListPaper(const QPageSize& wanted);
};
