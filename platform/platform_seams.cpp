/*
 * Holds the program-wide message box and wait cursor backends and passes calls on to them. The box
 * pointer is never null, while a null cursor pointer makes WaitCursor do nothing.
 */
#include "platform/message_box.h"
#include "platform/wait_cursor.h"

#include <cstdio>

#include "resources/messages.h"

namespace {
StderrMessageBox stderrBox;
MessageBoxBackend* currentBox = &stderrBox;
WaitCursorBackend* currentCursor = nullptr;
} // namespace

void setMessageBoxBackend(MessageBoxBackend* backend) {
    currentBox = backend ? backend : &stderrBox;
}

MessageBoxBackend& messageBoxBackend() { return *currentBox; }

MsgAnswer StderrMessageBox::show(int, int kind, std::string_view text) {
    // A string_view need not end in a null character, so its length goes along as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    return buttonKind(kind).buttons[0];
}

void setWaitCursorBackend(WaitCursorBackend* backend) { currentCursor = backend; }

WaitCursor::WaitCursor() {
    if (currentCursor)
        currentCursor->begin();
}

WaitCursor::~WaitCursor() {
    // The pointer is read afresh, so the backend must not be swapped while a WaitCursor lives, or
    // begin and end would reach different ones.
    if (currentCursor)
        currentCursor->end();
}
