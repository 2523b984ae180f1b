#pragma once
// The wait cursor shown during long work (loading, rewriting). Nested uses stack.

class WaitCursorBackend {
  public:
    virtual ~WaitCursorBackend() = default;
    virtual void begin() = 0;
    virtual void end() = 0;
};

// nullptr (the default) shows nothing. The backend must outlive its installation.
void setWaitCursorBackend(WaitCursorBackend* backend);

// Shows the wait cursor for its lifetime and restores the previous cursor after.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
