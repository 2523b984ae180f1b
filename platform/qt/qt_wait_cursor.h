#pragma once
// The wait cursor as the application's override cursor; nested uses stack in Qt.

#include "host/wait_cursor.h"

class QtWaitCursor : public WaitCursorBackend {
  public:
    void begin() override;
    void end() override;
};
