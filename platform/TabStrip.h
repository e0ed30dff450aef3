// A tab strip: a row of tabs along its bottom edge and, above it, a client
// area that the pages are placed over. The pages are not children of the
// strip: the owner moves them into ClientRect() (mapped to its own
// coordinates) and shows the selected one, which is why the strip reports its
// client area instead of managing pages itself (a plain QTabBar has none).
//
// Tabs are numbered from 1. A tab picked by the user (mouse or keyboard)
// raises Click, also when it is the tab already selected; selecting a tab
// from code raises nothing, so the owner runs its click handling itself.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>

class QTabBar;
class FixedWidthTabBar;

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    void AddTab(const QString& caption);
    int TabCount() const;
    QString TabCaption(int index) const;  // 1-based; empty outside the tabs
    // Sets the caption of tab index (1-based); nothing outside the tabs.
    void SetTabCaption(int index, const QString& caption);
    int SelectedIndex() const;            // 1-based; 0 when there are no tabs
    // Selects tab index (1-based) without raising Click; false and no change
    // for an index outside the tabs.
    bool SelectTab(int index);

    // Every tab gets this width in pixels (0: each tab as wide as its caption).
    void SetTabFixedWidth(int pixels);
    int TabFixedWidth() const;
    // Where tab index (1-based) is drawn, in the strip's own coordinates.
    QRect TabRect(int index) const;

    // Distances of the client area from the strip's edges, and the client
    // area itself in the strip's own coordinates (never of negative size).
    QMargins ClientMargins() const;
    QRect ClientRect() const;

    QTabBar* Bar() const;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceBar();
    int BarHeight() const;

    FixedWidthTabBar* bar_ = nullptr;
    bool selectingFromCode_ = false;
};
