#pragma once
// The import of published result files: one CSV file per game, joined by draw number,
// and the preview of what the merge would change, before anything is written.

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/prize_rules.h"
#include "entry/data_dialog.h"

enum class Game { Numbers3, Numbers4 };

// One result line of a file, its texts as published (UTF-8).
struct PublishedRow {
    size_t record; // the header is record 1: the line number when no field holds a line end
    bool complete; // as many fields as the header
    std::string draw, winning;
    std::array<std::string, 5> amounts; // straight, box, set-straight, set-box, mini
};

enum class CsvLayout {
    Ok,
    Unreadable, // the file cannot be read
    NotCsv,     // no CSV text, or no header line
    NoColumns,  // the header lacks a column that the game needs
};

struct PublishedFile {
    CsvLayout layout = CsvLayout::Unreadable;
    Game game = Game::Numbers3;
    std::vector<PublishedRow> rows;
};

// The rows of a file's text, in UTF-8 (with or without its BOM) or CP932; the columns are
// found by their header names, and the game by its digit columns.
PublishedFile parsePublished(std::string_view bytes);

// One draw as the files give it; a game that no file gives is taken from the stored draw.
struct PublishedDraw {
    uint16_t number;
    std::string num4;
    std::array<uint32_t, 4> kgk4;
    std::string num3;
    std::array<uint32_t, 5> kgk3;
};

enum class Refusal {
    File,          // the file cannot be read, or is no result file of a game
    Columns,       // fewer fields than the header
    DrawNumber,    // not 1 to 9999 in digits
    WinningNumber, // not the game's count of digits
    Amount,        // not digits, or beyond 32 bits
    Conflict,      // a draw given twice, differently
    OtherGame,     // a new draw that no file gives for the other game
    Gap,           // a new draw that does not follow the latest one
};

struct RefusedLine {
    std::string file;
    size_t record; // 0 for the whole file
    std::string draw;
    Refusal reason;
};

struct ImportPreview {
    std::vector<PublishedDraw> fresh;                   // draws new to NUMBERS.DAT, in order
    std::vector<PublishedDraw> differing;               // stored draws the files give differently
    std::vector<std::pair<uint16_t, uint16_t>> missing; // stored draws no file gives, as ranges
    std::vector<RefusedLine> refused;
    // The prize rules that the games the files give of the new and differing draws break,
    // by draw; the draw before is the files' where they give it, else the stored one.
    std::vector<AmountFinding> suspect;
};

// A result file as the import takes it: from disk or fetched from the web.
struct ResultFile {
    std::string name;                 // its path or address, as the preview names it
    std::optional<std::string> bytes; // nullopt when it could not be read
};

// The files at paths, read whole; one that is no regular file of at most 64 MiB, or does
// not fit in memory, cannot be read.
std::vector<ResultFile> readResultFiles(const std::vector<std::string>& paths);

// What importing the files would change against the loaded draws. A compact NUMBERS.DAT
// keeps only the straight amounts, so only they and the numbers are compared then. Out of
// memory: message 5 and an empty preview, so that nothing is merged.
ImportPreview previewImport(std::span<const ResultFile> files);
// The same for the files at paths.
ImportPreview previewImport(const std::vector<std::string>& paths);

// Leaves the draws numbered in left out of the preview's merge: those differing draws, and
// the new draws from the first of them on, since the later ones would leave a gap.
void leaveOut(ImportPreview& preview, const std::set<uint16_t>& left);

enum class ImportApply {
    NothingToDo, // no new draw and none to replace: NUMBERS.DAT is not rewritten
    Updated,
    Failed,  // the merge's message was shown
    Changed, // another program has rewritten NUMBERS.DAT since the preview: nothing written
};
// Merges the new draws and the differing ones whose flag in replace is set (one flag per
// differing draw, in order) into NUMBERS.DAT under the wait cursor.
ImportApply applyImport(const ImportPreview& preview, const std::vector<bool>& replace);

// The files chosen in the file chooser (several at once, *.csv); none when cancelled.
std::vector<std::string> chooseResultFiles();

// The preview of the files: OK merges the new draws and the ticked differing ones, but for
// the suspect draws whose tick was taken off (leaveOut), and says how many, once the
// history is reloaded (message 20).
class CsvImportDlg : public DataDialog {
  public:
    // The preview of the files in resource's window: the chosen files in kDialogCsvImport's,
    // the fetched ones in kDialogDownload's.
    explicit CsvImportDlg(std::vector<ResultFile> files,
                          const DialogTemplate& resource = kDialogCsvImport);
    explicit CsvImportDlg(const std::vector<std::string>& paths);

    void SetupWindow() override;
    void command(int id) override;
    void ok();
    void reload() override;

  private:
    // Message 20: the draws added and replaced.
    void showMerged() const;

    // Merges the preview's new draws and its differing draws numbered in chosen, but for
    // the draws numbered in left, the preview first made anew when another program has
    // changed NUMBERS.DAT since.
    void mergeChosen(const std::set<uint16_t>& chosen, const std::set<uint16_t>& left);

    std::vector<ResultFile> m_files;
    ImportPreview m_preview;
    size_t m_replaced = 0;
    bool m_merged = false;
};
