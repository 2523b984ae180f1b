/*
 * Runs the report font dialog, finds and starts the desktop's browser, and stores settings, all
 * through Qt. The font chooser turns the record into a QFont, lets the dialog work on it and
 * writes the record back only after OK. Inside the dialog the family list refills the style list,
 * and a change in any list ends in showSample, which also decides whether OK is enabled. The
 * browser lookup first asks a helper program for the name of an entry file, then reads the command
 * from that file.
 */
#include "platform/qt/qt_desktop.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"
#include "resources/shell_texts.h"

namespace {

// Makes the line of list that reads text current, else its first line.
void selectText(QListWidget& list, const QString& text) {
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    // In an empty list item(0) is null, which leaves no current line.
    list.setCurrentItem(found.isEmpty() ? list.item(0) : found.first());
}

// The dialog of QtFontChooser: lists of the report faces, their styles and the sizes, and
// the sample in the font of their current lines.
class ReportFontDialog : public QDialog {
  public:
    ReportFontDialog(const QFont& initial, QWidget* parent) : QDialog(parent) {
        setWindowTitle(toQString(kFontDialogTitle));
        setFont(dialogFont(font()));
        m_families->setObjectName(QStringLiteral("families"));
        m_styles->setObjectName(QStringLiteral("styles"));
        m_sizes->setObjectName(QStringLiteral("sizes"));
        m_sample->setObjectName(QStringLiteral("sample"));
        m_families->addItems(reportFontFamilies());
        for (int points = int(kMinFontPoints); points <= int(kMaxFontPoints); ++points)
            m_sizes->addItem(QString::number(points));
        m_sample->setAlignment(Qt::AlignCenter);
        // Room for the largest size, so that the dialog keeps its size.
        QFont largest = font();
        largest.setPointSizeF(kMaxFontPoints);
        // Two line heights of the largest font, fixed here because showSample changes the label's
        // font with every choice.
        m_sample->setFixedHeight(QFontMetrics(largest).height() * 2);

        auto* grid = new QGridLayout(this);
        const auto column = [&](int at, std::string_view label, QListWidget* list) {
            auto* title = new QLabel(toQString(label), this);
            title->setBuddy(list);
            grid->addWidget(title, 0, at);
            grid->addWidget(list, 1, at);
        };
        column(0, kFontFamilyLabel, m_families);
        column(1, kFontStyleLabel, m_styles);
        column(2, kFontSizeLabel, m_sizes);
        // Spare width is shared 4:2:1 between families, styles and sizes.
        grid->setColumnStretch(0, 4);
        grid->setColumnStretch(1, 2);
        grid->setColumnStretch(2, 1);
        auto* sampleBox = new QGroupBox(toQString(kFontSampleLabel), this);
        (new QVBoxLayout(sampleBox))->addWidget(m_sample);
        grid->addWidget(sampleBox, 2, 0, 1, 3);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        grid->addWidget(buttons, 3, 0, 1, 3);
        // Kept for showSample, which must find it set as soon as the lists are connected.
        m_ok = buttons->button(QDialogButtonBox::Ok);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        // Connected only now that families and sizes are filled and m_ok is set; the selections
        // below then run these handlers.
        connect(m_families, &QListWidget::currentTextChanged, this, [this] { listStyles(); });
        connect(m_styles, &QListWidget::currentTextChanged, this, [this] { showSample(); });
        connect(m_sizes, &QListWidget::currentTextChanged, this, [this] { showSample(); });
        const QFontInfo info(initial);
        // Must be set before a family is selected, because listStyles looks for this style in the
        // new list.
        m_style = QFontDatabase::styleString(initial);
        // The size list holds whole points only, so 10.5 selects 11 and 30 is clamped to 20.
        selectText(*m_sizes, QString::number(std::clamp(int(std::lround(info.pointSizeF())),
                                                        int(kMinFontPoints), int(kMaxFontPoints))));
        selectText(*m_families, info.family());
        showSample();
    }

    // The font of the current lines.
    QFont chosen() const {
        // The style may be missing and then goes in as an empty name. Family and size must have a
        // current line; showSample keeps OK disabled while either has none.
        const QListWidgetItem* style = m_styles->currentItem();
        return QFontDatabase::font(m_families->currentItem()->text(),
                                   style ? style->text() : QString(),
                                   m_sizes->currentItem()->text().toInt());
    }

  private:
    // The family's styles, keeping the one chosen before where the family has it.
    void listStyles() {
        // Read before clear() drops the line. If the new family lacks the style, its first line
        // becomes current and is the one looked for at the next change of family.
        if (const QListWidgetItem* style = m_styles->currentItem())
            m_style = style->text();
        m_styles->clear();
        if (const QListWidgetItem* family = m_families->currentItem())
            m_styles->addItems(QFontDatabase::styles(family->text()));
        selectText(*m_styles, m_style);
        // Called directly as well, so the sample follows the family even if no style line could be
        // selected.
        showSample();
    }

    void showSample() {
        // A style is not required, since chosen() manages without one; it does dereference the
        // other two.
        const bool any = m_families->currentItem() && m_sizes->currentItem();
        m_ok->setEnabled(any);
        m_sample->setText(any ? toQString(kFontSample) : QString());
        if (any)
            m_sample->setFont(chosen());
    }

    // Created with this dialog as parent, which deletes them; the constructor body adds them to
    // the layout.
    QListWidget* m_families = new QListWidget(this);
    QListWidget* m_styles = new QListWidget(this);
    QListWidget* m_sizes = new QListWidget(this);
    QLabel* m_sample = new QLabel(this);
    QPushButton* m_ok = nullptr;
    // The style to look for when the family changes; it outlives the clearing of m_styles.
    QString m_style;
};

// The first line a helper program prints; "" when it is missing or fails.
QString firstLineOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    // Blocks the caller for up to 3 seconds. A program that cannot be started also ends here, and
    // one still running is killed when process is destroyed.
    if (!process.waitForFinished(3000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).section('\n', 0, 0).trimmed();
}

// The Exec value of the [Desktop Entry] group of the entry file named name.
QString execOfEntry(const QString& name) {
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Other groups of an entry file, such as desktop actions, can have Exec lines of their own, so
    // only lines inside the main group count.
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Every group header sets the flag anew. In the main group the first "Exec=" line wins,
        // and its 5 leading characters are cut: "Exec=firefox %u" gives "firefox %u", with the
        // field code left in.
        if (line.startsWith('['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    }
    return {};
}

} // namespace

bool QtFontChooser::choose(LogFont& font) {
    // m_owner turns null when its widget is destroyed; the dialog then opens without a parent.
    ReportFontDialog dialog(qFontFromLogFont(font), m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = logFontFromQFont(dialog.chosen(), font);
    return true;
}

// Two helpers may be tried in turn, so this can block for about 6 seconds.
std::string QtProcessStarter::browserEntryCommand() {
    QString entry = firstLineOf(QStringLiteral("xdg-settings"),
                                {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    if (entry.isEmpty())
        entry = firstLineOf(QStringLiteral("xdg-mime"),
                            {QStringLiteral("query"), QStringLiteral("default"),
                             QStringLiteral("x-scheme-handler/https")});
    // Also empty when the entry file is not found or has no Exec line in its main group.
    return entry.isEmpty() ? std::string() : execOfEntry(entry).toStdString();
}

std::string QtProcessStarter::browserVariable() {
    // An unset variable and an empty one both give "".
    return qEnvironmentVariable("BROWSER").toStdString();
}

bool QtProcessStarter::startDetached(const std::vector<std::string>& argv) {
    // argv[0] is the program and is read below, so there must be at least one element.
    if (argv.empty())
        return false;
    QStringList arguments;
    for (size_t i = 1; i < argv.size(); ++i)
        arguments << toQString(argv[i]);
    // The result tells whether the program started, not how it ended.
    return QProcess::startDetached(toQString(argv[0]), arguments);
}

std::string QtSettings::value(std::string_view key, std::string_view fallback) {
    const QSettings settings(QStringLiteral("kazuyomi"), QStringLiteral("kazuyomi"));
    // The fallback is used only for a key that is not stored; a stored empty text comes back as
    // empty.
    return settings.value(toQString(key), toQString(fallback)).toString().toStdString();
}

bool QtSettings::setValue(std::string_view key, std::string_view value) {
    QSettings settings(QStringLiteral("kazuyomi"), QStringLiteral("kazuyomi"));
    // Read before it is overwritten. An invalid variant means the key was not stored, and a failed
    // write then removes it again instead of restoring a value.
    const QVariant before = settings.value(toQString(key));
    settings.setValue(toQString(key), toQString(value));
    // setValue alone changes only memory; sync writes the file, so status is meaningful only after
    // it.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    // The file could not be written: the value in memory goes back to the stored one.
    if (before.isValid())
        settings.setValue(toQString(key), before);
    else
        settings.remove(toQString(key));
    return false;
}
