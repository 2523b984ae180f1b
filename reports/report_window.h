#pragma once
// The reports folder: the report window model and every report drawn in it. The model
// is TNumbersMDIChild — a window's display kind, base count, font and parameter copies,
// the calling protocol of its report method, and single printing — with the
// display-kind table, the parameter globals and the layout helper every report draws
// by. The report methods are defined one file each, in a folder per menu: reports/fortune/
// for 占う, and reports/past1/, reports/past2/ and reports/past3/ for the reports of
// 過去の情報１, ２ and ３.
// A method's file is its name without Dsp (or draw), in snake case: a word at each
// capital and after a leading Num with its game digit (DspNumchuich: num_chuich.cpp,
// DspNum3ato: num3_ato.cpp, drawMoneySimulation: money_simulation.cpp). A dialog's file
// is its class's name in snake case (num_you_sel_dlg.h); other files are named for what
// they hold.
// The platform window around a report is known only through ReportWindowHost.
//
// TNumbersMDIChild: one report window and the report methods that draw into it, on the
// screen, on paper, or into a recording.

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/tickets.h"
#include "fortune/backtest.h"
#include "host/log_font.h"
#include "host/report_window_host.h"
#include "reports/report_params.h"
#include "surface/report_surface.h"

extern uint16_t dspsts;     // display kind of the window being created, then of the report drawing
extern uint16_t ikiuchicnt; // line counter of the batch page being printed (mode 1)
extern LogFont gllogfont;   // the report font description the windows are made with

// Report modes.
inline constexpr int kModeCreate = 0;
inline constexpr int kModeBatch = 1;
inline constexpr int kModePaint = 2;
inline constexpr int kModePrint = 3;
inline constexpr int kModeSlideTick = 99;

// The name of every printed document.
inline constexpr std::string_view kPrintDocName = "カズヨミ";

// The slide window's timer: its id and period.
inline constexpr int kSlideTimerId = 199;
inline constexpr int kSlideTimerMs = 1000;

class TNumbersMDIChild {
  public:
    explicit TNumbersMDIChild(ReportWindowHost& host);
    // A slide whose timer still runs stops it.
    ~TNumbersMDIChild();
    TNumbersMDIChild(const TNumbersMDIChild&) = delete;
    TNumbersMDIChild& operator=(const TNumbersMDIChild&) = delete;

    // At creation: records dspsts and tkaisu, takes gllogfont, copies the kind's
    // parameters, draws once in mode 0 (which sets the scroller) and sets the title.
    void EvCreate();
    // Every repaint, on a surface already shifted by the scroll position and in this
    // window's font: the copies go back into their globals, then the report draws in mode 2.
    void Paint(ReportSurface& surface);
    // A single print on a page of the given printable size: the copies go back into their
    // globals, then the report draws in mode 3; the reports that page themselves get the
    // page's height (the lists) or width (one column per draw) as their extent.
    void printSingle(ReportSurface& page, int32_t pageWidth, int32_t pageHeight);
    // 印刷: the print dialog, then a single print on the printer's pages under the wait
    // cursor. Nothing is printed when the dialog is cancelled.
    void IDMPrint();
    // 一気印刷: collects this screen into the batch buffer (message 10 for the first,
    // message 11 after), or with it prints the buffer (Yes, or message 12 at the fourth).
    // Cancel empties the buffer. Nothing while dspsts is 0.
    void IDMIkiprint();
    // The enablers: false while there is no valid draw data.
    bool CeIDMPrint() const;
    bool CeIDMIkiprint() const;
    // A tick of the slide timer: 25 blank rows over the report, then the next frame in
    // mode 99.
    void EvTimer();
    // The kind's report method, with dspsts set to the kind; extent reaches only the
    // reports that page themselves.
    void draw(ReportSurface& surface, int32_t extent, int mode);

    // The scroller: the view back at its origin; units in device units, range in units.
    void scrollToOrigin();
    void setScroller(int unitX, int unitY, int rangeX, int rangeY);

    uint16_t kind = 0;
    uint16_t baseCount = 0;
    LogFont font{};
    ReportParams params;
    // The slide (kind 27): the draw of the next frame, the range limit, and 1 while the
    // timer runs. The window's range is params.numsyuksu, which the slide grows.
    uint16_t sldkakkai = 0;
    uint16_t sldselmax = 0;
    int16_t sldtimerf = 0;
    // The money simulation (kinds 37 and 38): its figures, computed at creation; a batch
    // screen, which has no creation, computes its own when it draws.
    std::unique_ptr<const Backtest> backtest;
    // The player's tickets (kind 53), read from NUMBERS.TKT at creation, as backtest.
    std::unique_ptr<const TicketList> ticketList;

    // The report methods, one file each.
    void DspNum3ato(ReportSurface& surface, int mode);
    void DspNum4ato(ReportSurface& surface, int mode);
    void DspNumchuysu(ReportSurface& surface, int32_t pageHeight, int mode);
    void DspNumave(ReportSurface& surface, int mode);
    void DspNumkit(ReportSurface& surface, int mode);
    void DspNumminkin(ReportSurface& surface, int mode);
    void DspNumKakInf(ReportSurface& surface, int mode);
    void DspNumchuich(ReportSurface& surface, int32_t pageHeight, int mode);
    void DspNumYouSel(ReportSurface& surface, int32_t pageHeight, int mode);
    void DspNummintou(ReportSurface& surface, int mode);
    void DspNumtkizen3(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspNumtkizen4(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspNumtkidou3(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspNumtkidou4(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspNumgrp3(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspNumgrp4(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspKisuSyu3(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspKisuSyu4(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspNum3mnu(ReportSurface& surface, int mode);
    void DspNum4mnu(ReportSurface& surface, int mode);
    void DspUraJix31(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspUraJix32(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspUraJix33(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspUraJix41(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspUraJix42(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspUraJix43(ReportSurface& surface, int32_t pageWidth, int mode);
    void DspNumSyuKsu(ReportSurface& surface, int mode);
    void DspSyustiket3(ReportSurface& surface, int mode);
    void DspSyustiket4(ReportSurface& surface, int mode);
    void DspSyunxtket3(ReportSurface& surface, int mode);
    void DspSyunxtket4(ReportSurface& surface, int mode);
    void DspTaketsyu3(ReportSurface& surface, int mode);
    void DspTaketsyu4(ReportSurface& surface, int mode);
    void Dsp1Otoshi(ReportSurface& surface, int mode);
    void DspNumsyusyu(ReportSurface& surface, int mode);
    void DspNumsyustigra(ReportSurface& surface, int mode);
    void drawMoneySimulation(ReportSurface& surface, int32_t pageWidth, int mode);
    void drawDigitDraws(ReportSurface& surface, int mode);
    void drawBlanks(ReportSurface& surface, int mode);
    void drawTransitions(ReportSurface& surface, int mode);
    void drawSums(ReportSurface& surface, int mode);
    void drawPairs(ReportSurface& surface, int mode);
    void drawRankings(ReportSurface& surface, int mode);
    void drawNotDrawn(ReportSurface& surface, int mode);
    void drawTickets(ReportSurface& surface, int32_t pageWidth, int mode);

    // Stops the slide timer (the report does at its last frame).
    void stopSlideTimer();

  private:
    ReportWindowHost& m_host;
};
