#pragma once
// SubMsgBox: the one way the program shows its numbered messages.

#include "platform/message_box.h"

// Shows message number with button kind 0 to 3 over the main window (caption
// "カズヨミ") and returns the button pressed.
MsgAnswer SubMsgBox(int number, int kind);
