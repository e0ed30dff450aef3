#include "platform/TabStrip.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace {

// Room between the client area and the frame drawn around it.
constexpr int kClientMargin = 2;

// The room a tab leaves beside its caption. The desktop styles leave 12
// pixels a side, which in tabs as narrow as the panel's turns a caption of
// seven letters into three and an ellipsis; 4 a side keeps the captions of
// every shipped language whole.
constexpr int kTabCaptionSpace = 8;

// The tab bar's own style: the application's style with narrower room
// beside a tab's caption.
class NarrowTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return kTabCaptionSpace;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

// A tab bar whose tabs all take one given width, so that the row of tabs
// leaves room for the owner's button beside it.
class FixedWidthTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;
    int FixedWidth = 0;

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        if (FixedWidth > 0) size.setWidth(FixedWidth);
        return size;
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {
    bar_ = new FixedWidthTabBar(this);
    auto* style = new NarrowTabStyle;  // proxies the application's style
    style->setParent(bar_);
    bar_->setStyle(style);
    bar_->setShape(QTabBar::RoundedSouth);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(false);
    bar_->setElideMode(Qt::ElideRight);
    bar_->setDrawBase(false);
    // A click on the selected tab changes nothing in the bar but is still a
    // click; a click on another tab is reported once, by the change.
    connect(bar_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == bar_->currentIndex()) emit Click();
    });
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && !selectingFromCode_) emit Click();
    });
}

void TabStrip::AddTab(const QString& caption) {
    selectingFromCode_ = true;  // the first tab becomes current by itself
    bar_->addTab(caption);
    selectingFromCode_ = false;
    PlaceBar();
}

int TabStrip::TabCount() const { return bar_->count(); }

QString TabStrip::TabCaption(int index) const {
    return index >= 1 && index <= bar_->count() ? bar_->tabText(index - 1) : QString();
}

void TabStrip::SetTabCaption(int index, const QString& caption) {
    if (index < 1 || index > bar_->count()) return;
    bar_->setTabText(index - 1, caption);
    PlaceBar();
}

int TabStrip::SelectedIndex() const { return bar_->currentIndex() + 1; }

bool TabStrip::SelectTab(int index) {
    if (index < 1 || index > bar_->count()) return false;
    selectingFromCode_ = true;
    bar_->setCurrentIndex(index - 1);
    selectingFromCode_ = false;
    return true;
}

void TabStrip::SetTabFixedWidth(int pixels) {
    const int width = pixels > 0 ? pixels : 0;
    if (bar_->FixedWidth == width) return;
    bar_->FixedWidth = width;
    // The bar measures its tabs again only when their contents change.
    for (int i = 0; i < bar_->count(); ++i) bar_->setTabText(i, bar_->tabText(i));
    PlaceBar();
}

int TabStrip::TabFixedWidth() const { return bar_->FixedWidth; }

QRect TabStrip::TabRect(int index) const {
    if (index < 1 || index > bar_->count()) return {};
    return bar_->tabRect(index - 1).translated(bar_->pos());
}

QMargins TabStrip::ClientMargins() const {
    return {kClientMargin, kClientMargin, kClientMargin, BarHeight() + kClientMargin};
}

QRect TabStrip::ClientRect() const {
    const QMargins m = ClientMargins();
    const int width = std::max(0, this->width() - m.left() - m.right());
    const int height = std::max(0, this->height() - m.top() - m.bottom());
    return {m.left(), m.top(), width, height};
}

QTabBar* TabStrip::Bar() const { return bar_; }

int TabStrip::BarHeight() const { return bar_->sizeHint().height(); }

void TabStrip::PlaceBar() {
    const int barHeight = std::min(BarHeight(), height());
    bar_->setGeometry(0, height() - barHeight, width(), barHeight);
}

void TabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceBar();
}

void TabStrip::paintEvent(QPaintEvent*) {
    const QRect client = ClientRect();
    if (client.isEmpty()) return;
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = client.marginsAdded(QMargins(kClientMargin, kClientMargin, kClientMargin, kClientMargin));
    frame.shape = QTabBar::RoundedSouth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
