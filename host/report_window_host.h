#pragma once
// The seam between a report window (TNumbersMDIChild) and the platform window that holds
// it: the title, the scroller and a surface of the client area.

#include <functional>
#include <string_view>

#include "host/log_font.h"

class ReportSurface;

class ReportWindowHost {
  public:
    virtual ~ReportWindowHost() = default;
    virtual void setTitle(std::string_view title) = 0;
    // Scroll units in device units and the range in units: as many as the report reaches
    // across (down), so that scrolled fully the view shows its last column (line) at the
    // right (bottom) edge. A bar shows only along an axis where the report goes on beyond
    // the view.
    virtual void setScroller(int unitX, int unitY, int rangeX, int rangeY) = 0;
    virtual void scrollTo(int x, int y) = 0;
    // A surface of the client area in the given font, for the drawing at creation.
    virtual void drawOnClient(const LogFont& font,
                              const std::function<void(ReportSurface&)>& draw) = 0;
    // The window's timer: each period the host calls TNumbersMDIChild::EvTimer until the
    // timer is stopped or the window is gone.
    virtual void startTimer(int id, int periodMs) = 0;
    virtual void stopTimer(int id) = 0;
    // A drawing outside a paint (the slide tick), seen at once, in the window's font and
    // at the scroll position.
    virtual void drawNow(const std::function<void(ReportSurface&)>& draw) = 0;
};
