#pragma once
// kazuyomi-report KIND: one report drawn as a new report window draws it, written as
// its recorded operations (JSON lines), or printed as a single print on A4: a PDF, or
// the PDF's pages as PNGs at 96 dpi, one a page.

#include "app/command_line.h"

// KIND [--range N] [--record N] [--set NAME=VALUE]... [--format ops|png|pdf] [-o FILE].
// Returns 0 when drawn, 1 when the load failed or the output could not be written, 2 on
// invalid arguments or a PNG of several pages for standard output (message 4).
extern const Subcommand kReportCommand;

// kazuyomi-report batch: up to four screens printed on one page as 一気印刷 prints them,
// each SCREEN KIND[:NAME=VALUE[,NAME=VALUE…]][@BASE], the base as the base change sets
// it. Returns 0 when printed, 1 when a load failed or the output could not be written, 2
// on invalid arguments (message 4) or more than four screens (message 12, nothing
// written).
extern const Subcommand kBatchCommand;
