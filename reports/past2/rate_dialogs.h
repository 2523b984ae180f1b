#pragma once
// The parameter dialogs of the rate reports of 過去の情報２ and the commands' own work
// around them: NumKakjunksuDlg (DIALOG_13), NumSyustigrpDlg (DIALOG_14), NumSyusyuDlg
// (DIALOG_15), NumTaSyuDlg (DIALOG_8) and Num1OtoshiDlg (DIALOG_11). Each stores its
// parameters only when every field is valid; an invalid field shows message 4.

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/dialog.h"
#include "resources/dialogs.h"

// A range field: empty means all tkaisu draws; otherwise a whole number of half-width
// digits after optional leading blanks, at most tkaisu. nullopt when invalid.
std::optional<uint16_t> readRangeField(std::string_view text);
// A field with no default (a start draw, a base count): as a range field, but empty is
// invalid too.
std::optional<uint16_t> readCountField(std::string_view text);

class NumKakjunksuDlg : public TDialog {
  public:
    NumKakjunksuDlg() : TDialog(kDialog13.name) {}
    void SetupWindow() override;
    void Command(int id) override;
    void IDDDLG13Ok();
};

class NumSyustigrpDlg : public TDialog {
  public:
    NumSyustigrpDlg() : TDialog(kDialog14.name) {}
    void SetupWindow() override;
    void Command(int id) override;
    void IDDDLG14Ok();
};

class NumSyusyuDlg : public TDialog {
  public:
    NumSyusyuDlg() : TDialog(kDialog15.name) {}
    void SetupWindow() override;
    void Command(int id) override;
    void IDDDLG15Ok();
};

// Opened for the game in dlg8torf: for Numbers 3 the fourth position's button is blank
// and disabled.
class NumTaSyuDlg : public TDialog {
  public:
    NumTaSyuDlg() : TDialog(kDialog8.name) {}
    void SetupWindow() override;
    void Command(int id) override;
    void IDDDLG8Ok();
};

// A base of the one-digit-drop rates: two half-width digits for Numbers 3, three for
// Numbers 4. Anything else matches no winning number and would report false zeros.
bool isDropBase(std::string_view base);

class Num1OtoshiDlg : public TDialog {
  public:
    Num1OtoshiDlg() : TDialog(kDialog11.name) {}
    void SetupWindow() override;
    void Command(int id) override;
    void IDDDLG11Ok();
};

// The other-digit rates commands set the game before their dialog.
void setDlg8torf3();
void setDlg8torf4();
// After the slide dialog: the range asked for becomes the limit, and the first frame's
// range never reaches before the first draw.
void adjustSlideRange();
