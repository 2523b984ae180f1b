#pragma once
// The program's help window: the HTML pages of the help folder in a QTextBrowser, with
// back, forward and the contents page. It is a window of its own beside the main frame.

#include <QMainWindow>
#include <QString>

#include <memory>
#include <string_view>

#include "host/help_viewer.h"

class QTextBrowser;

// The help folder: "help" beside the executable (the build tree), else the installed
// share/kazuyomi/help beside its bin folder.
QString defaultHelpFolder();

class HelpWindow : public QMainWindow {
  public:
    explicit HelpWindow(const QString& folder);
    // Shows the page of the folder, or says which page is missing.
    void showPage(std::string_view page);
    QTextBrowser* browser() const { return m_browser; }

  private:
    QString m_folder;
    QTextBrowser* m_browser;
};

class QtHelpViewer : public HelpViewer {
  public:
    explicit QtHelpViewer(QString folder = defaultHelpFolder());
    ~QtHelpViewer() override;
    // Opens the window on the keyword's page, and raises it.
    void showTopic(std::string_view keyword) override;
    // The window once a topic has been asked for.
    HelpWindow* window() const { return m_window.get(); }

  private:
    QString m_folder;
    std::unique_ptr<HelpWindow> m_window;
};
