#include "platform/qt/qt_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <map>
#include <utility>
#include <vector>

#include "host/dialog.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_text.h"
#include "resources/dialogs.h"
#include "surface/dialog_layout.h"

namespace {

// The property that marks a list widget whose lines are ticked.
constexpr const char* kCheckList = "kazuyomiCheckList";

// Dialog units to pixels: x in quarters of the font's average character width, y in
// eighths of its height, rounded as the dialog manager does.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        const int letters = metrics.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        m_baseX = (letters / 26 + 1) / 2;
        m_baseY = metrics.height();
    }
    int x(int units) const { return (units * m_baseX + 2) / 4; }
    int y(int units) const { return (units * m_baseY + 4) / 8; }

  private:
    int m_baseX;
    int m_baseY;
};

} // namespace

class TemplateDialog : public QDialog {
  public:
    TemplateDialog(const DialogTemplate& resource, TDialog& dialog, QWidget* parent)
        : QDialog(parent), m_resource(resource), m_dialog(dialog) {
        setWindowTitle(toQString(resource.title));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        setFont(dialogFont(font()));
        for (const DialogControl& c : resource.controls) {
            QWidget* widget = makeControl(c);
            m_widgets.push_back(widget);
            if (c.id >= 0)
                m_controls[c.id] = widget;
        }
        place({{resource.controls.begin(), resource.controls.end()}, resource.cy});
    }

    // Once the lists are filled: an empty list that has a text shows it in its place, and
    // the room it frees goes to the longest list.
    void fitLists() {
        std::map<int, int> lines;
        for (const auto& [id, widget] : m_controls)
            if (auto* list = qobject_cast<QListWidget*>(widget))
                lines[id] = list->count();
        place(foldEmptyLists(m_resource, lines));
    }

    QWidget* control(int id) const {
        const auto it = m_controls.find(id);
        return it == m_controls.end() ? nullptr : it->second;
    }

    // Esc and the close box end here: the dialog decides, as for its Cancel button.
    void reject() override { m_dialog.EvClose(); }

  private:
    // The controls at the layout's places; a list the layout made a Static shows as its text.
    void place(const DialogLayout& layout) {
        const DialogUnits units(font());
        const auto& controls = m_resource.controls;
        for (size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& c = layout.controls[i];
            QWidget* widget = m_widgets[i];
            if (c.kind != controls[i].kind) {
                widget->hide();
                widget = new QLabel(toQString(c.text), this);
            }
            widget->setGeometry(units.x(c.x), units.y(c.y), units.x(c.cx), units.y(c.cy));
        }
        setFixedSize(units.x(m_resource.cx), units.y(layout.cy));
    }

    QWidget* makeControl(const DialogControl& c) {
        const QString text = toQString(c.text);
        switch (c.kind) {
        case ControlKind::Static:
        case ControlKind::StaticRight: {
            auto* label = new QLabel(text, this);
            label->setAlignment(
                Qt::AlignTop |
                (c.kind == ControlKind::StaticRight ? Qt::AlignRight : Qt::AlignLeft));
            return label;
        }
        case ControlKind::Edit:
            return new QLineEdit(text, this);
        case ControlKind::DefaultButton:
        case ControlKind::Button: {
            auto* button = new QPushButton(text, this);
            button->setDefault(c.kind == ControlKind::DefaultButton);
            return clicks(button, c.id);
        }
        case ControlKind::CheckBox:
            return clicks(new QCheckBox(text, this), c.id);
        case ControlKind::RadioFirst:
        case ControlKind::Radio: {
            auto* radio = new QRadioButton(text, this);
            // Each group is exclusive on its own, not with every radio button of the dialog.
            if (c.kind == ControlKind::RadioFirst || !m_group)
                m_group = new QButtonGroup(this);
            m_group->addButton(radio);
            return clicks(radio, c.id);
        }
        case ControlKind::GroupBox: {
            auto* frame = new QGroupBox(text, this);
            frame->lower();
            return frame;
        }
        case ControlKind::Icon: {
            auto* icon = new QLabel(this);
            icon->setPixmap(appIcon().pixmap(32, 32));
            icon->setScaledContents(true);
            return icon;
        }
        case ControlKind::ListBox:
        case ControlKind::CheckList: {
            auto* list = new QListWidget(this);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // A line too long for the list wraps rather than scrolling sideways.
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setWordWrap(true);
            list->setProperty(kCheckList, c.kind == ControlKind::CheckList);
            // A line of a list box double-clicked, or Return on it, goes to the dialog as the
            // command of the list's id.
            if (c.kind == ControlKind::ListBox)
                connect(list, &QListWidget::itemActivated, this,
                        [this, id = c.id] { m_dialog.command(id); });
            return list;
        }
        }
        return new QWidget(this);
    }

    // A button's click goes to the dialog as the command of its id.
    QAbstractButton* clicks(QAbstractButton* button, int id) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { m_dialog.command(id); });
        return button;
    }

    const DialogTemplate& m_resource;
    TDialog& m_dialog;
    std::vector<QWidget*> m_widgets; // in template order
    std::map<int, QWidget*> m_controls;
    QButtonGroup* m_group = nullptr; // the radio group being built
};

int QtDialogHost::execute(TDialog& dialog) {
    const DialogTemplate* resource = findDialogTemplate(dialog.templateName);
    if (!resource) {
        // Nothing to show: the dialog ends as cancelled before it opens.
        dlgokflg = 0;
        return 0;
    }
    return execute(*resource, dialog);
}

int QtDialogHost::execute(const DialogTemplate& resource, TDialog& dialog) {
    TemplateDialog window(resource, dialog, m_owner);
    // A dialog opened from a dialog gives the controls back to its caller when it ends.
    TemplateDialog* const caller = std::exchange(m_open, &window);
    dialog.controls = this;
    dialog.SetupWindow();
    window.fitLists();
    const int result = window.exec();
    dialog.controls = nullptr;
    m_open = caller;
    return result;
}

std::string QtDialogHost::getText(int id) {
    QWidget* widget = m_open ? m_open->control(id) : nullptr;
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        text = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    return text.toStdString();
}

void QtDialogHost::setText(int id, std::string_view text) {
    QWidget* widget = m_open ? m_open->control(id) : nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(toQString(text));
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(toQString(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(toQString(text));
}

void QtDialogHost::setFocus(int id) {
    QWidget* widget = m_open ? m_open->control(id) : nullptr;
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
}

void QtDialogHost::setEnabled(int id, bool enabled) {
    if (QWidget* widget = m_open ? m_open->control(id) : nullptr)
        widget->setEnabled(enabled);
}

bool QtDialogHost::isChecked(int id) {
    auto* button = qobject_cast<QAbstractButton*>(m_open ? m_open->control(id) : nullptr);
    return button && button->isChecked();
}

void QtDialogHost::setChecked(int id, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(m_open ? m_open->control(id) : nullptr))
        button->setChecked(checked);
}

void QtDialogHost::addItem(int id, std::string_view text) {
    auto* list = qobject_cast<QListWidget*>(m_open ? m_open->control(id) : nullptr);
    if (!list)
        return;
    auto* item = new QListWidgetItem(toQString(text), list);
    if (list->property(kCheckList).toBool()) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void QtDialogHost::clearItems(int id) {
    if (auto* list = qobject_cast<QListWidget*>(m_open ? m_open->control(id) : nullptr))
        list->clear();
}

bool QtDialogHost::isItemChecked(int id, int index) {
    auto* list = qobject_cast<QListWidget*>(m_open ? m_open->control(id) : nullptr);
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item && item->checkState() == Qt::Checked;
}

void QtDialogHost::setItemChecked(int id, int index, bool checked) {
    auto* list = qobject_cast<QListWidget*>(m_open ? m_open->control(id) : nullptr);
    if (QListWidgetItem* item = list ? list->item(index) : nullptr)
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int QtDialogHost::selectedItem(int id) {
    auto* list = qobject_cast<QListWidget*>(m_open ? m_open->control(id) : nullptr);
    return list ? list->currentRow() : -1;
}

void QtDialogHost::selectItem(int id, int index) {
    auto* list = qobject_cast<QListWidget*>(m_open ? m_open->control(id) : nullptr);
    if (!list)
        return;
    list->setCurrentRow(index);
    if (QListWidgetItem* item = list->item(index))
        list->scrollToItem(item);
}

void QtDialogHost::endDialog(int result) {
    if (m_open)
        m_open->done(result);
}
