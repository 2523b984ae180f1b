#include "app/png_print.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_surface.h"

namespace {

// The operations of a print, measured in the font metrics of its paper.
class PaperRecording : public RecordingSurface {
  public:
    explicit PaperRecording(const QFontMetrics& metrics) : m_metrics(metrics) {}
    TextExtent textExtent(std::string_view text) override { return textExtentIn(m_metrics, text); }

  private:
    const QFontMetrics m_metrics;
};

int dotsPerMeter(int dotsPerInch) {
    return qRound(dotsPerInch / 0.0254);
}

} // namespace

QSize a4At96Dpi(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QSize(1123, 794) : QSize(794, 1123);
}

void PngPrinter::print(std::string_view, PageOrientation orientation, const PrintJob& job) {
    // The PDF's paper, only measured: nothing is written to it.
    QBuffer unused;
    QPdfWriter paper(&unused);
    setPrintPage(paper, orientation);
    m_orientation = orientation;
    m_resolution = paper.resolution();
    m_printable = paper.pageLayout().paintRectPixels(m_resolution);
    // The font a printer page draws in, at the paper's resolution.
    PaperRecording recording(QFontMetrics(defaultReportFont(), &paper));
    job(recording, paper.width(), paper.height());

    m_pages.assign(1, {});
    for (Op& op : recording.ops) {
        if (std::holds_alternative<PageOp>(op.what))
            m_pages.emplace_back();
        else
            m_pages.back().push_back(std::move(op));
    }
}

std::string PngPrinter::pagePng(int k) const {
    QImage image(a4At96Dpi(m_orientation), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // Drawn in the paper's dots and font, scaled to the image: the font is chosen at
        // the image's resolution, which is the paper's while it is drawn.
        image.setDotsPerMeterX(dotsPerMeter(m_resolution));
        image.setDotsPerMeterY(dotsPerMeter(m_resolution));
        QPainter painter(&image);
        const qreal scale = 96.0 / m_resolution;
        painter.scale(scale, scale);
        painter.translate(m_printable.topLeft());
        QtSurface page(painter, defaultReportFont());
        replayOps(m_pages[static_cast<size_t>(k)], page);
    }
    image.setDotsPerMeterX(dotsPerMeter(96));
    image.setDotsPerMeterY(dotsPerMeter(96));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

bool PngPrinter::putPages(const std::function<bool(int k, const std::string& png)>& put) const {
    std::atomic<int> next = 0;
    std::atomic<bool> ok = true;
    const auto work = [&] {
        for (int k = next++; k < pages() && ok; k = next++)
            if (!put(k, pagePng(k)))
                ok = false;
    };
    // The cores the process may run on; this thread is one of the workers.
    const int workers = std::clamp(QThread::idealThreadCount(), 1, pages());
    {
        std::vector<std::jthread> others;
        for (int i = 1; i < workers; ++i)
            others.emplace_back(work);
        work();
    }
    return ok;
}
