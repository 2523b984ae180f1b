// kazuyomi-screenshot: the pictures of the program for its package metadata, made from
// the program's own frame and reports on the draws in the current directory. Offscreen,
// so it runs in a build without a display:
//   QT_QPA_PLATFORM=offscreen kazuyomi-screenshot OUTDIR
// writes OUTDIR/reports.png and OUTDIR/graph.png.

#include <QDir>
#include <QMdiSubWindow>

#include <cstdio>
#include <vector>

#include "host/dialog.h"
#include "platform/headless/headless_mdi.h"
#include "platform/qt/qt_main_frame.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "shell/numbers_window.h"

namespace {

// A range dialog takes the latest draws a picture shows; any other dialog is not opened
// by the shots below.
constexpr const char* kShotRange = "60";

struct Shot {
    const char* file;
    std::vector<uint16_t> commands; // run in order on a frame with no report windows
    bool maximised;                 // the last report window fills the client
};

const Shot kShots[] = {
    {"reports.png", {IDM_NUM3ATO, IDM_NUMCHUYSU, IDM_URAJIX31, CM_TILECHILDREN}, false},
    {"graph.png", {IDM_NUMGRP3}, true},
};

constexpr QSize kFrameSize{1280, 800};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: kazuyomi-screenshot OUTDIR\n", stderr);
        return 2;
    }
    TNumbers app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "kazuyomi-screenshot: cannot make %s\n", argv[1]);
        return 1;
    }
    ScriptedDialogHost dialogs;
    dialogs.script = [](TDialog& dialog, ScriptedDialogHost& host) {
        host.texts[IDC_DLG4_RANGE] = kShotRange;
        dialog.command(IDC_DLG4_OK);
    };
    auto* client = new MdiClient;
    NumbersWindow window(*client, dialogs);
    NumbersFrame frame(window, client);
    frame.resize(kFrameSize);
    frame.show();
    window.EvCreate();
    window.SetupWindow();
    for (const Shot& shot : kShots) {
        window.command(CM_CLOSECHILDREN);
        for (uint16_t id : shot.commands)
            window.command(id);
        if (shot.maximised && client->activeSubWindow())
            client->activeSubWindow()->showMaximized();
        QApplication::processEvents();
        const QString path = out.filePath(QString::fromLatin1(shot.file));
        if (!frame.grab().save(path)) {
            std::fprintf(stderr, "kazuyomi-screenshot: cannot write %s\n",
                         path.toLocal8Bit().constData());
            return 1;
        }
    }
    window.command(CM_CLOSECHILDREN);
    return 0;
}
