#pragma once
// NUMBERS.ENV, the import locations: its reader, and NumDatSetDlg (DIALOG_18), which shows
// the four locations and stores them back: in place, and on a line added at the end for a
// key the file has no line for. A typed location holding a comma or a control character
// (a pasted line break) is refused with message 22.

#include <array>
#include <string>
#include <vector>

#include "host/dialog.h"
#include "resources/dialogs.h"

// The settings file, by bare name in the working directory.
inline constexpr const char* kEnvName = "NUMBERS.ENV";

// One location line: its key (E, F, N or L) and the location up to the first comma, in
// the file's CP932 bytes.
struct EnvLocation {
    char key;
    std::string location;
};

enum class EnvRead { Ok, Missing, Malformed, Failed };

// The location lines of NUMBERS.ENV in file order; nothing is kept between readings.
// Missing (message 1): no file. Malformed (message 2): a location line without a comma,
// which ends the reading. Failed (message 6): a read error, or no regular file of at most
// 64 MiB; (message 5, and no lines): out of memory. The lines before a failure are in
// locations.
EnvRead readEnvLocations(std::vector<EnvLocation>& locations);

class NumDatSetDlg : public TDialog {
  public:
    NumDatSetDlg() : TDialog(kDialog18.name) {}

    void SetupWindow() override;
    void command(int id) override;
    // Esc and the close box, as the Cancel button.
    void EvClose() override;
    void IDDDLG18Ok();
    void IDDDLG18Can();

  private:
    // Per field: the location read, and the text it was shown as. A field left as shown
    // keeps its bytes, also those that have no UTF-8 form.
    std::array<std::string, 4> m_read;
    std::array<std::string, 4> m_shown;
};
