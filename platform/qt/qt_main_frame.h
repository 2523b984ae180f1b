#pragma once
// The platform/qt folder: the host interfaces on Qt 6 — the application, main frame and
// MDI client, report views, dialogs built from their templates, message boxes, the
// wait cursor, fonts and the QPainter surface for screen, image and PDF.
//
// The application and its main window: the MDI client that holds the report windows,
// and the frame around it with the menu of MENU_1.

#include <QApplication>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QTranslator>

#include <memory>

#include "host/mdi_host.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_downloader.h"
#include "platform/qt/qt_file_chooser.h"
#include "platform/qt/qt_help.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_wait_cursor.h"

class NumbersWindow;
class QMenu;

extern QMainWindow* mdiframe; // the main frame; null while there is none

// The program's icon (resources/icon.svg).
QIcon appIcon();

// The MDI client window. It exists before the frame, so that NumbersWindow can load
// the draws before any window shows.
class MdiClient : public QMdiArea, public MdiHost {
  public:
    void createChild() override;
    TNumbersMDIChild* activeChild() override;
    void closeChildren() override;
    void cascadeChildren() override;
    void tileChildren() override;
    void arrangeIcons() override;
    void closeFrame() override;
};

class NumbersFrame : public QMainWindow {
  public:
    // Caption, icon and menu; client becomes the central widget, owned by the frame.
    NumbersFrame(NumbersWindow& window, MdiClient* client);
    ~NumbersFrame() override;

    // Maximised; where no window manager maximises it, as large as the screen's
    // available area all the same.
    void showMaximizedOnScreen();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenu();
    // Runs the enabler of every command in the menu that is about to open.
    void enableItems(QMenu* menu);
    // Lists the report windows below the menu's commands, numbered, the active one
    // checked; choosing one activates it. The entries of its last opening go first.
    void listWindows(QMenu* menu);

    NumbersWindow& m_window;
    MdiClient* m_client;
    QList<QAction*> m_windowEntries; // the separator and the entries listWindows added
};

class TNumbers : public QApplication {
  public:
    // Loads Qt's own Japanese translation, whatever the desktop's locale.
    TNumbers(int& argc, char** argv);
    ~TNumbers() override;

    // The client and its data first (message boxes without an owner), then the frame,
    // shown maximised, then the client's creation and set-up.
    void InitMainWindow();

    // Installed by main; the frame becomes their owner.
    QtMessageBox messages;
    QtFileChooser fileChooser;
    QtWaitCursor waitCursor;
    QtFontChooser fontChooser;
    QtHelpViewer help;
    QtProcessStarter processes;
    QtPrinter printer;
    QtSettings settings;
    QtFetchProgressDialog fetchProgress;
    QtDownloader downloader{&fetchProgress};

  private:
    QTranslator m_qtTranslator;
    QtDialogHost m_dialogs;
    std::unique_ptr<NumbersWindow> m_window;
    std::unique_ptr<NumbersFrame> m_frame;
};
