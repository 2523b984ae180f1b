#include "platform/qt/qt_report_view.h"

#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QTimer>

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
    // No repaint: the report sets its scroller as it draws, at creation before the window
    // shows and on a slide tick in the tick's own paint, which a repaint would wipe.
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
    // As far as a window could show, so that the lists draw their first rows too.
    const QSize screenSize = screen()->availableSize();
    surface.setClip(0, 0, screenSize.width(), screenSize.height());
    draw(surface);
}

void ReportView::startTimer(int id, int periodMs) {
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, [this] { child.EvTimer(); });
    }
    m_timerId = id;
    m_timer->start(periodMs);
}

void ReportView::stopTimer(int id) {
    if (m_timer && id == m_timerId)
        m_timer->stop();
}

void ReportView::drawNow(const std::function<void(ReportSurface&)>& draw) {
    m_pending = draw;
    viewport()->repaint();
    if (!m_pending)
        return;
    m_pending = nullptr;
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    QtSurface surface(painter, m_font);
    draw(surface);
}

QSize ReportView::sizeHint() const {
    // The whole units the report reaches, as far as a screen holds: a window sized so
    // shows all of a report that fits, with no bar.
    const QSize room = screen()->availableSize();
    const QSize content(m_rangeX * m_unitX, m_rangeY * m_unitY);
    const int frame = 2 * frameWidth();
    // Room for a bar only across a report longer than the screen, whose window has one.
    return {std::min(content.width(), room.width()) + frame +
                (content.height() > room.height() ? verticalScrollBar()->sizeHint().width() : 0),
            std::min(content.height(), room.height()) + frame +
                (content.width() > room.width() ? horizontalScrollBar()->sizeHint().height() : 0)};
}

void ReportView::setUpBar(QScrollBar* bar, int range, int visibleUnits) {
    // The range is the units the report reaches: scrolled fully, its last unit is the
    // last whole one in view. A bar that has nowhere to go is hidden (as needed).
    bar->setRange(0, std::max(0, range - visibleUnits));
    bar->setPageStep(std::max(1, visibleUnits));
    bar->setSingleStep(1);
}

void ReportView::updateScrollBars() {
    // Judged on the client without bars, not on the viewport of the moment, so that the
    // bars settle in one step: one bar each way where the report is larger than the view
    // (whole units only), and a bar along one axis narrows the view along the other.
    const QSize whole = maximumViewportSize();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    const bool tooWide = m_rangeX > whole.width() / m_unitX;
    const bool down = m_rangeY > whole.height() / m_unitY ||
                      (tooWide && m_rangeY > (whole.height() - barHeight) / m_unitY);
    const bool across = tooWide || (down && m_rangeX > (whole.width() - barWidth) / m_unitX);
    setUpBar(horizontalScrollBar(), m_rangeX, (whole.width() - (down ? barWidth : 0)) / m_unitX);
    setUpBar(verticalScrollBar(), m_rangeY, (whole.height() - (across ? barHeight : 0)) / m_unitY);
}

void ReportView::resizeEvent(QResizeEvent*) {
    updateScrollBars();
}

void ReportView::scrollContentsBy(int dx, int dy) {
    // A slide tick scrolls to the origin as it draws: the rest of its drawing goes there,
    // in the tick's own paint, since a repaint now would wipe the frame.
    if (m_tickPainter) {
        m_tickPainter->translate(dx * m_unitX, dy * m_unitY);
        return;
    }
    viewport()->update();
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Home:
        if (control)
            h->setValue(0);
        v->setValue(0);
        break;
    case Qt::Key_End:
        if (control)
            h->setValue(h->maximum());
        v->setValue(v->maximum());
        break;
    default:
        // The arrows and Page Up / Down step by the bars' single and page steps.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ReportView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    const QPoint offset(horizontalScrollBar()->value() * m_unitX,
                        verticalScrollBar()->value() * m_unitY);
    painter.translate(-offset);
    QtSurface surface(painter, m_font);
    if (m_pending) {
        // Unclipped: the tick may scroll, and its frame is small.
        const std::function<void(ReportSurface&)> draw = std::move(m_pending);
        m_pending = nullptr;
        m_tickPainter = &painter;
        draw(surface);
        m_tickPainter = nullptr;
        return;
    }
    const QRect area = event->rect().translated(offset);
    surface.setClip(area.left(), area.top(), area.left() + area.width(),
                    area.top() + area.height());
    child.Paint(surface);
}
