#include "platform/qt/qt_report_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QString>

#include <algorithm>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_text.h"

ReportView::ReportView(QWidget* parent) : QAbstractScrollArea(parent), child(*this) {}

void ReportView::setTitle(std::string_view title) {
    setWindowTitle(toQString(title));
}

void ReportView::setScroller(int unitX, int unitY, int rangeX, int rangeY) {
    m_unitX = std::max(1, unitX);
    m_unitY = std::max(1, unitY);
    m_rangeX = std::max(0, rangeX);
    m_rangeY = std::max(0, rangeY);
    updateScrollBars();
    viewport()->update();
}

void ReportView::scrollTo(int x, int y) {
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void ReportView::drawOnClient(const LogFont& font,
                              const std::function<void(ReportSurface&)>& draw) {
    m_font = qFontFromLogFont(font);
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    QtSurface surface(painter, m_font);
    surface.setClip(0, 0, 0, 0);
    draw(surface);
}

QSize ReportView::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {m_rangeX * m_unitX + frame + verticalScrollBar()->sizeHint().width(),
            m_rangeY * m_unitY + frame + horizontalScrollBar()->sizeHint().height()};
}

void ReportView::updateScrollBars() {
    // Values are in units; only whole units count as visible.
    const int visibleX = viewport()->width() / m_unitX;
    const int visibleY = viewport()->height() / m_unitY;
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, m_rangeX - visibleX));
    h->setPageStep(std::max(1, visibleX));
    h->setSingleStep(1);
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, m_rangeY - visibleY));
    v->setPageStep(std::max(1, visibleY));
    v->setSingleStep(1);
}

void ReportView::resizeEvent(QResizeEvent*) {
    updateScrollBars();
}

void ReportView::scrollContentsBy(int, int) {
    viewport()->update();
}

void ReportView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    const QPoint offset(horizontalScrollBar()->value() * m_unitX,
                        verticalScrollBar()->value() * m_unitY);
    painter.translate(-offset);
    QtSurface surface(painter, m_font);
    const QRect area = event->rect().translated(offset);
    surface.setClip(area.left(), area.top(), area.left() + area.width(),
                    area.top() + area.height());
    child.Paint(surface);
}
