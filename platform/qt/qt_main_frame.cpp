#include "platform/qt/qt_main_frame.h"

#include <QCloseEvent>
#include <QLibraryInfo>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QWindow>

#include <algorithm>
#include <array>

#include "platform/qt/qt_report_view.h"
#include "platform/qt/qt_text.h"
#include "resources/menu.h"
#include "shell/numbers_window.h"

QMainWindow* mdiframe = nullptr;

namespace {

constexpr int kMenuLevels = 8;

// The menu builder assumes this shape: the bar holds popups only, and an item is at
// most one level below the popup before it.
constexpr bool menuIsWellFormed() {
    int open = 0; // depth of the items the last popup opened
    for (const MenuItem& item : kMenu1) {
        if (item.depth == 0 ? !item.popup : item.depth > open || item.depth >= kMenuLevels)
            return false;
        open = item.popup ? item.depth + 1 : item.depth;
    }
    return true;
}
static_assert(menuIsWellFormed());

// Shrinks window where it reaches past area, so that its resize corner stays where the
// user can take it; one that cannot shrink enough moves back in.
void keepInside(QMdiSubWindow* window, const QRect& area) {
    const QSize room(area.right() - window->x() + 1, area.bottom() - window->y() + 1);
    QRect geometry(window->pos(),
                   window->size().boundedTo(room).expandedTo(window->minimumSizeHint()));
    geometry.moveRight(std::min(geometry.right(), area.right()));
    geometry.moveBottom(std::min(geometry.bottom(), area.bottom()));
    // The title bar before the corner, where the area is smaller than the least window.
    geometry.moveLeft(std::max(geometry.left(), area.left()));
    geometry.moveTop(std::max(geometry.top(), area.top()));
    window->setGeometry(geometry);
}

} // namespace

QIcon appIcon() {
    // The application's copy where there is one: a new QIcon renders its pixmaps anew, and
    // the pixmap cache would keep those of every window ever opened.
    const QIcon icon = QGuiApplication::windowIcon();
    return icon.isNull() ? QIcon(QStringLiteral(":/resources/icon.svg")) : icon;
}

void MdiClient::createChild() {
    auto* view = new ReportView;
    // Created first, so that the new window is sized to its report and placed for that size.
    view->child.EvCreate();
    QMdiSubWindow* window = addSubWindow(view);
    window->setWindowIcon(appIcon());
    window->show();
}

TNumbersMDIChild* MdiClient::activeChild() {
    // The current window stays current while a dialog or message box has the focus.
    QMdiSubWindow* window = currentSubWindow();
    auto* view = window ? dynamic_cast<ReportView*>(window->widget()) : nullptr;
    return view ? &view->child : nullptr;
}

void MdiClient::closeChildren() {
    closeAllSubWindows();
}

void MdiClient::cascadeChildren() {
    // Qt gives every window its size hint, which may reach past the client.
    cascadeSubWindows();
    for (QMdiSubWindow* window : subWindowList())
        if (window->isVisible() && !window->isMinimized() && !window->isMaximized())
            keepInside(window, viewport()->rect());
}

void MdiClient::tileChildren() {
    tileSubWindows();
}

void MdiClient::arrangeIcons() {
    // Left to right along the bottom edge, a row higher when a row is full.
    const QSize area = viewport()->size();
    int x = 0;
    int bottom = area.height();
    int rowHeight = 0;
    for (QMdiSubWindow* window : subWindowList()) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        window->move(x, bottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

void MdiClient::closeFrame() {
    window()->close();
}

NumbersFrame::NumbersFrame(NumbersWindow& window, MdiClient* client)
    : m_window(window), m_client(client) {
    setWindowTitle(QStringLiteral("カズヨミ"));
    setWindowIcon(appIcon());
    buildMenu();
    setCentralWidget(client);
    mdiframe = this;
}

NumbersFrame::~NumbersFrame() {
    if (mdiframe == this)
        mdiframe = nullptr;
}

void NumbersFrame::showMaximizedOnScreen() {
    // The platform's window first, for the frame it knows of (none on a bare X server).
    create();
    setGeometry(screen()->availableGeometry() - windowHandle()->frameMargins());
    showMaximized();
}

void NumbersFrame::buildMenu() {
    // popups[d]: the popup that holds the items of depth d + 1.
    std::array<QMenu*, kMenuLevels> popups{};
    for (const MenuItem& item : kMenu1) {
        const QString text = toQString(item.text);
        if (item.popup) {
            QMenu* menu =
                item.depth == 0 ? menuBar()->addMenu(text) : popups[item.depth - 1]->addMenu(text);
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { enableItems(menu); });
            if (item.windowList)
                connect(menu, &QMenu::aboutToShow, this, [this, menu] { listWindows(menu); });
            popups[item.depth] = menu;
        } else if (text.isEmpty()) {
            popups[item.depth - 1]->addSeparator();
        } else {
            QAction* action = popups[item.depth - 1]->addAction(text);
            const uint16_t id = item.id;
            action->setData(id);
            connect(action, &QAction::triggered, this, [this, id] { m_window.command(id); });
        }
    }
}

void NumbersFrame::enableItems(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        // Separators and popups carry no command id.
        if (!action->data().isValid())
            continue;
        TCommandEnabler ce{static_cast<uint16_t>(action->data().toUInt())};
        m_window.commandEnable(ce);
        action->setEnabled(ce.enabled);
    }
}

void NumbersFrame::listWindows(QMenu* menu) {
    qDeleteAll(m_windowEntries);
    m_windowEntries.clear();
    const QList<QMdiSubWindow*> windows = m_client->subWindowList();
    if (windows.isEmpty())
        return;
    m_windowEntries << menu->addSeparator();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* const window = windows[i];
        // Only the first nine get a digit to press.
        const QString title = window->windowTitle().replace('&', QLatin1String("&&"));
        QAction* entry = menu->addAction(
            (i < 9 ? QStringLiteral("&%1 %2") : QStringLiteral("%1 %2")).arg(i + 1).arg(title));
        // Only the active one has a check mark, as in other MDI programs' window lists.
        const bool active = window == m_client->currentSubWindow();
        entry->setCheckable(active);
        entry->setChecked(active);
        connect(entry, &QAction::triggered, m_client, [client = m_client, w = QPointer(window)] {
            if (!w)
                return;
            // A window chosen from the list comes back from its icon.
            if (w->isMinimized())
                w->showNormal();
            client->setActiveSubWindow(w);
        });
        m_windowEntries << entry;
    }
}

void NumbersFrame::closeEvent(QCloseEvent* event) {
    if (m_window.CanClose())
        event->accept();
    else
        event->ignore();
}

TNumbers::TNumbers(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(appIcon());
    // The program speaks Japanese whatever the desktop's locale, and so do Qt's own texts.
    if (m_qtTranslator.load(QStringLiteral("qtbase_ja"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTranslator);
}

TNumbers::~TNumbers() = default;

void TNumbers::InitMainWindow() {
    auto* client = new MdiClient;
    m_window = std::make_unique<NumbersWindow>(*client, m_dialogs);
    m_frame = std::make_unique<NumbersFrame>(*m_window, client);
    messages.setOwner(m_frame.get());
    printer.setOwner(m_frame.get());
    m_dialogs.setOwner(m_frame.get());
    fontChooser.setOwner(m_frame.get());
    fetchProgress.setOwner(m_frame.get());
    m_frame->showMaximizedOnScreen();
    m_window->EvCreate();
    m_window->SetupWindow();
}
