#pragma once
// WideSurface: the recording surface in a larger font, as a printer's page measures its
// text: a one-cell character cell units wide, a two-cell one and every text's height
// twice that.

#include "platform/headless/recording_surface.h"
#include "surface/cp932.h"

class WideSurface : public RecordingSurface {
  public:
    explicit WideSurface(int cell) : m_cell(cell) {}

    TextExtent textExtent(std::string_view text) override {
        return {cp932Cells(text) * m_cell, 2 * m_cell};
    }

  private:
    int m_cell;
};
