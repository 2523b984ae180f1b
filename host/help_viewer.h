#pragma once
// The seam behind the help: the GUI opens the program's help window on a topic, tests
// record the keywords asked for.

#include <string_view>

class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Shows the topic of the keyword; a viewer that cannot find its pages says so itself.
    virtual void showTopic(std::string_view keyword) = 0;
};

// Installs the viewer used from now on; nullptr restores the default, which shows nothing.
// The viewer must outlive its installation.
void setHelpViewer(HelpViewer* viewer);
HelpViewer& helpViewer();
