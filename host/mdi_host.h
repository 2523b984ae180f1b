#pragma once
// The seam behind the main window's MDI client: the report windows it holds and the
// window-menu commands. The GUI is a QMdiArea; tests keep a list.

class TNumbersMDIChild;

class MdiHost {
  public:
    virtual ~MdiHost() = default;
    // A new report window hosting a TNumbersMDIChild; runs its EvCreate, then shows it.
    virtual void createChild() = 0;
    // The active report window's report, or null.
    virtual TNumbersMDIChild* activeChild() = 0;
    virtual void closeChildren() = 0;
    virtual void cascadeChildren() = 0;
    virtual void tileChildren() = 0;
    // Lines the minimised report windows up along the bottom of the client area.
    virtual void arrangeIcons() = 0;
    // The close request to the main frame (which asks NumbersWindow::CanClose).
    virtual void closeFrame() = 0;
};
