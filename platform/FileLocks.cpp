// Locks against a second running copy of the program. Classic fcntl locks vanish when any
// descriptor of the file closes, and flock or open-file-description locks would also refuse this
// program's own second opening of a file it holds. So each file held open gets one
// open-file-description lock, on a duplicate descriptor kept for as long as any file number names
// the file; further openings by this program share it.
#include "platform/Errors.h"
#include "platform/FilesInternal.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace platform::files::detail {
namespace {

struct HeldLock {
    int descriptor = -1;
    int holders = 0;
};

std::map<FileKey, HeldLock>& heldLocks()
{
    static std::map<FileKey, HeldLock> locks;
    return locks;
}

// Locks the whole file for writing on fd's open file description.
// False when another process holds it; true when locked, or when the file system has no locks.
bool lockWholeFile(int fd, const QString& what)
{
    struct flock request {};
    request.l_type = F_WRLCK;
    request.l_whence = SEEK_SET;
    request.l_start = 0;
    request.l_len = 0;
    request.l_pid = 0;
    while (::fcntl(fd, F_OFD_SETLK, &request) != 0) {
        switch (errno) {
        case EINTR:
            continue;
        case EAGAIN:
        case EACCES:
            return false;
        case ENOLCK:
        case EINVAL:
        case EOPNOTSUPP:
            return true;   // a file system without locks: open it all the same
        default:
            fail(errno, true, what);
        }
    }
    return true;
}

void closeDescriptor(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

}  // namespace

void holdLock(int fd, FileKey key, const QString& what)
{
    auto& locks = heldLocks();
    if (auto held = locks.find(key); held != locks.end()) {
        ++held->second.holders;
        return;
    }
    Descriptor own(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (own.get() < 0)
        fail(errno, true, what);
    if (!lockWholeFile(own.get(), what))
        throw Error(ErrorCode::FileAlreadyOpen, what);
    locks.emplace(key, HeldLock{own.release(), 1});
}

void releaseLock(FileKey key)
{
    auto& locks = heldLocks();
    const auto held = locks.find(key);
    if (held == locks.end() || --held->second.holders > 0)
        return;
    closeDescriptor(held->second.descriptor);
    locks.erase(held);
}

void releaseAllLocks()
{
    for (const auto& [key, held] : heldLocks())
        closeDescriptor(held.descriptor);
    heldLocks().clear();
}

bool heldByThisProgram(FileKey key)
{
    return heldLocks().contains(key);
}

int lockDescriptor(FileKey key)
{
    const auto held = heldLocks().find(key);
    return held == heldLocks().end() ? -1 : held->second.descriptor;
}

void lockWhileOpen(int fd, FileKey key, const QString& what)
{
    if (heldByThisProgram(key))
        return;
    if (!lockWholeFile(fd, what))
        throw Error(ErrorCode::FileAlreadyOpen, what);
}

}  // namespace platform::files::detail
