// kazuyomi: the window program. It works in the current directory, like the report
// renderer, and takes no options.

#include "platform/qt/qt_main_frame.h"

int main(int argc, char** argv) {
    TNumbers app(argc, argv);
    setMessageBoxBackend(&app.messages);
    setWaitCursorBackend(&app.waitCursor);
    setFileChooser(&app.fileChooser);
    app.InitMainWindow();
    const int status = app.exec();
    setMessageBoxBackend(nullptr);
    setWaitCursorBackend(nullptr);
    setFileChooser(nullptr);
    return status;
}
