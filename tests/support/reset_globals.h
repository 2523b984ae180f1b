#pragma once
// The globals' reset that the tests and the fuzz targets share, so that no input or test
// leaves its state to the next.

// Frees the draw array and puts every global of the core back to its start value, the
// writers' lock wait too.
void resetGlobals();
