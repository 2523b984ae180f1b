#pragma once
// kazuyomi-report KIND: one report drawn as a new report window draws it, written as
// its recorded operations (JSON lines), a PNG of the whole report, or a PDF printed as
// a single print on A4.

#include <string>
#include <vector>

// args are the words after the kind. Returns 0 when drawn, 1 when the load failed or
// the output could not be written, 2 on invalid arguments (message 4).
int runRender(const std::string& kind, const std::vector<std::string>& args);
