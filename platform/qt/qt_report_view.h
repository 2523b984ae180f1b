#pragma once
// ReportView: the client of one report window. It hosts the window's TNumbersMDIChild,
// scrolls by the report's whole units and repaints through a QtSurface.

#include <QAbstractScrollArea>
#include <QFont>
#include <QSize>

#include "reports/report_window.h"

class QPainter;
class QScrollBar;
class QTimer;

class ReportView : public QAbstractScrollArea, public ReportWindowHost {
  private:
    // Before child, whose destruction stops the timer; the QTimer itself is the view's
    // QObject child, so no tick outlives the view.
    QTimer* m_timer = nullptr;
    int m_timerId = 0;

  public:
    explicit ReportView(QWidget* parent = nullptr);

    void setTitle(std::string_view title) override;
    void setScroller(int unitX, int unitY, int rangeX, int rangeY) override;
    void scrollTo(int x, int y) override;
    // The window is not shown yet: the drawing goes to a scratch image, for its
    // measures and for how far it reaches. The font made here is the window's for good.
    void drawOnClient(const LogFont& font,
                      const std::function<void(ReportSurface&)>& draw) override;
    void startTimer(int id, int periodMs) override;
    void stopTimer(int id) override;
    // An immediate repaint that runs this drawing in place of the report's repaint; a
    // window that cannot paint now (hidden) draws it on a scratch image, so that the
    // slide goes on.
    void drawNow(const std::function<void(ReportSurface&)>& draw) override;

    // The whole report, so that a new window shows as much of it as fits.
    QSize sizeHint() const override;

    TNumbersMDIChild child;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Arrows by a unit, Page Up / Down by a page; Home / End to the top / bottom, with
    // Ctrl to the origin / the range on both axes.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void updateScrollBars();
    static void setUpBar(QScrollBar* bar, int range, int visibleUnits);

    QFont m_font;
    std::function<void(ReportSurface&)> m_pending; // the drawing the next paint runs
    QPainter* m_tickPainter = nullptr;             // while that paint runs it
    int m_unitX = 1;
    int m_unitY = 1;
    int m_rangeX = 0;
    int m_rangeY = 0;
};
