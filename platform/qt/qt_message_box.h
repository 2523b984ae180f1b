#pragma once
// The numbered message boxes as QMessageBox, over the main window once it exists.

#include <QPointer>
#include <QWidget>

#include "host/message_box.h"

class QtMessageBox : public MessageBoxBackend {
  public:
    // The window the boxes are modal to; null shows them without an owner.
    void setOwner(QWidget* owner) { m_owner = owner; }

    MsgAnswer show(int number, int kind, std::string_view text) override;

  private:
    QPointer<QWidget> m_owner;
};
