#pragma once
// SubMsgBox: the one way the program shows its numbered messages.

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/message_box.h"

class TDialog;

// Shows message number with button kind 0 to 4 over the main window (caption
// "カズヨミ") and returns the button pressed.
MsgAnswer SubMsgBox(int number, int kind);
// The same with insert (UTF-8) in place of the message's "{}".
MsgAnswer SubMsgBox(int number, int kind, std::string_view insert);
// The same with the inserts in place of the message's "{}"s, in turn.
MsgAnswer SubMsgBox(int number, int kind, std::initializer_list<std::string_view> inserts);

// text with each "{}" replaced by the next of inserts; a "{}" beyond them stays.
std::string withInserts(std::string_view text, std::initializer_list<std::string_view> inserts);
// Message number with the text of message note under it, on a line of its own, insert in
// place of the note's "{}": the message keeps its number and its own text.
MsgAnswer msgBoxWithNote(int number, int kind, int note, std::string_view insert);

// Invalid input in a parameter dialog: message 4 with the stop icon; the dialog stays
// open with the focus on the field.
void showInvalidInput(TDialog& dialog, int fieldId);
