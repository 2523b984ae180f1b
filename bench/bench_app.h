#pragma once
// The application the benchmarks draw with: offscreen, with widgets, made once.

void ensureGuiApplication();
