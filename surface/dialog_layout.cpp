/*
 * Folds titled lists without lines and hands their room to the fullest list, or takes it off the
 * dialog. A first pass changes the lists and records each change of height; a second moves the
 * controls below them.
 */
#include "surface/dialog_layout.h"

#include <algorithm>

namespace {

// A folded list is one line high, as the labels are, and set in under its heading.
constexpr int kFoldedHeight = 10;
constexpr int kFoldedIndent = 8;

bool isList(const DialogControl& c) {
    return c.kind == ControlKind::ListBox || c.kind == ControlKind::CheckList;
}

} // namespace

DialogLayout foldEmptyLists(const DialogTemplate& resource, const std::map<int, int>& lines) {
    DialogLayout layout{{resource.controls.begin(), resource.controls.end()}, resource.cy};
    // What each list's change of height does to the controls below its bottom.
    struct Change {
        int bottom;
        int delta;
    };
    std::vector<Change> changes;
    // Points into layout.controls, so that vector must not be resized while this is in use.
    DialogControl* grows = nullptr;
    int most = 0;
    int freed = 0;
    for (DialogControl& c : layout.controls) {
        if (!isList(c))
            continue;
        const auto it = lines.find(c.id);
        const int count = it == lines.end() ? 0 : it->second;
        // An empty list without a text has no heading to show and keeps its size.
        if (count == 0 && !c.text.empty()) {
            const int shrink = std::max(0, c.cy - kFoldedHeight);
            changes.push_back({c.y + c.cy, -shrink});
            freed += shrink;
            c.kind = ControlKind::Static;
            c.cy -= shrink;
            c.x += kFoldedIndent;
            c.cx -= kFoldedIndent;
        } else if (count > most) {
            grows = &c;
            most = count;
        }
    }
    if (grows) {
        changes.push_back({grows->y + grows->cy, freed});
        grows->cy += freed;
    } else {
        layout.cy -= freed;
    }
    // Tests use the template's positions, since a control already moved could fall on the wrong
    // side of a later bottom. Several changes add up.
    for (size_t i = 0; i < layout.controls.size(); ++i) {
        const DialogControl& original = resource.controls[i];
        for (const Change& change : changes)
            if (original.y >= change.bottom)
                layout.controls[i].y += change.delta;
    }
    return layout;
}
