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
#include <functional>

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
// As idOf, for a name taken exactly as it stands (no case matching, no "\" read as "/").
FileId idOfExactName(const QString& name);

void remove(const QString& name);

// Opens the file of exactly that name (taken as it stands: no case matching, no "\" read as "/")
// and empties it, for the compaction's temporary file; otherwise as openRandom. Only a regular file
// with no other name is ever written: a symbolic link there, or a file with a second name (a hard
// link), fails with 75 and is left as it is. A file that the program already holds open under
// another number, or that another running copy holds, fails with 55 and is not emptied.
void openRandomFresh(int fileNumber, const QString& name, int recordLength);

// Records 1 to count of `from` written as records 1 to count of `to` (of the same record length),
// copied by the kernel where the file systems allow it. Throws 62 when `from` ends before them.
// For the fault seam each record written counts as one write, as for writeRecords.
void copyRecords(int fromNumber, int toNumber, std::int64_t count);

// A file kept open, with the program's lock against a second running copy, past the closing of its
// number: another copy can neither take nor change it until it is removed or this object ends.
class HeldFile {
public:
    // Takes a share of the file open under fileNumber.
    explicit HeldFile(int fileNumber);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Deletes the name that the file was opened under, when that name still stands for this file,
    // then lets the file go.
    void remove();

    int descriptor() const { return descriptor_; }
    FileId id() const { return id_; }
    const QString& name() const { return name_; }

private:
    int descriptor_ = -1;
    FileId id_;
    QByteArray path_;
    QString name_;
};

// Writes the first `length` bytes of source over target in place, and cuts target to `length` only
// once every byte is written and flushed: an interrupted copy leaves target's bytes either old or
// new, never missing. Throws 62, with target left uncut, when source holds fewer bytes, and 55 when
// another running copy of the program holds target.
void copyOver(const HeldFile& source, const QString& target, std::int64_t length);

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
// Test seam: job runs once, as the next copyOver starts (where another running copy may act).
void runBeforeNextCopy(std::function<void()> job);
// Drops every pending fault and job.
void clearFaults();

// The one table from errno to the program's error codes (context: opening or not).
std::int16_t codeForErrno(int errnoValue, bool opening);

}  // namespace platform::files
