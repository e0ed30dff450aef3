#include "shell/MForm.h"

#include "annotate/ArrowControl.h"
#include "annotate/DrawingTools.h"
#include "annotate/NotesPanel.h"
#include "annotate/PrintPanel.h"
#include "annotate/ToolsPanel.h"
#include "platform/FrameShape.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "shell/Keyboard.h"
#include "shell/LayoutGeometry.h"
#include "shell/Menus.h"
#include "shell/MouseWheel.h"
#include "shell/Toolbars.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace {

constexpr double kPadMarkerSideTwips = 90;

void SetBlackBackground(QWidget* widget) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
}

// The desktop's own colours, set explicitly so the widget does not take
// the black of the area it stands on.
void SetDesktopColours(QWidget* widget) {
    QPalette palette = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setColor(g, r, palette.color(g, r));
        }
    }
    widget->setPalette(palette);
}

// Hands the pointer moves over a widget to a callback (the study list's
// viewport reports no moves as a signal).
class PointerMoveRelay : public QObject {
public:
    PointerMoveRelay(QWidget* watched, std::function<void()> onMove)
        : QObject(watched), onMove_(std::move(onMove)) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) onMove_();
        return false;
    }

private:
    std::function<void()> onMove_;
};

// Reports a click on the study list's blank space, below or beside its
// rows: the list itself reports clicks on rows only.
class BlankClickRelay : public QObject {
public:
    BlankClickRelay(QTreeWidget* list, std::function<void()> onClick)
        : QObject(list->viewport()), list_(list), onClick_(std::move(onClick)) {
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            !list_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            onClick_();
        }
        return false;
    }

private:
    QTreeWidget* list_;
    std::function<void()> onClick_;
};

}  // namespace

MForm::MForm(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vantorel"));
    CreateControls();
    Toolbars::Build(*this);
    Menus::Build(*this);
    ConnectEvents();
}

MForm::~MForm() {
    // An open text box stores its text while this is still a whole main
    // window; then the boxes stop reporting their focus to it, and no
    // control's signal reaches it from here on.
    DrawingTools::ReleaseTextBoxes(*this);
    delete KeyPreview1;
    KeyPreview1 = nullptr;
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
}

void MForm::CreateControls() {
    FormArea = new QWidget(this);
    SetBlackBackground(FormArea);
    setCentralWidget(FormArea);

    CreateImageWindows();
    CreateWorkspacePanel();

    PicText = new PictureBox(FormArea);
    PicText->hide();
    Picture1 = new PictureBox(FormArea);
    Picture1->hide();
    picFont = new PictureBox(FormArea);
    picFont->hide();

    cmdNovi = new QPushButton(QStringLiteral("Load Patient"), FormArea);
    cmdNovi->hide();
    const char* stepCaptions[4] = {"Next Image", "", "Next Study", "Prev. Study"};
    for (int i = 0; i < 4; ++i) {
        CF1[i] = new QPushButton(QString::fromLatin1(stepCaptions[i]), FormArea);
        CF1[i]->hide();
    }

    Timer1 = new QTimer(this);
    Timer1->setInterval(20);
    Timer2 = new QTimer(this);
    Timer2->setInterval(100);
    Timer3 = new QTimer(this);
    Timer3->setInterval(100);
    MouseWheel1 = new MouseWheel(this);
    KeyPreview1 = new KeyPreview(*this);
}

void MForm::CreateImageWindows() {
    for (int i = 0; i < kImageWindows; ++i) {
        Shape3[i] = new FrameShape(FormArea);
        Shape3[i]->SetBorderColor(QColor(64, 64, 64));

        PictureBox* w = new PictureBox(FormArea);
        w->SetBackColor(Qt::black);
        w->ForeColor = Qt::white;
        w->setGeometry(4 + (i % 2) * 266, 4 + (i / 2) * 266, 256, 256);
        Slika[i] = w;

        Line1[i] = w->AddLineControl();
        Line2[i] = w->AddLineControl();
        Line3[i] = w->AddLineControl();
        Line2[i]->BorderColor = Line3[i]->BorderColor = QColor(128, 255, 128);
        Shape2[i] = w->AddShapeControl();
        Shape2[i]->Shape = ShapeControl::Kind::Circle;

        Label1[i] = new QLabel(w);
        Label1[i]->setTextFormat(Qt::PlainText);
        Label1[i]->hide();
        txtPP[i] = new QLineEdit(w);
        txtPP[i]->hide();
        ctlArrow[i] = new ::ctlArrow(w);
        ctlArrow[i]->hide();
    }
    Shape1 = new FrameShape(FormArea);
    Shape1->SetBorderColor(Qt::green);
    // Frames lie under the image windows, the active window's frame above
    // the others: the one enlarged window covers the frames of the windows
    // hidden behind it.
    Shape1->lower();
    for (FrameShape* frame : Shape3) frame->lower();
}

void MForm::CreateWorkspacePanel() {
    // The panel and its controls use the desktop's own colours, not the
    // black of the image area they stand on.
    picButtons = new QWidget(FormArea);
    SetDesktopColours(picButtons);
    picButtons->setAutoFillBackground(true);
    picMask = new QWidget(FormArea);
    SetDesktopColours(picMask);
    picMask->setAutoFillBackground(true);

    picC = new PictureBox(picButtons);
    picC->SetScaleUnitsPerPixel(15);
    picC->SetBackColor(Qt::black);
    // The marker: a square of 90 x 90 of the pad's units (twips) with a
    // 1-pixel black border, moved over the grey cells by every redraw of
    // the active window.
    Shape4 = picC->AddShapeControl();
    Shape4->Width = Shape4->Height = kPadMarkerSideTwips;
    Shape4->BorderColor = Qt::black;
    Shape4->BorderWidth = 1;
    Shape4->Visible = true;

    Toolbar1 = new QToolBar(picButtons);
    Toolbar2 = new QToolBar(picButtons);
    Toolbar2->setOrientation(Qt::Vertical);
    Toolbar3 = new QToolBar(picButtons);
    Toolbar3->hide();
    Toolbar4 = new QToolBar(picButtons);

    ListView = new QTreeWidget(picButtons);
    ListView->setRootIsDecorated(false);
    ListView->setColumnCount(4);
    ListView->setHeaderLabels({QString(), QStringLiteral("Study"), QString(), QString()});
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setItemDelegate(new StudyListCellDelegate(ListView));

    TabStrip1 = new TabStrip(picButtons);
    for (const char* tab : {"Notes", "Set", "Print"}) TabStrip1->AddTab(QString::fromLatin1(tab));
    ctlNotes1 = new ctlNotes([this] { FocusActiveImageWindow(*this); }, picButtons);
    ctlTools1 = new ctlTools(this, picButtons);
    ctlPrint1 = new ctlPrint(*this, picButtons);
    // Only the selected tab's panel is shown; the strip starts on tab 1.
    ctlTools1->hide();
    ctlPrint1->hide();
    // Above the tab strip, on its lower-right corner beside the tabs.
    cmdTabsHide = new QPushButton(picButtons);

    // The designed geometry in twips, in pixels of this screen, until the
    // layout runs; the layout keeps what it does not set, such as the
    // toolbars' tops, and reads it back in twips with the same factors.
    const double perPixelX = Twips::ScreenTwipsPerPixelX();
    const double perPixelY = Numbers::RoundHalfEven(Twips::ScreenTwipsPerPixelY());
    const auto px = [&](const TwipRect& r) {
        return QRect(Numbers::RoundToInt32(r.Left / perPixelX), Numbers::RoundToInt32(r.Top / perPixelY),
                     Numbers::RoundToInt32(r.Width / perPixelX), Numbers::RoundToInt32(r.Height / perPixelY));
    };
    const PanelChildrenDesign design;
    picButtons->setGeometry(px({6300, 0, 3495, 8265}));
    Toolbar2->setGeometry(px(design.Toolbar2));
    picC->setGeometry(px(design.PicC));
    Toolbar4->setGeometry(px(design.Toolbar4));
    ListView->setGeometry(px(design.ListView));
    Toolbar1->setGeometry(px(design.Toolbar1));
    Toolbar3->setGeometry(px(design.Toolbar3));
    TabStrip1->setGeometry(px({600, kTabStripExpandedTop, 2805, kTabStripExpandedHeight}));
    cmdTabsHide->setGeometry(px({0, 0, design.TabsHideWidth, design.TabsHideHeight}));
}

void MForm::ConnectEvents() {
    for (int i = 0; i < kImageWindows; ++i) {
        PictureBox* w = Slika[i];
        connect(w, &PictureBox::MouseDown, this,
                [this, i](int b, int s, double x, double y) { Slika_MouseDown(i, b, s, x, y); });
        connect(w, &PictureBox::MouseMove, this,
                [this, i](int b, int s, double x, double y) { Slika_MouseMove(i, b, s, x, y); });
        connect(w, &PictureBox::MouseUp, this,
                [this, i](int b, int s, double x, double y) { Slika_MouseUp(i, b, s, x, y); });
        connect(w, &PictureBox::DblClick, this, [this, i] { Slika_DblClick(i); });
        connect(w, &PictureBox::GotFocus, this, [this, i] { Slika_GotFocus(i); });
        connect(w, &PictureBox::LostFocus, this, [this, i] { Slika_LostFocus(i); });
        connect(CF1[i], &QPushButton::clicked, this, [this, i] { CF1_Click(static_cast<int16_t>(i)); });
    }
    DrawingTools::ConnectTextBoxes(*this, *this);
    connect(picC, &PictureBox::MouseDown, this, &MForm::picC_MouseDown);
    connect(picC, &PictureBox::MouseMove, this, &MForm::picC_MouseMove);
    connect(picC, &PictureBox::MouseUp, this, &MForm::picC_MouseUp);
    connect(Picture1, &PictureBox::Click, this, &MForm::Picture1_Click);
    connect(ListView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        ListView_ItemClick(item);
        ListView_Click();
    });
    connect(ListView->header(), &QHeaderView::sectionClicked, this, [this] { ListView_Click(); });
    new BlankClickRelay(ListView, [this] { ListView_Click(); });
    new PointerMoveRelay(ListView->viewport(), [this] { ListView_MouseMove(); });
    connect(cmdNovi, &QPushButton::clicked, this, [this] { cmdNovi_Click(0); });
    connect(TabStrip1, &TabStrip::Click, this, &MForm::TabStrip1_Click);
    connect(cmdTabsHide, &QPushButton::clicked, this, &MForm::cmdTabsHide_Click);
    connect(Timer1, &QTimer::timeout, this, &MForm::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &MForm::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &MForm::Timer3_Timer);
    connect(MouseWheel1, &MouseWheel::WheelScroll, this, &MForm::MouseWheel1_WheelScroll);
    connect(ctlTools1, &ctlTools::ParamChanged, this, &MForm::ctlTools1_ParamChanged);
    connect(MouseWheel1, &MouseWheel::KeyDown, this, [this](int key, int shift) { MFormFormKeyUp(key, shift); });
}

void MForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void MForm::closeEvent(QCloseEvent* event) {
    // Closing is never refused: save, then release.
    Form_QueryUnload();
    Form_Unload();
    event->accept();
}
