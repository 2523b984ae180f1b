#pragma once
// The seam behind the font dialog of the report font. The GUI shows Qt's font dialog,
// tests answer from a script.

#include "host/log_font.h"

class FontChooser {
  public:
    virtual ~FontChooser() = default;
    // Shows the dialog initialised from font. True with the chosen description in font
    // when the user confirmed; false with font untouched when the dialog was cancelled.
    virtual bool choose(LogFont& font) = 0;
};

// Installs the chooser used from now on; nullptr restores the default, which cancels.
// The chooser must outlive its installation.
void setFontChooser(FontChooser* chooser);
FontChooser& fontChooser();
