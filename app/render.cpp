#include "app/render.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/png_print.h"
#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/output_files.h"
#include "fortune/fortune.h"
#include "host/printer.h"
#include "platform/headless/headless_mdi.h"
#include "platform/headless/recording_printer.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_text.h"
#include "reports/batch_print.h"
#include "reports/display_kinds.h"
#include "reports/report_params.h"
#include "shell/numbers_window.h"
#include "shell/range_dialog.h"
#include "shell/report_dialogs.h"
#include "surface/msgbox.h"
#include "surface/utf8.h"

using Json = nlohmann::ordered_json;

namespace {

enum class Format { Ops, Png, Pdf };
constexpr std::string_view kFormats[] = {"ops", "png", "pdf"}; // by Format
constexpr std::string_view kBatchFormats[] = {"ops", "pdf"};

struct Request {
    const DisplayKind* kind = nullptr;
    std::optional<std::string> range;                      // the range dialog's field
    std::vector<std::pair<std::string, std::string>> sets; // --set NAME=VALUE, in order
    std::optional<std::string> record;                     // --record P: the chosen draw's position
    Format format = Format::Ops;
    bool print = false; // --print: the ops of the single print, not of the first drawing
    std::string output; // "" for standard output
};

// --format and -o, as a report and the batch take them; false when -o names no file.
bool takeOutput(const Arguments& arguments, Format& format, std::string& output) {
    if (const std::optional<std::string> name = arguments.last("--format"))
        format = Format(std::ranges::find(kFormats, *name) - kFormats);
    for (const std::string& file : arguments.values("-o"))
        if (file.empty())
            return false;
    output = arguments.last("-o").value_or("");
    return true;
}

// The report the command's word and options ask for; nullopt when its kind is no report,
// or it is given an option its kind does not take.
std::optional<Request> requestOf(const Arguments& arguments) {
    Request r;
    int kind = 0;
    const std::string& kindText = arguments.command;
    const char* end = kindText.data() + kindText.size();
    if (std::from_chars(kindText.data(), end, kind).ptr != end)
        return std::nullopt;
    r.kind = displayKind(static_cast<uint16_t>(kind));
    if (!r.kind || !r.kind->built())
        return std::nullopt;
    r.range = arguments.last("--range");
    if (r.range && r.kind->dialog != ReportDialog::Range)
        return std::nullopt;
    for (const std::string& set : arguments.values("--set")) {
        const size_t equals = set.find('=');
        if (equals == std::string::npos)
            return std::nullopt;
        r.sets.emplace_back(set.substr(0, equals), set.substr(equals + 1));
    }
    r.record = arguments.last("--record");
    if (r.record && !(r.kind->copies & kCopySelected))
        return std::nullopt;
    r.print = arguments.has("--print");
    if (!takeOutput(arguments, r.format, r.output))
        return std::nullopt;
    return r;
}

Json rgb(Rgb c) {
    return Json::array({c.r, c.g, c.b});
}

std::string opsText(const std::vector<Op>& ops) {
    std::string out;
    for (const Op& op : ops) {
        Json j;
        if (const auto* t = std::get_if<TextOp>(&op.what))
            j = {{"op", "text"},
                 {"x", t->x},
                 {"y", t->y},
                 {"text", toValidUtf8(t->text)},
                 {"rgb", rgb(t->rgb)}};
        else if (const auto* l = std::get_if<LineOp>(&op.what))
            j = {{"op", "line"},      {"x1", l->x1},
                 {"y1", l->y1},       {"x2", l->x2},
                 {"y2", l->y2},       {"style", l->style == PenStyle::Dot ? "dot" : "solid"},
                 {"rgb", rgb(l->rgb)}};
        else if (const auto* f = std::get_if<FillOp>(&op.what))
            j = {{"op", "fill"},      {"left", f->left},     {"top", f->top},
                 {"right", f->right}, {"bottom", f->bottom}, {"rgb", rgb(f->rgb)}};
        else
            j = {{"op", "page"}};
        out += j.dump() + "\n";
    }
    return out;
}

// Standard output for an empty path.
bool writeOutput(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        return bool(std::cout);
    }
    OutputFiles file;
    return file.add(path, bytes) && file.commit();
}

// Qt's font database needs an application; the renderer never opens a window. Qt's
// own notices (a missing runtime directory, say) would mix with the messages.
std::unique_ptr<QGuiApplication> guiApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << text.toStdString() << '\n';
    });
    static int argc = 1;
    static char name[] = "kazuyomi-report";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// list.png -> list-2.png: the page number goes before the extension.
std::string pagePath(const std::string& output, int page) {
    std::filesystem::path path(output);
    path.replace_filename(path.stem().string() + "-" + std::to_string(page) +
                          path.extension().string());
    return path.string();
}

// Runs a print command of the program with printer in place of the print dialog.
template <class PrintCommand> void printOn(PrinterBackend& printer, PrintCommand command) {
    setPrinterBackend(&printer);
    command();
    setPrinterBackend(nullptr);
}

// The window's single print as PNG pages, the PDF's pages at 96 dpi. Returns the exit
// status.
int renderPng(HeadlessReportWindow& window, const std::string& output) {
    PngPrinter printer;
    printOn(printer, [&window] { window.child.IDMPrint(); });
    const int pages = printer.pages();
    if (output.empty()) {
        if (pages > 1) {
            SubMsgBox(4, 0);
            return 2;
        }
        return writeOutput(output, printer.pagePng(0)) ? 0 : 1;
    }
    // Under the output name itself when the print is one page. The pages are renamed over
    // the files of their names only once all are written.
    OutputFiles files;
    const bool written = printer.putPages([&](int k, const std::string& png) {
        return files.add(pages == 1 ? output : pagePath(output, k + 1), png);
    });
    return written && files.commit() ? 0 : 1;
}

// The printer of the command line: a PDF in memory, the document named as the print
// command names it, on the pages of the window program's print to a PDF file.
class PdfPrinter : public PrinterBackend {
  public:
    void print(std::string_view docName, PageOrientation orientation,
               const PrintJob& job) override {
        QBuffer buffer(&m_bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(toQString(docName));
        printOnPages(writer, orientation, job, PrintProgress::None);
    }
    std::string bytes() const { return m_bytes.toStdString(); }

  private:
    QByteArray m_bytes;
};

// Runs a print command of the program with the PDF printer in place of the print dialog.
template <class PrintCommand> std::string printPdf(PrintCommand command) {
    PdfPrinter printer;
    printOn(printer, command);
    return printer.bytes();
}

// Runs a print command of the program with the recording printer, pages of size page
// where given, in place of the print dialog. Returns the paper's ops.
template <class PrintCommand>
std::vector<Op> recordPrint(PrintCommand command, std::optional<QSize> page = std::nullopt) {
    RecordingPrinter printer;
    if (page) {
        printer.width = page->width();
        printer.height = page->height();
    }
    printOn(printer, command);
    return printer.paper.ops;
}

// The parameter globals as the command leaves them when it creates the window: its
// adjustment before the dialog, an OK of the dialog's fields as they open, its adjustment
// after the dialog, then what the command line gives. False when that is something the
// dialog could never leave.
bool prepareParams(const Request& r) {
    const DisplayKind& kind = *r.kind;
    defaultParams(kind);
    if (r.range) {
        const std::optional<uint16_t> range = parseRange(*r.range);
        if (!range)
            return false;
        numsyuksu = *range;
    }
    for (const auto& [name, value] : r.sets)
        if (!setParamGlobal(name, value, kind.copies))
            return false;
    if (kind.copies & kCopySelected) {
        // The latest draw, as the dialog preselects it.
        unsigned position = tkaisu - 1u;
        if (r.record) {
            const char* end = r.record->data() + r.record->size();
            const auto [ptr, error] = std::from_chars(r.record->data(), end, position);
            if (r.record->empty() || error != std::errc() || ptr != end)
                return false;
        }
        if (position >= tkaisu)
            return false;
        pnuminfoslt = pnuminfotop + position;
    }
    for (ReportDialog d : kind.dialogs())
        if (const ReportDialogRow* dialog = reportDialog(d); dialog && !dialog->valid())
            return false;
    return true;
}

// A screen of the batch: KIND[:NAME=VALUE[,NAME=VALUE…]][@BASE]; the name record gives
// the chosen draw's position, as --record does.
struct BatchScreen {
    Request request;
    std::optional<uint16_t> base;
};

std::optional<BatchScreen> parseScreen(std::string text) {
    BatchScreen screen;
    if (const size_t at = text.rfind('@'); at != std::string::npos) {
        unsigned base = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, error] = std::from_chars(text.data() + at + 1, end, base);
        if (at + 1 == text.size() || error != std::errc() || ptr != end || base == 0 ||
            base > chgtkaisu)
            return std::nullopt;
        screen.base = static_cast<uint16_t>(base);
        text.resize(at);
    }
    const size_t colon = text.find(':');
    std::vector<std::string> args;
    if (colon != std::string::npos) {
        std::string_view sets(text.data() + colon + 1, text.size() - colon - 1);
        while (true) {
            const std::string_view set = sets.substr(0, sets.find(','));
            const size_t equals = set.find('=');
            if (equals == std::string_view::npos)
                return std::nullopt;
            const bool record = set.substr(0, equals) == "record";
            args.emplace_back(record ? "--record" : "--set");
            args.emplace_back(record ? set.substr(equals + 1) : set);
            if (set.size() == sets.size())
                break;
            sets.remove_prefix(set.size() + 1);
        }
        text.resize(colon);
    }
    const std::optional<Arguments> arguments = parseArguments(kReportCommand, text, args);
    std::optional<Request> request = arguments ? requestOf(*arguments) : std::nullopt;
    if (!request)
        return std::nullopt;
    screen.request = std::move(*request);
    return screen;
}

// The draws up to base in use, with their tables; false when they did not load.
bool useBase(uint16_t base) {
    if (tkaisu == base)
        return true;
    if (SubRedfil(base) != 1)
        return false;
    InitTblMak();
    return true;
}

int runBatch(const Arguments& arguments) {
    Format format = Format::Ops;
    std::string output;
    if (!takeOutput(arguments, format, output)) {
        SubMsgBox(4, 0);
        return 2;
    }
    const std::vector<std::string>& screens = arguments.operands;
    if (screens.size() > kBatchSlots) {
        SubMsgBox(12, 0);
        return 2;
    }
    std::unique_ptr<QGuiApplication> app;
    if (format == Format::Pdf)
        app = guiApplication();
    if (InitRtn() != 1)
        return 1;
    InitTblMak();
    const uint16_t inUse = tkaisu;
    gllogfont = kSystemReportFont;
    // Each screen as its window would be opened at its base and collected.
    for (const std::string& text : screens) {
        const std::optional<BatchScreen> screen = parseScreen(text);
        if (!screen) {
            SubMsgBox(4, 0);
            return 2;
        }
        if (!useBase(screen->base.value_or(inUse)))
            return 1;
        if (!prepareParams(screen->request)) {
            SubMsgBox(4, 0);
            return 2;
        }
        dspsts = screen->request.kind->kind;
        HeadlessReportWindow window;
        window.child.EvCreate();
        collectScreen(window.child);
    }
    if (!useBase(inUse))
        return 1;
    // The batch page takes no extent: its size is the recording printer's own.
    const std::string bytes =
        format == Format::Pdf ? printPdf(printBatch) : opsText(recordPrint(printBatch));
    return writeOutput(output, bytes) ? 0 : 1;
}

int runRender(const Arguments& arguments) {
    std::optional<Request> request = requestOf(arguments);
    if (!request) {
        SubMsgBox(4, 0);
        return 2;
    }
    std::unique_ptr<QGuiApplication> app;
    if (request->format != Format::Ops)
        app = guiApplication();
    if (InitRtn() != 1)
        return 1;
    InitTblMak();
    if (!prepareParams(*request)) {
        SubMsgBox(4, 0);
        return 2;
    }

    gllogfont = kSystemReportFont;
    dspsts = request->kind->kind;
    HeadlessReportWindow window;
    window.child.EvCreate();

    if (request->format == Format::Png)
        return renderPng(window, request->output);
    std::string bytes;
    if (request->format == Format::Pdf) {
        bytes = printPdf([&window] { window.child.IDMPrint(); });
    } else if (request->print) {
        bytes = opsText(recordPrint([&window] { window.child.IDMPrint(); },
                                    a4At96Dpi(pageOrientation(window.child.kind))));
    } else {
        bytes = opsText(window.created.ops);
    }
    return writeOutput(request->output, bytes) ? 0 : 1;
}

constexpr OptionRow kOutputOption{
    "-o", "", "FILE", {}, Repeat::LastHolds, "the output file; standard output without it"};

constexpr OptionRow kReportOptions[] = {
    kRangeOption,
    {"--record", "", "N", {}, Repeat::Once, "the chosen draw, counted from 0"},
    {"--set", "", "NAME=VALUE", {}, Repeat::Every, "a setting as a dialog would leave it"},
    {"--format", "", "FORMAT", kFormats, Repeat::LastHolds,
     "ops (JSON lines, the default), png or pdf"},
    {"--print",
     "",
     "",
     {},
     Repeat::Once,
     "ops of the single print on A4 at 96 dpi, with its page breaks"},
    kOutputOption,
};

constexpr OptionRow kBatchOptions[] = {
    {"--format", "", "FORMAT", kBatchFormats, Repeat::LastHolds, "ops (the default) or pdf"},
    kOutputOption,
};

} // namespace

const Subcommand kReportCommand{"KIND", "", kReportOptions, "a report by its display kind number",
                                runRender};
const Subcommand kBatchCommand{
    "batch", "SCREEN...", kBatchOptions,
    "several reports on one page, SCREEN being KIND[:NAME=VALUE,...][@L]", runBatch};
