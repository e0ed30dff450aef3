#include "texts/LanguageChooser.h"

#include "shell/MForm.h"
#include "shell/MenuServices.h"
#include "shell/StartupDialogs.h"
#include "texts/WindowParts.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The window's design, in twips.
constexpr TwipRect kClientArea{0, 0, 4800, 2310};
constexpr TwipRect kImage1{150, 150, 1920, 1920};
constexpr TwipRect kList1{2400, 420, 2085, 1425};

QRect Pixels(const TwipRect& rect) { return WindowParts::ScreenPixels(rect); }

}  // namespace

frmLang::frmLang(MForm* owner) : QDialog(owner), owner_(owner) {
    CreateControls();
    Form_Load();
}

void frmLang::CreateControls() {
    // A fixed dialog with a close box only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("  Vantorel"));
    setWindowIcon(WindowParts::ProgramIcon());
    setFont(WindowParts::DesignFont(QStringLiteral("MS Sans Serif"), false));
    setFixedSize(Pixels(kClientArea).size());

    Image1 = WindowParts::PictureLabel(LanguageChooserPicture(), this);
    Image1->setGeometry(Pixels(kImage1));
    Image1->setScaledContents(true);

    List1 = new QListWidget(this);
    List1->setGeometry(Pixels(kList1));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection, not the current row: the list makes its first row
    // current (unselected) when it takes the focus, which chooses nothing.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
}

void frmLang::Form_Load() { FindLang(); }

void frmLang::FindLang() {
    const QString folder = LanguageFolder(MenuServices::ProgramFolder());
    // A missing folder lists nothing, like an empty one.
    const QList<LanguagePackFile> packs = ListLanguagePacks(folder);
    if (packs.isEmpty()) {
        if (owner_) owner_->LangInitTextEng();
        CloseUnseen();
        return;
    }
    choices_ = LanguageChoices(packs);
    // Entries are shown as plain text; QListWidget never reads markup.
    for (const LanguageChoice& choice : std::as_const(choices_)) List1->addItem(choice.Name);
}

void frmLang::List1_Click() {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (chosen_ || selected.isEmpty()) return;
    const int row = List1->row(selected.front());
    if (row < 0 || row >= choices_.size()) return;
    // One choice per window: a message box shown while the pack loads must
    // not let a second selection load another.
    chosen_ = true;
    if (owner_) {
        if (row == 0) {
            owner_->LangInitTextEng();
        } else {
            owner_->LangLoadFile(choices_[row].PackPath);
        }
    }
    close();
}

void frmLang::done(int result) {
    Form_QueryUnload();
    QDialog::done(result);
}

void frmLang::CloseUnseen() {
    closedUnseen_ = true;
    Form_QueryUnload();
}

void frmLang::Form_QueryUnload() {
    if (unloaded_) return;
    unloaded_ = true;
    StartupDialogs::HandBack(owner_, StartupDialogs::kLanguageStage);
}

QImage LanguageChooserPicture() {
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A globe: a blue sphere with its parallels and meridians.
    const QRectF globe(8, 28, 92, 92);
    QRadialGradient sea(globe.center() - QPointF(16, 16), 60);
    sea.setColorAt(0, QColor(0x7c, 0xb8, 0xf0));
    sea.setColorAt(1, QColor(0x1c, 0x4e, 0x96));
    p.setPen(QPen(QColor(0x12, 0x30, 0x60), 2));
    p.setBrush(sea);
    p.drawEllipse(globe);
    p.setPen(QPen(QColor(0xe8, 0xf2, 0xff, 170), 1.5));
    p.setBrush(Qt::NoBrush);
    const QPointF centre = globe.center();
    const double radius = globe.width() / 2;
    for (double rx : {radius * 0.35, radius * 0.75}) p.drawEllipse(centre, rx, radius);
    p.drawLine(QPointF(centre.x(), globe.top()), QPointF(centre.x(), globe.bottom()));
    for (double dy : {-radius * 0.5, 0.0, radius * 0.5}) {
        const double half = std::sqrt(radius * radius - dy * dy);
        p.drawLine(QPointF(centre.x() - half, centre.y() + dy), QPointF(centre.x() + half, centre.y() + dy));
    }

    // A speech bubble over its upper right with letters of two scripts.
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(58, 4, 66, 48), 12, 12);
    QPainterPath tail;
    tail.moveTo(70, 48);
    tail.lineTo(62, 66);
    tail.lineTo(86, 50);
    tail.closeSubpath();
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    p.setBrush(QColor(0xff, 0xfb, 0xe8));
    p.drawPath(bubble.united(tail));
    QFont letters(QStringLiteral("DejaVu Sans"));
    letters.setPixelSize(26);
    letters.setBold(true);
    p.setFont(letters);
    p.setPen(QColor(0xb0, 0x20, 0x20));
    p.drawText(QRectF(58, 4, 66, 48), Qt::AlignCenter, QStringLiteral("A\u0416"));
    return image;
}

void ShowLanguageChooser(MForm& owner) {
    frmLang chooser(&owner);
    if (!chooser.ClosedUnseen()) chooser.exec();
}

void InstallLanguageChooser() {
    StartupDialogs::SetLanguageChooserOpener([](MForm* owner) {
        if (owner) ShowLanguageChooser(*owner);
    });
}
