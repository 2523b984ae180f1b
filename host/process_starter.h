#pragma once
// The seam behind starting another program and finding the user's web browser. The GUI
// asks the desktop and starts the program detached; tests script the answers and record
// what would have started.

#include <string>
#include <vector>

class ProcessStarter {
  public:
    virtual ~ProcessStarter() = default;
    // The Exec value of the desktop entry of the default web browser; "" when none is found.
    virtual std::string browserEntryCommand() = 0;
    // The BROWSER variable of the environment; "" when it is unset.
    virtual std::string browserVariable() = 0;
    // Starts the program argv[0] with the rest of argv as its arguments, never through a
    // shell, and does not wait for it. False when it could not be started.
    virtual bool startDetached(const std::vector<std::string>& argv) = 0;
};

// Installs the starter used from now on; nullptr restores the default, which finds no
// browser and starts nothing. The starter must outlive its installation.
void setProcessStarter(ProcessStarter* starter);
ProcessStarter& processStarter();
