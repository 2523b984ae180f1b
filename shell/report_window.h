#pragma once
// TNumbersMDIChild: one report window — its display kind, base count, font and
// parameter copies — and the report methods that draw into it, on paper, or into a
// recording. The platform's window hosts it through ReportWindowHost.

#include <cstdint>
#include <functional>
#include <string_view>

#include "shell/log_font.h"
#include "shell/report_params.h"
#include "surface/report_surface.h"

extern uint16_t dspsts;      // display kind of the window being created, then of the report drawing
extern uint16_t ikiuchicnt;  // line counter of the batch page being printed (mode 1)

// What a report window asks of the platform window around it.
class ReportWindowHost {
  public:
    virtual ~ReportWindowHost() = default;
    virtual void setTitle(std::string_view title) = 0;
    // Scroll units in device units and the range in units; the content scrolls by whole units.
    virtual void setScroller(int unitX, int unitY, int rangeX, int rangeY) = 0;
    virtual void scrollTo(int x, int y) = 0;
    // A surface of the client area in the given font, for the drawing at creation.
    virtual void drawOnClient(const LogFont& font,
                              const std::function<void(ReportSurface&)>& draw) = 0;
};

// Report modes.
inline constexpr int kModeCreate = 0;
inline constexpr int kModeBatch = 1;
inline constexpr int kModePaint = 2;
inline constexpr int kModePrint = 3;

class TNumbersMDIChild {
  public:
    explicit TNumbersMDIChild(ReportWindowHost& host);

    // At creation: records dspsts and tkaisu, takes gllogfont, copies the kind's
    // parameters, draws once in mode 0 (which sets the scroller) and sets the title.
    void EvCreate();
    // Every repaint, on a surface already shifted by the scroll position and in this
    // window's font: the copies go back into their globals, then the report draws in mode 2.
    void Paint(ReportSurface& surface);
    // The kind's report method; extent reaches only the reports that page themselves.
    void Draw(ReportSurface& surface, int32_t extent, int mode);

    uint16_t kind = 0;
    uint16_t baseCount = 0;
    LogFont font{};
    ReportParams params;

    // The report methods, one file each.
    void DspNum3ato(ReportSurface& surface, int mode);
    void DspNum4ato(ReportSurface& surface, int mode);
    void DspNumchuysu(ReportSurface& surface, int32_t pageHeight, int mode);

  private:
    // Mode 0: scroll to the origin, units of "第", and the kind's range; a report whose
    // range the table leaves open passes its own.
    void ResetScroller(ReportSurface& surface, int rangeX = 0, int rangeY = 0);
    void DspAutoFortune(ReportSurface& surface, int game, int mode);

    ReportWindowHost& m_host;
};
