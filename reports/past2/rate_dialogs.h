#pragma once
// The parameter dialogs of the rate reports of 過去の情報２: NumKakjunksuDlg (DIALOG_13),
// NumSyustigrpDlg (DIALOG_14), NumSyusyuDlg (DIALOG_15), NumTaSyuDlg (DIALOG_8) and
// Num1OtoshiDlg (DIALOG_11). Each stores its parameters only when every field is valid; an
// invalid field shows message 4. Their number fields are whole numbers after optional
// leading blanks, and an empty range field means all tkaisu draws.

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/dialog.h"
#include "resources/dialogs.h"

class NumKakjunksuDlg : public TDialog {
  public:
    NumKakjunksuDlg() : TDialog(kDialog13.name) {}
    // The rule of what an OK stores: a range of at most tkaisu draws, the order 1 (by
    // rate) or 2 (by digit).
    static int validate(std::optional<uint32_t> range, char order);
    static bool validParams();
    void SetupWindow() override;
    void command(int id) override;
    void IDDDLG13Ok();
};

class NumSyustigrpDlg : public TDialog {
  public:
    NumSyustigrpDlg() : TDialog(kDialog14.name) {}
    // The rule of what an OK stores: a range and a start draw of at most tkaisu each; the
    // start has no default.
    static int validate(std::optional<uint32_t> range, std::optional<uint32_t> start);
    // Of the globals as the slide command leaves them, after adjustSlideRange
    // (reports/param_adjustments.h).
    static bool validParams();
    void SetupWindow() override;
    void command(int id) override;
    void IDDDLG14Ok();
};

class NumSyusyuDlg : public TDialog {
  public:
    NumSyusyuDlg() : TDialog(kDialog15.name) {}
    // The rule of what an OK takes: a range and a base K of at most tkaisu each, the order
    // 1 (by rate) or 2 (by rank). It stores the range cut so that every draw of it has
    // its K draws before it.
    static int validate(std::optional<uint32_t> range, std::optional<uint32_t> base, char order);
    static bool validParams();
    void SetupWindow() override;
    void command(int id) override;
    void IDDDLG15Ok();
};

// Opened for the game in dlg8torf: for Numbers 3 the fourth position's button is blank
// and disabled.
class NumTaSyuDlg : public TDialog {
  public:
    NumTaSyuDlg() : TDialog(kDialog8.name) {}
    // The rule of what an OK stores, checked in this order: a digit 0 to 9, a range of at
    // most tkaisu draws, and a position of the game in dlg8torf (flag 0x10, 0x20, 0x40, or
    // 0x80 for Numbers 4).
    static int validate(unsigned position, std::optional<uint32_t> digit,
                        std::optional<uint32_t> range);
    static bool validParams();
    void SetupWindow() override;
    void command(int id) override;
    void IDDDLG8Ok();
};

class Num1OtoshiDlg : public TDialog {
  public:
    Num1OtoshiDlg() : TDialog(kDialog11.name) {}
    // The rule of what an OK stores: a base of two half-width digits for Numbers 3 or three
    // for Numbers 4 (anything else matches no winning number and would report false
    // zeros), and a range of at most tkaisu draws.
    static int validate(std::string_view base, std::optional<uint32_t> range);
    static bool validParams();
    void SetupWindow() override;
    void command(int id) override;
    void IDDDLG11Ok();
};
