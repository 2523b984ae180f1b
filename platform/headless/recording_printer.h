#pragma once
// RecordingPrinter: the printer of the tests. Like the GUI it first draws the job into a
// preview, then, when the test lets the print dialog end with OK, onto a recorded paper
// of a fixed printable size.

#include <cstdint>
#include <string>

#include "host/printer.h"
#include "platform/headless/recording_surface.h"

class RecordingPrinter : public PrinterBackend {
  public:
    void print(std::string_view docName, PageOrientation asked, const PrintJob& job) override {
        ++dialogs;
        orientation = asked;
        previewed = {};
        job(previewed, width, height);
        if (!accept)
            return;
        lastDocName = docName;
        paper = {};
        job(paper, width, height);
        ++printed;
    }

    int32_t width = 640;
    int32_t height = 320;
    bool accept = true; // the print dialog's answer
    int dialogs = 0;    // print commands that reached the printer
    int printed = 0;    // documents printed
    // How the last print command asked for the paper to lie; the recorded pages keep
    // their size whatever it is.
    PageOrientation orientation = PageOrientation::Portrait;
    std::string lastDocName;
    RecordingSurface previewed;
    RecordingSurface paper; // the last document printed, its pages split by page ops
};
