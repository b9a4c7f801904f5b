#pragma once
// Asking for file names, opening files after checks and confirmations, and file errors turned
// into French message boxes. Keeps no state between calls.
#include <QString>
#include <cstdint>

namespace logbook::FileAccess {

// The input box "Entrez le nom du fichier" with prompt; the answer in capitals, blanks removed at
// both ends; the empty text on Cancel.
QString AskFileName(const QString& prompt);

enum class OpenMode {
    Keep,    // an existing file is opened untouched
    Fresh,   // the compaction's temporary file: not through a symbolic link, emptied first
};

// The file number of the opened file, or 0 when it was not opened (name refused, creation
// declined, opening failed). With confirm not 0, a missing file is created only after the user agrees.
std::int16_t OpenChecked(const QString& name, std::int16_t recordLength, std::int16_t confirm,
                         OpenMode mode = OpenMode::Keep);

// 0 try again, 1 ignore, 2 give up, 3 not one of the nine codes (no box shown).
std::int16_t FileErrorAction(std::int16_t code);

}  // namespace logbook::FileAccess
