#pragma once
// The parameters a report kind is opened with in the tests that open every kind.

#include "reports/display_kinds.h"

// The parameter globals as the kind's command leaves them after an OK of its dialog;
// false when the dialog would refuse them.
bool prepareKind(const DisplayKind& kind);
