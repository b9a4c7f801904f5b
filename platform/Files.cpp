// File numbers and random access by record, on POSIX descriptors at 64-bit offsets.
#include "platform/Errors.h"
#include "platform/FilesInternal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <unistd.h>
#include <vector>

namespace platform::files {

using detail::Descriptor;
using detail::fail;
using detail::FileKey;

namespace {

// Keeps a table of open files indexed by file number and turns record numbers into byte offsets
// for positioned reads and writes. Opening takes the lock before the table slot is filled; closing
// gives both back, after which the number can be used again. The record operations look up the
// slot, check the range, then loop until all bytes are through. A HeldFile duplicates a descriptor
// so that a file outlives its number, and copyOver reads from such a file. Failures leave as
// exceptions, and offsets are 64-bit throughout, which the assertion below guarantees for the
// system calls.
static_assert(sizeof(off_t) == 8, "record offsets need a 64-bit off_t");

// 1,048,576 bytes: the largest buffer copyBytes allocates and the largest step copyOver takes
// between two looks at the fault seam.
constexpr std::size_t CopyChunk = std::size_t{1} << 20;

// A default-constructed value is a free slot: descriptor -1 is what isOpen tests, and release()
// puts the slot back to this state.
struct OpenFile {
    int descriptor = -1;
    int recordLength = 0;
    FileKey key;
    QString name;      // as given, for messages
    QByteArray path;   // where it was opened
};

// Indexed directly by file number, so slot 0 exists but is never handed out. Owns the descriptors
// stored in it.
std::array<OpenFile, MaxFileNumber + 1> openFiles;

bool inRange(int fileNumber)
{
    return fileNumber >= 1 && fileNumber <= MaxFileNumber;
}

// Gives a reference into the table, not a copy. It stays usable after a close, but then shows an
// empty slot, so copy what is needed beyond that point.
OpenFile& openFile(int fileNumber)
{
    if (!isOpen(fileNumber))
        throw Error(ErrorCode::BadFileNameOrNumber, QStringLiteral("file number %1").arg(fileNumber));
    return openFiles.at(static_cast<std::size_t>(fileNumber));
}

std::int64_t recordOffset(const OpenFile& file, std::int64_t n)
{
    // Dividing the limit instead of multiplying n keeps the test itself from overflowing.
    // recordLength is at least 1 because open() refuses less, so the division is defined. With
    // length 128, record 1 starts at 0 and record 3 at 256.
    if (n < 1 || n - 1 > std::numeric_limits<std::int64_t>::max() / file.recordLength)
        throw Error(ErrorCode::BadRecordNumber, QStringLiteral("%1: record %2").arg(file.name).arg(n));
    return (n - 1) * file.recordLength;
}

struct stat statOf(int fd, const QString& what)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        fail(errno, false, what);
    return st;
}

// Writes every byte at offset.
void writeBytes(int fd, const char* data, std::size_t size, std::int64_t offset, const QString& what)
{
    // pwrite may take only part of the data, so pointer, remaining size and offset move on
    // together. A size of 0 writes nothing.
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, false, what);
        }
        // Without this, a write that makes no progress would loop for ever.
        if (written == 0)
            throw Error(ErrorCode::DeviceIo, what);
        data += written;
        size -= static_cast<std::size_t>(written);
        offset += written;
    }
}

// Writes every byte at offset; counts as one write for the fault seam.
void writeAll(int fd, const char* data, std::size_t size, std::int64_t offset, const QString& what)
{
    int injected = 0;
    // The seam is asked once per call, before any byte goes out, so an injected failure leaves the
    // file unchanged. The copying functions call writeBytes directly because they do their own
    // counting.
    if (detail::faultDue(FaultOp::Write, injected))
        fail(injected, false, what);
    writeBytes(fd, data, size, offset, what);
}

// Reads up to size bytes at offset; fewer only at the end of the file.
std::size_t readUpTo(int fd, char* data, std::size_t size, std::int64_t offset, const QString& what)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, data + done, size - done, static_cast<off_t>(offset));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, false, what);
        }
        // pread gives 0 at the end of the file. The short count goes back to the caller, which
        // decides whether it is an error.
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
        offset += got;
    }
    return done;
}

// The file's data, and its length, on disk (what a later reading needs; not its times).
void syncTo(int fd, const QString& what)
{
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR)
            fail(errno, false, what);
    }
}

void cutTo(int fd, std::int64_t newLength, const QString& what)
{
    int injected = 0;
    if (detail::faultDue(FaultOp::Truncate, injected))
        fail(injected, false, what);
    // ftruncate also lengthens: a newLength beyond the present end adds zero bytes.
    while (::ftruncate(fd, static_cast<off_t>(newLength)) != 0) {
        if (errno != EINTR)
            fail(errno, false, what);
    }
}

// Copies up to size bytes of in from inOffset to out at outOffset; fewer only where in ends. In the
// kernel where the file systems allow it, through a buffer where they do not.
std::int64_t copyBytes(int in, std::int64_t inOffset, int out, std::int64_t outOffset, std::int64_t size,
                       const QString& what)
{
    std::int64_t done = 0;
    while (done < size) {
        // Passing offsets by pointer leaves the descriptors' own positions alone. The call changes
        // these locals, so they are worked out afresh from done on each round.
        off_t from = static_cast<off_t>(inOffset + done);
        off_t to = static_cast<off_t>(outOffset + done);
        const ssize_t copied = ::copy_file_range(in, &from, out, &to, static_cast<std::size_t>(size - done), 0);
        if (copied > 0) {
            done += copied;
            continue;
        }
        if (copied < 0 && errno == EINTR)
            continue;
        // 0 is the end of in, or a file system that copies nothing this way; either way the
        // buffer tells. So do the errors of file systems that refuse kernel copies.
        if (copied < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP
            && errno != EPERM && errno != ETXTBSY)
            fail(errno, false, what);
        // Whatever the kernel already copied stays counted in done, and the buffer loop carries on
        // from there.
        break;
    }
    std::vector<char> buffer;
    while (done < size) {
        buffer.resize(static_cast<std::size_t>(std::min<std::int64_t>(size - done, CopyChunk)));
        const std::size_t got = readUpTo(in, buffer.data(), buffer.size(), inOffset + done, what);
        if (got == 0)
            break;
        writeBytes(out, buffer.data(), got, outOffset + done, what);
        done += static_cast<std::int64_t>(got);
    }
    return done;
}

// Both kinds of opening come through here. The table slot is filled last, so a failure at an
// earlier step leaves the number free, and the Descriptor closes the file on the way out.
void open(int fileNumber, const QString& name, int recordLength, bool fresh)
{
    if (!inRange(fileNumber))
        throw Error(ErrorCode::BadFileNameOrNumber, QStringLiteral("file number %1").arg(fileNumber));
    if (isOpen(fileNumber))
        throw Error(ErrorCode::FileAlreadyOpen, QStringLiteral("file number %1").arg(fileNumber));
    // recordOffset and the count checks divide by this length, so 0 must never reach the table.
    if (recordLength < 1)
        throw Error(ErrorCode::PathFileAccess, QStringLiteral("record length %1").arg(recordLength));
    // The fresh file is the program's own: its name is taken exactly, never matched to another.
    const QByteArray path = fresh ? QFile::encodeName(name) : detail::nativePath(name);
    int injected = 0;
    if (detail::faultDue(FaultOp::Open, injected))
        fail(injected, true, name);
    // No O_TRUNC even for a fresh file: it would empty the file before the lock and the checks
    // below. O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    const int flags = O_RDWR | O_CREAT | O_CLOEXEC | (fresh ? O_NOFOLLOW : 0);
    Descriptor file(detail::openRetrying(path, flags));
    if (file.get() < 0)
        fail(errno, true, name);
    const struct stat st = statOf(file.get(), name);
    if (!S_ISREG(st.st_mode))
        throw Error(ErrorCode::BadFileMode, name);
    const FileKey key = detail::keyOf(st);
    // Must come before holdLock, which would simply count one more holder for a file the program
    // already has.
    if (fresh && detail::heldByThisProgram(key))
        throw Error(ErrorCode::FileAlreadyOpen, name);   // emptying it would empty an open file
    detail::holdLock(file.get(), key, name);
    if (fresh) {
        try {
            // Its names are counted once it is locked: with a second name, another file would be
            // overwritten; with none, its previous holder has just removed it.
            const struct stat locked = statOf(file.get(), name);
            if (locked.st_nlink != 1)
                throw Error(ErrorCode::PathFileAccess, name);
            // Only a file left by an unfinished run is cut: ext4 takes a cut to 0 for a file being
            // replaced and writes all of it out when it closes, a cost for a file about to be deleted.
            if (locked.st_size != 0)
                cutTo(file.get(), 0, name);
        } catch (...) {
            // No slot refers to this lock yet, so no later close would give it back.
            detail::releaseLock(key);
            throw;
        }
    }
    // release() hands the descriptor to the table; otherwise the local Descriptor would close it
    // at the end of this function.
    openFiles.at(static_cast<std::size_t>(fileNumber)) = {file.release(), recordLength, key, name, path};
}

// Frees the number and its share of the lock; true when the descriptor closed cleanly.
bool release(OpenFile& file, int& closeErrno)
{
    // On Linux the descriptor is gone even when close reports EINTR. A retry could close a
    // descriptor that has since been given the same number.
    const bool closed = ::close(file.descriptor) == 0 || errno == EINTR;
    // errno is saved before the lock is released, since later calls may change it.
    closeErrno = closed ? 0 : errno;
    detail::releaseLock(file.key);
    file = {};
    return closed;
}

}  // namespace

// Reserves nothing: two calls without an open between them give the same number. With 1, 2 and 4
// in use the answer is 3.
int freeFileNumber()
{
    for (int n = 1; n <= MaxFileNumber; ++n) {
        if (!isOpen(n))
            return n;
    }
    throw Error(ErrorCode::TooManyFiles);
}

// Accepts any int: a number out of range is simply not open. The range test comes first, so at()
// never sees a bad index.
bool isOpen(int fileNumber)
{
    return inRange(fileNumber) && openFiles.at(static_cast<std::size_t>(fileNumber)).descriptor >= 0;
}

void openRandom(int fileNumber, const QString& name, int recordLength)
{
    open(fileNumber, name, recordLength, false);
}

void openRandomFresh(int fileNumber, const QString& name, int recordLength)
{
    open(fileNumber, name, recordLength, true);
}

QByteArray readRecord(int fileNumber, std::int64_t n)
{
    const OpenFile& file = openFile(fileNumber);
    const std::int64_t offset = recordOffset(file, n);
    QByteArray bytes(file.recordLength, Qt::Uninitialized);
    const std::size_t size = static_cast<std::size_t>(file.recordLength);
    // A partial last record counts as missing. In a file of 300 bytes with records of 128, record
    // 3 starts at 256 and finds 44 bytes, so it throws. The uninitialised buffer is therefore
    // returned only when completely filled.
    if (readUpTo(file.descriptor, bytes.data(), size, offset, file.name) < size)
        throw Error(ErrorCode::InputPastEnd, QStringLiteral("%1: record %2").arg(file.name).arg(n));
    return bytes;
}

void writeRecord(int fileNumber, std::int64_t n, const QByteArray& bytes)
{
    const OpenFile& file = openFile(fileNumber);
    writeAll(file.descriptor, bytes.constData(), static_cast<std::size_t>(bytes.size()),
             recordOffset(file, n), file.name);
}

QByteArray readRecords(int fileNumber, std::int64_t first, std::int64_t count)
{
    const OpenFile& file = openFile(fileNumber);
    const std::int64_t offset = recordOffset(file, first);
    // Tests the end of the run, not just its size: offset plus count * recordLength must fit in
    // qsizetype. A count of 0 passes and gives an empty array.
    if (count < 0 || count > (std::numeric_limits<qsizetype>::max() - offset) / file.recordLength)
        throw Error(ErrorCode::BadRecordNumber, QStringLiteral("%1: %2 records").arg(file.name).arg(count));
    const auto size = static_cast<std::size_t>(count * file.recordLength);
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (readUpTo(file.descriptor, bytes.data(), size, offset, file.name) < size)
        throw Error(ErrorCode::InputPastEnd,
                    QStringLiteral("%1: records %2 to %3").arg(file.name).arg(first).arg(first + count - 1));
    return bytes;
}

void writeRecords(int fileNumber, std::int64_t first, const QByteArray& bytes)
{
    const OpenFile& file = openFile(fileNumber);
    const std::int64_t offset = recordOffset(file, first);
    // Only whole records are taken: 300 bytes at length 128 leave a remainder of 44 and are
    // refused before anything is written.
    if (bytes.size() % file.recordLength != 0)
        throw Error(ErrorCode::BadRecordNumber, QStringLiteral("%1: %2 bytes").arg(file.name).arg(bytes.size()));
    const qsizetype count = bytes.size() / file.recordLength;
    int injected = 0;
    // With 5 records of 128 bytes and a fault due on the third write, landing is 2: 256 bytes are
    // written, then the injected error is thrown. Without a fault landing equals count.
    const std::int64_t landing = detail::countBeforeFault(FaultOp::Write, count, injected);
    writeBytes(file.descriptor, bytes.constData(), static_cast<std::size_t>(landing * file.recordLength), offset,
               file.name);
    if (landing < count)
        fail(injected, false, file.name);
}

void copyRecords(int fromNumber, int toNumber, std::int64_t count)
{
    const OpenFile& from = openFile(fromNumber);
    const OpenFile& to = openFile(toNumber);
    // Equal lengths let the records be copied as one run of bytes from offset 0. The division
    // keeps the size computed below from overflowing.
    if (from.recordLength != to.recordLength || count < 0
        || count > std::numeric_limits<std::int64_t>::max() / from.recordLength)
        throw Error(ErrorCode::BadRecordNumber, QStringLiteral("%1: %2 records").arg(from.name).arg(count));
    int injected = 0;
    const std::int64_t landing = detail::countBeforeFault(FaultOp::Write, count, injected);
    const std::int64_t size = landing * from.recordLength;
    // size covers only the records before an injected fault. A source too short even for those
    // gives InputPastEnd, ahead of the injected error.
    if (copyBytes(from.descriptor, 0, to.descriptor, 0, size, to.name) < size)
        throw Error(ErrorCode::InputPastEnd, QStringLiteral("%1: %2 records").arg(from.name).arg(count));
    if (landing < count)
        fail(injected, false, to.name);
}

// In bytes, not records, and asked of the descriptor, so it holds even if the file's name has
// changed.
std::int64_t length(int fileNumber)
{
    const OpenFile& file = openFile(fileNumber);
    return statOf(file.descriptor, file.name).st_size;
}

void truncate(int fileNumber, std::int64_t newLength)
{
    const OpenFile& file = openFile(fileNumber);
    if (newLength < 0)
        throw Error(ErrorCode::BadRecordNumber, QStringLiteral("%1: length %2").arg(file.name).arg(newLength));
    cutTo(file.descriptor, newLength, file.name);
    // Flushing after the cut puts the new length on disk before the call returns.
    syncTo(file.descriptor, file.name);
}

void flush(int fileNumber)
{
    const OpenFile& file = openFile(fileNumber);
    syncTo(file.descriptor, file.name);
}

// Closing a number that is in range but not open does nothing, so closing twice is harmless; a
// number out of range throws.
void close(int fileNumber)
{
    if (!isOpen(fileNumber)) {
        if (!inRange(fileNumber))
            throw Error(ErrorCode::BadFileNameOrNumber, QStringLiteral("file number %1").arg(fileNumber));
        return;
    }
    OpenFile& file = openFiles.at(static_cast<std::size_t>(fileNumber));
    // A copy, because release() clears the slot and the message still needs the name.
    const QString name = file.name;
    int closeErrno = 0;
    if (!release(file, closeErrno))
        fail(closeErrno, false, name);
}

// A failed close does not stop the others: the first error and its file name are kept, and thrown
// only after the open slots and the locks are released.
void closeAll()
{
    int firstErrno = 0;
    QString firstName;
    for (int n = 1; n <= MaxFileNumber; ++n) {
        OpenFile& file = openFiles.at(static_cast<std::size_t>(n));
        if (file.descriptor < 0)
            continue;
        const QString name = file.name;
        int closeErrno = 0;
        if (!release(file, closeErrno) && firstErrno == 0) {
            firstErrno = closeErrno;
            firstName = name;
        }
    }
    detail::releaseAllLocks();
    if (firstErrno != 0)
        fail(firstErrno, false, firstName);
}

// Unlike the record functions, answers a closed or invalid number with an id whose valid is false
// instead of throwing.
FileId idOf(int fileNumber)
{
    if (!isOpen(fileNumber))
        return {};
    struct stat st {};
    if (::fstat(openFiles.at(static_cast<std::size_t>(fileNumber)).descriptor, &st) != 0)
        return {};
    return detail::idOf(st);
}

HeldFile::HeldFile(int fileNumber)
{
    const OpenFile& file = openFile(fileNumber);
    // The descriptor that carries the lock keeps it while any duplicate of it stays open.
    const int locked = detail::lockDescriptor(file.key);
    // Falls back to the file's own descriptor when no lock descriptor exists. The duplicate is
    // independent of the table, so close() on the number leaves it open.
    descriptor_ = ::fcntl(locked >= 0 ? locked : file.descriptor, F_DUPFD_CLOEXEC, 0);
    if (descriptor_ < 0)
        fail(errno, false, file.name);
    id_ = {static_cast<std::uint64_t>(file.key.device), static_cast<std::uint64_t>(file.key.inode), true};
    path_ = file.path;
    name_ = file.name;
}

HeldFile::~HeldFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void HeldFile::remove()
{
    int injected = 0;
    if (detail::faultDue(FaultOp::Remove, injected))
        fail(injected, false, name_);
    struct stat st {};
    // When the name is gone or now leads to a different file, nothing is deleted and the file is
    // just let go. If unlink fails, the exception leaves the descriptor open, and the destructor
    // closes it later.
    if (::lstat(path_.constData(), &st) == 0 && detail::idOf(st) == id_ && ::unlink(path_.constData()) != 0)
        fail(errno, false, name_);
    ::close(descriptor_);
    // Keeps the destructor from closing a descriptor number that may by then belong to another
    // file.
    descriptor_ = -1;
}

void copyOver(const HeldFile& source, const QString& target, std::int64_t length)
{
    // Runs before the target is opened, so whatever the job does to the files is met by the steps
    // below.
    detail::runCopyJob();
    int injected = 0;
    if (detail::faultDue(FaultOp::Copy, injected))
        fail(injected, false, target);
    // Opened without O_TRUNC, so the target's old bytes remain until they are overwritten.
    Descriptor out(detail::openRetrying(detail::nativePath(target), O_WRONLY | O_CREAT | O_CLOEXEC));
    if (out.get() < 0)
        fail(errno, true, target);
    const struct stat outStat = statOf(out.get(), target);
    if (detail::idOf(outStat) == source.id())
        return;   // one file under two names: it already holds its own content
    if (!S_ISREG(outStat.st_mode))
        throw Error(ErrorCode::BadFileMode, target);
    detail::lockWhileOpen(out.get(), detail::keyOf(outStat), target);

    for (std::int64_t copied = 0; copied < length;) {
        // A length of 2.5 MiB goes in steps of 1, 1 and 0.5 MiB, and each step counts as one write
        // for the fault seam.
        const std::int64_t chunk = std::min<std::int64_t>(length - copied, CopyChunk);
        if (detail::faultDue(FaultOp::Write, injected))
            fail(injected, false, target);
        const std::int64_t got = copyBytes(source.descriptor(), copied, out.get(), copied, chunk, target);
        copied += got;
        // Cutting the target to what was read would drop the records that a shorter source lacks.
        if (got < chunk)
            throw Error(ErrorCode::InputPastEnd, source.name());
    }
    // The order matters: the new bytes reach the disk first, then the surplus is cut, then the new
    // length is flushed. With an old target of 900 bytes and a length of 600, bytes 600 to 899
    // stay until the copied part is on disk.
    syncTo(out.get(), target);
    cutTo(out.get(), length, target);
    syncTo(out.get(), target);
}

// Works by name alone and does not consult the table of open files. A name that does not exist is
// an error, since unlink fails on it.
void remove(const QString& name)
{
    const QByteArray path = detail::nativePath(name);
    int injected = 0;
    if (detail::faultDue(FaultOp::Remove, injected))
        fail(injected, false, name);
    if (::unlink(path.constData()) != 0)
        fail(errno, false, name);
}

QString currentDirectory()
{
    return QDir::currentPath();
}

// Changes the directory of the whole process, so relative names used afterwards start from there.
void setCurrentDirectory(const QString& path)
{
    const QByteArray native = detail::nativePath(path);
    if (::chdir(native.constData()) != 0)
        fail(errno, true, path);
}

// Qt needs the application object to exist before this is called.
QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

namespace detail {

// After release() the value is -1, so a descriptor handed on is not closed here.
Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// mode matters only when flags contain O_CREAT, and the process umask narrows it. Errors other
// than EINTR go back to the caller with errno untouched.
int openRetrying(const QByteArray& path, int flags, mode_t mode)
{
    for (;;) {
        const int fd = ::open(path.constData(), flags, mode);
        if (fd >= 0 || errno != EINTR)
            return fd;
    }
}

}  // namespace detail
}  // namespace platform::files
