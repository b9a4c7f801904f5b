#pragma once
// Files as the logbook expects them: open under small file numbers (1 to 255), random access by
// record number at 64-bit offsets, and names as typed by the operator (case ignored, "\" as a folder
// separator, "X:" naming a drive this platform does not have).
// Every failure throws platform::Error with the code of its kind (see Errors.h):
//   76 missing folder on the path, or a path through a file; 64 a name refused or too long;
//   54 cannot open for reading and writing (permission, read-only file system, a folder);
//   57 input/output error or full disk; 68 a drive letter or a device that is not there;
//   62 reading past the end; 55 the file is held by another running copy of the program;
//   67 no free file number; 75 any other failure.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform::files {

inline constexpr int MaxFileNumber = 255;

// The lowest file number not in use; throws 67 when all are taken.
int freeFileNumber();
bool isOpen(int fileNumber);

// Opens name under fileNumber for reading and writing whole records of recordLength bytes.
// A missing file is created empty; an existing one is left as it is.
// Locks the file against a second running copy of the program (55 there).
void openRandom(int fileNumber, const QString& name, int recordLength);

// Record n counts from 1 and starts at byte (n - 1) * recordLength.
// readRecord throws 62 when the record lies (partly) beyond the end of the file.
QByteArray readRecord(int fileNumber, std::int64_t n);
void writeRecord(int fileNumber, std::int64_t n, const QByteArray& bytes);
// Records first to first + count - 1 in one read, and whole records from first on in one write:
// fewer system calls for the commands that carry many records. For the fault seam each record
// written counts as one write, and the records before a failing one land as they would one by one.
QByteArray readRecords(int fileNumber, std::int64_t first, std::int64_t count);
void writeRecords(int fileNumber, std::int64_t first, const QByteArray& bytes);

std::int64_t length(int fileNumber);
// Cuts the file to the given length; flushes it to disk.
void truncate(int fileNumber, std::int64_t newLength);
// Flushes the file's data to disk.
void flush(int fileNumber);

void close(int fileNumber);
void closeAll();

// True when name is an ordinary file (a folder does not count; a missing folder on the path
// simply means false). Throws 68 for a drive letter.
bool exists(const QString& name);

// Identity of a file on disk, to tell whether two names (or an open number and a name) are one file.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool valid = false;
    friend bool operator==(const FileId&, const FileId&) = default;
};
FileId idOf(const QString& name);   // valid == false when it does not exist
FileId idOf(int fileNumber);

// Writes source's whole content over target in place and cuts target to source's length only
// once every byte is written and flushed: an interrupted copy leaves target's bytes either
// old or new, never missing. Both files must be closed. Throws 55 when another running copy of the
// program holds target.
void copyOver(const QString& source, const QString& target);
void remove(const QString& name);

// Opens name without following a symbolic link at its last part and empties it
// (for the compaction's temporary file). Otherwise as openRandom. A link there fails with 75; a
// file that the program already holds open under another number fails with 55 and is not emptied.
void openRandomFresh(int fileNumber, const QString& name, int recordLength);

QString currentDirectory();
void setCurrentDirectory(const QString& path);
// The folder that holds the program.
QString programFolder();

// The local path a name stands for: "\" read as "/", each part matched case-insensitively
// against what exists (exact match first, then the first match in byte order), parts that
// do not exist kept as given. Throws 68 for a drive letter, 64 for a name refused.
QString resolve(const QString& name);

// Test seam: the k-th next operation of the kind (counting from 1) fails with errnoValue.
enum class FaultOp { Write, Copy, Remove, Open, Truncate };
void injectFault(FaultOp op, int k, int errnoValue);
void clearFaults();

// The one table from errno to the program's error codes (context: opening or not).
std::int16_t codeForErrno(int errnoValue, bool opening);

}  // namespace platform::files
