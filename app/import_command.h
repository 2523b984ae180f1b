#pragma once
// kazuyomi-report import: the published result files into NUMBERS.DAT, for scripts.

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "entry/csv_import.h"

// import [--apply] [--replace] SOURCE...: prints the preview as JSON; --apply merges the new
// draws (and with --replace the stored draws the files give differently), holding the
// writers' lock from the load to the merge. A SOURCE is a file, or an http or https address
// fetched first, as the window program's download fetches. 0 when every line was merged or
// there was nothing to do, 1 when lines were refused or the load or the write failed (also
// when another program kept the lock all the wait: message 6, nothing printed) or a fetch
// failed (message 27, nothing printed, nothing merged), 2 on invalid arguments (message 4).
extern const Subcommand kImportCommand;

// The preview as the command prints it: new, differing (each with the stored draw),
// missing, refused and suspect (the rules the new and differing draws break), every text
// valid UTF-8.
nlohmann::ordered_json previewJson(const ImportPreview& preview);
