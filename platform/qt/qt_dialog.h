#pragma once
// The modal dialogs as QDialogs built from their templates: one widget per control at
// the template's position, converted from dialog units with the dialog font.

#include <QPointer>
#include <QWidget>

#include "host/dialog_host.h"
#include "resources/dialogs.h"

class TemplateDialog;

class QtDialogHost : public DialogHost, public DialogControls {
  public:
    // The window the dialogs are modal to, the main window once it exists.
    void setOwner(QWidget* owner) { m_owner = owner; }

    // Shows the template the dialog names.
    int execute(TDialog& dialog) override;
    // Shows resource, any template, for the dialog.
    int execute(const DialogTemplate& resource, TDialog& dialog);

    // The controls of the dialog that is open; unknown ids read "" and ignore the rest.
    std::string getText(int id) override;
    void setText(int id, std::string_view text) override;
    // Focuses the control and selects its text, as a dialog does for a field.
    void setFocus(int id) override;
    void setEnabled(int id, bool enabled) override;
    bool isChecked(int id) override;
    void setChecked(int id, bool checked) override;
    void addItem(int id, std::string_view text) override;
    void clearItems(int id) override;
    int selectedItem(int id) override;
    void selectItem(int id, int index) override;
    bool isItemChecked(int id, int index) override;
    void setItemChecked(int id, int index, bool checked) override;
    void endDialog(int result) override;

  private:
    QPointer<QWidget> m_owner;
    TemplateDialog* m_open = nullptr;
};
