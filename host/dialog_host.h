#pragma once
// The seam behind the modal dialogs: the GUI builds a window from the dialog's
// template, tests set control texts and press buttons by control id.

#include <string>
#include <string_view>

class TDialog;

// The controls of the dialog that is running, by control id.
class DialogControls {
  public:
    virtual ~DialogControls() = default;
    virtual std::string getText(int id) = 0;
    virtual void setText(int id, std::string_view text) = 0;
    virtual void setFocus(int id) = 0;
    // A disabled control is shown greyed and takes no clicks or focus.
    virtual void setEnabled(int id, bool enabled) = 0;
    // Check boxes and radio buttons; checking a radio button unchecks the rest of its group.
    virtual bool isChecked(int id) = 0;
    virtual void setChecked(int id, bool checked) = 0;
    // List boxes: lines appended in order, and the selected line's index, -1 for none.
    virtual void addItem(int id, std::string_view text) = 0;
    // Removes every line of a list box.
    virtual void clearItems(int id) = 0;
    virtual int selectedItem(int id) = 0;
    virtual void selectItem(int id, int index) = 0;
    // The tick of a line of a check list.
    virtual bool isItemChecked(int id, int index) = 0;
    virtual void setItemChecked(int id, int index, bool checked) = 0;
    // Closes the dialog; execute() returns result.
    virtual void endDialog(int result) = 0;
};

class DialogHost {
  public:
    virtual ~DialogHost() = default;
    // Shows the dialog modally over the main window until it ends.
    virtual int execute(TDialog& dialog) = 0;
};
