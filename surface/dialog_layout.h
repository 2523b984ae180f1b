#pragma once
// How a dialog host lays out a template whose lists may be empty.

#include <map>
#include <vector>

#include "resources/dialogs.h"

// A template laid out for the lines its lists hold, in dialog units.
struct DialogLayout {
    std::vector<DialogControl> controls; // in template order
    int cy;                              // the dialog's height
};
// lines holds the count of lines of each list box and check list by id (none when it is
// not there). A list of the template that has a text and no lines becomes a one-line
// Static of that text in its place, set in a little; the controls below it move up, and
// the list with the most lines (the first of them on a tie) grows by the room freed. When
// every list is empty the dialog shrinks instead.
DialogLayout foldEmptyLists(const DialogTemplate& resource, const std::map<int, int>& lines);
