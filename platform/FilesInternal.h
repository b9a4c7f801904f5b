#pragma once
// Pieces of the file layer shared by its source files (Files, FileNames, FileLocks, FileErrors).
#include "platform/Files.h"

#include <QByteArray>
#include <QString>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform::files::detail {

// Throws the error of errnoValue's kind, naming what failed.
[[noreturn]] void fail(int errnoValue, bool opening, const QString& what);

// True when an injected fault for op is due now; errnoValue then holds the errno to fail with.
bool faultDue(FaultOp op, int& errnoValue);
// For a run of `count` operations of the kind, each counted as one: how many go through before
// an injected fault (count when none is due within the run), errnoValue as for faultDue.
std::int64_t countBeforeFault(FaultOp op, std::int64_t count, int& errnoValue);
// Runs the job of runBeforeNextCopy, if one is pending.
void runCopyJob();

// The name as the file system takes it, after resolve().
QByteArray nativePath(const QString& name);

// Which file on disk a descriptor or a name stands for.
struct FileKey {
    dev_t device = 0;
    ino_t inode = 0;
    friend auto operator<=>(const FileKey&, const FileKey&) = default;
};
inline FileKey keyOf(const struct stat& st) { return {st.st_dev, st.st_ino}; }
inline FileId idOf(const struct stat& st)
{
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), true};
}

// The program's lock against a second running copy, one per file however many numbers name it.
// holdLock takes it on a descriptor of its own (a duplicate of fd) or counts one more holder;
// throws 55 when another process holds the file.
void holdLock(int fd, FileKey key, const QString& what);
void releaseLock(FileKey key);
void releaseAllLocks();
bool heldByThisProgram(FileKey key);
// The descriptor that carries the program's lock on the file, or -1 when it holds none.
int lockDescriptor(FileKey key);
// For a file written without being opened under a number: throws 55 when another process holds
// it. The lock taken, if any, lives on fd and ends when fd is closed.
void lockWhileOpen(int fd, FileKey key, const QString& what);

// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// open(2), retried on EINTR; -1 with errno set on failure.
int openRetrying(const QByteArray& path, int flags, mode_t mode = 0666);

}  // namespace platform::files::detail
