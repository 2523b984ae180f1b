/*
 * Shows help pages from a folder of local HTML files. A topic keyword goes through helpPage to a
 * page name, which HelpWindow looks up in its folder and loads into the browser, or replaces with
 * a notice when the file is missing.
 */
#include "platform/qt/qt_help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_text.h"
#include "shell/help_topics.h"

QString defaultHelpFolder() {
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString besides = bin.filePath(QStringLiteral("help"));
    if (QFileInfo(besides).isDir())
        return besides;
    // From /usr/bin this gives /usr/share/kazuyomi/help. Its existence is not checked here;
    // showPage reports a missing page.
    return QDir::cleanPath(bin.filePath(QStringLiteral("../share/kazuyomi/help")));
}

HelpWindow::HelpWindow(const QString& folder)
    : m_folder(folder), m_browser(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("カズヨミ ヘルプ"));
    setWindowIcon(appIcon());
    setCentralWidget(m_browser);
    m_browser->setSearchPaths({folder});
    QToolBar* bar = addToolBar(QStringLiteral("移動"));
    bar->setMovable(false);
    QAction* back = bar->addAction(QStringLiteral("戻る"), m_browser, &QTextBrowser::backward);
    QAction* forward = bar->addAction(QStringLiteral("進む"), m_browser, &QTextBrowser::forward);
    bar->addAction(QStringLiteral("目次"), this, [this] { showPage(kHelpContents); });
    // There is no history yet; the browser's signals below enable the two as pages are visited.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    resize(720, 640);
}

void HelpWindow::showPage(std::string_view page) {
    const QString path = QDir(m_folder).filePath(toQString(page));
    if (!QFileInfo(path).isFile()) {
        // The path is escaped because a folder name may hold & or <, which would be read as HTML.
        m_browser->setHtml(QStringLiteral("<h2>ヘルプが見つかりません</h2><p>ヘルプのページ %1 "
                                          "がありません。カズヨミを入れ直してください。</p>")
                               .arg(path.toHtmlEscaped()));
        return;
    }
    m_browser->setSource(QUrl::fromLocalFile(path));
}

QtHelpViewer::QtHelpViewer(QString folder) : m_folder(std::move(folder)) {}

QtHelpViewer::~QtHelpViewer() = default;

void QtHelpViewer::showTopic(std::string_view keyword) {
    // Made at the first topic and kept: closing only hides it, so a later topic reuses it with its
    // history.
    if (!m_window)
        m_window = std::make_unique<HelpWindow>(m_folder);
    m_window->showPage(helpPage(keyword));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
