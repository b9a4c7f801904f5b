// File numbers and random access by record, on POSIX descriptors at 64-bit offsets.
#include "platform/Errors.h"
#include "platform/FilesInternal.h"

#include <QCoreApplication>
#include <QDir>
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

// Offsets are cast to off_t for pread, pwrite and ftruncate; a 32-bit off_t would silently cut any
// offset past 2 GiB.
static_assert(sizeof(off_t) == 8, "record offsets need a 64-bit off_t");

// 1 MiB, the size of copyOver's buffer. Each chunk passes through writeAll and so counts as one
// write for the fault seam: a different size changes which injected write fault hits a copy.
constexpr std::size_t CopyChunk = std::size_t{1} << 20;

// One slot of the table below. A descriptor of -1 marks the slot as free; otherwise the slot owns
// the descriptor and one share of the lock on key, and release() gives up both.
struct OpenFile {
    int descriptor = -1;
    int recordLength = 0;
    FileKey key;
    QString name;
};

// Indexed by file number itself, hence the extra element; slot 0 is never used.
std::array<OpenFile, MaxFileNumber + 1> openFiles;

bool inRange(int fileNumber)
{
    return fileNumber >= 1 && fileNumber <= MaxFileNumber;
}

// The way from a number to its slot for the record operations. What it returns has a valid
// descriptor and a record length of at least 1, which the divisions by recordLength rely on.
OpenFile& openFile(int fileNumber)
{
    if (!isOpen(fileNumber))
        throw Error(ErrorCode::BadFileNameOrNumber, QStringLiteral("file number %1").arg(fileNumber));
    return openFiles.at(static_cast<std::size_t>(fileNumber));
}

std::int64_t recordOffset(const OpenFile& file, std::int64_t n)
{
    // Dividing the limit instead of multiplying n keeps the test itself from overflowing, and
    // testing n < 1 first keeps n - 1 in range. With 128-byte records, record 3 starts at byte
    // 256.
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
    // pwrite may take only part of the data, so the loop moves on by what was written. A size of
    // zero writes nothing.
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, false, what);
        }
        // No progress and no errno: going round again could loop forever.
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
    // Asked before the first byte goes out, so an injected failure leaves the file as it was.
    int injected = 0;
    if (detail::faultDue(FaultOp::Write, injected))
        fail(injected, false, what);
    writeBytes(fd, data, size, offset, what);
}

// Reads up to size bytes at offset; fewer only at the end of the file.
std::size_t readUpTo(int fd, char* data, std::size_t size, std::int64_t offset, const QString& what)
{
    // With 100 bytes left and 128 asked for, the first pread can give 100 and the next gives 0, so
    // 100 is returned. Callers that need a whole record compare the result with the size they
    // asked for.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, data + done, size - done, static_cast<off_t>(offset));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, false, what);
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
        offset += got;
    }
    return done;
}

void syncTo(int fd, const QString& what)
{
    if (::fsync(fd) != 0)
        fail(errno, false, what);
}

// ftruncate also lengthens: a newLength beyond the end extends the file with zero bytes.
void cutTo(int fd, std::int64_t newLength, const QString& what)
{
    int injected = 0;
    if (detail::faultDue(FaultOp::Truncate, injected))
        fail(injected, false, what);
    while (::ftruncate(fd, static_cast<off_t>(newLength)) != 0) {
        if (errno != EINTR)
            fail(errno, false, what);
    }
}

// The slot is filled last, so a throw on the way leaves the number free, and the Descriptor closes
// the file.
void open(int fileNumber, const QString& name, int recordLength, bool fresh)
{
    if (!inRange(fileNumber))
        throw Error(ErrorCode::BadFileNameOrNumber, QStringLiteral("file number %1").arg(fileNumber));
    if (isOpen(fileNumber))
        throw Error(ErrorCode::FileAlreadyOpen, QStringLiteral("file number %1").arg(fileNumber));
    if (recordLength < 1)
        throw Error(ErrorCode::PathFileAccess, QStringLiteral("record length %1").arg(recordLength));
    // Resolved before the fault seam is asked, so a refused name does not use up an injected
    // fault.
    const QByteArray path = detail::nativePath(name);
    int injected = 0;
    if (detail::faultDue(FaultOp::Open, injected))
        fail(injected, true, name);
    // O_TRUNC is left out even for a fresh file: emptying waits until the lock is held, or a file
    // in use by another process would lose its content.
    const int flags = O_RDWR | O_CREAT | O_CLOEXEC | (fresh ? O_NOFOLLOW : 0);
    Descriptor file(detail::openRetrying(path, flags));
    if (file.get() < 0)
        fail(errno, true, name);
    // The open can also succeed on a device or a pipe, which has no records to address by offset.
    const struct stat st = statOf(file.get(), name);
    if (!S_ISREG(st.st_mode))
        throw Error(ErrorCode::BadFileMode, name);
    const FileKey key = detail::keyOf(st);
    if (fresh && detail::heldByThisProgram(key))
        throw Error(ErrorCode::FileAlreadyOpen, name);   // emptying it would empty an open file
    detail::holdLock(file.get(), key, name);
    if (fresh) {
        try {
            cutTo(file.get(), 0, name);
        } catch (...) {
            // No slot records this holder yet, so no later close would give its share of the lock
            // back.
            detail::releaseLock(key);
            throw;
        }
    }
    // From here the slot owns the descriptor; release() keeps the local Descriptor from closing it
    // on return.
    openFiles.at(static_cast<std::size_t>(fileNumber)) = {file.release(), recordLength, key, name};
}

// Frees the number and its share of the lock; true when the descriptor closed cleanly.
bool release(OpenFile& file, int& closeErrno)
{
    // On Linux the descriptor is gone even when close reports EINTR; a second close could hit a
    // number already reused.
    const bool closed = ::close(file.descriptor) == 0 || errno == EINTR;
    // Saved before releaseLock can change errno.
    closeErrno = closed ? 0 : errno;
    detail::releaseLock(file.key);
    // The slot is freed even when close failed, and its name goes too, so callers copy the name
    // beforehand.
    file = {};
    return closed;
}

}  // namespace

// Reserves nothing: two calls with no open between them return the same number.
int freeFileNumber()
{
    for (int n = 1; n <= MaxFileNumber; ++n) {
        if (!isOpen(n))
            return n;
    }
    throw Error(ErrorCode::TooManyFiles);
}

bool isOpen(int fileNumber)
{
    // The range test comes first so that at() is not reached with a bad index; any int may be
    // passed.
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
    // The offset is taken off the limit before dividing, so neither the byte count nor the end of
    // the range can overflow. With 128-byte records, first 3 and count 2 read 256 bytes from byte
    // 256. A count of 0 gives an empty array.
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
    // A partial record is refused before anything is written.
    if (bytes.size() % file.recordLength != 0)
        throw Error(ErrorCode::BadRecordNumber, QStringLiteral("%1: %2 bytes").arg(file.name).arg(bytes.size()));
    const qsizetype count = bytes.size() / file.recordLength;
    // This loop only asks the seam, once per record, and writes nothing unless a fault is due. If
    // the third of five 128-byte records is to fail, j is 2: the first 256 bytes are written, then
    // the error is thrown.
    for (qsizetype j = 0; j < count; ++j) {
        int injected = 0;
        if (detail::faultDue(FaultOp::Write, injected)) {
            writeBytes(file.descriptor, bytes.constData(), static_cast<std::size_t>(j * file.recordLength), offset,
                       file.name);
            fail(injected, false, file.name);
        }
    }
    // writeBytes rather than writeAll, since the loop has already counted these writes.
    writeBytes(file.descriptor, bytes.constData(), static_cast<std::size_t>(bytes.size()), offset, file.name);
}

// In bytes, not records.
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
    syncTo(file.descriptor, file.name);
}

void flush(int fileNumber)
{
    const OpenFile& file = openFile(fileNumber);
    syncTo(file.descriptor, file.name);
}

// Closing a number that is in range but not open does nothing; one out of range throws.
void close(int fileNumber)
{
    if (!isOpen(fileNumber)) {
        if (!inRange(fileNumber))
            throw Error(ErrorCode::BadFileNameOrNumber, QStringLiteral("file number %1").arg(fileNumber));
        return;
    }
    OpenFile& file = openFiles.at(static_cast<std::size_t>(fileNumber));
    const QString name = file.name;
    int closeErrno = 0;
    if (!release(file, closeErrno))
        fail(closeErrno, false, name);
}

// A failed close does not stop the loop: the remaining files are still closed and all locks
// dropped, and only then is the first failure thrown.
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

// Reports failure through valid instead of throwing. Two invalid ids compare equal, so check valid
// before taking a match to mean one file.
FileId idOf(int fileNumber)
{
    if (!isOpen(fileNumber))
        return {};
    struct stat st {};
    if (::fstat(openFiles.at(static_cast<std::size_t>(fileNumber)).descriptor, &st) != 0)
        return {};
    return detail::idOf(st);
}

void copyOver(const QString& source, const QString& target)
{
    int injected = 0;
    // Comes before target is opened, so an injected failure neither creates nor changes it.
    if (detail::faultDue(FaultOp::Copy, injected))
        fail(injected, false, target);
    Descriptor in(detail::openRetrying(detail::nativePath(source), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        fail(errno, false, source);
    // No O_TRUNC: the old bytes stay until new ones replace them.
    Descriptor out(detail::openRetrying(detail::nativePath(target), O_WRONLY | O_CREAT | O_CLOEXEC));
    if (out.get() < 0)
        fail(errno, true, target);
    const struct stat inStat = statOf(in.get(), source);
    const struct stat outStat = statOf(out.get(), target);
    if (detail::keyOf(inStat) == detail::keyOf(outStat))
        return;   // one file under two names: it already holds its own content
    if (!S_ISREG(inStat.st_mode) || !S_ISREG(outStat.st_mode))
        throw Error(ErrorCode::BadFileMode, S_ISREG(inStat.st_mode) ? target : source);
    // Taken before the first write; it ends when out closes, on return or on a throw.
    detail::lockWhileOpen(out.get(), detail::keyOf(outStat), target);

    std::vector<char> chunk(CopyChunk);
    // Serves as read offset, write offset and finally target's new length; an empty source leaves
    // it at 0.
    std::int64_t copied = 0;
    for (;;) {
        const std::size_t got = readUpTo(in.get(), chunk.data(), chunk.size(), copied, source);
        if (got == 0)
            break;
        writeAll(out.get(), chunk.data(), got, copied, target);
        copied += static_cast<std::int64_t>(got);
    }
    // The new bytes must reach the disk before the length shrinks. Copying 100 bytes over 300
    // replaces bytes 0 to 99, flushes, then cuts 300 to 100; the second flush makes the new length
    // last.
    syncTo(out.get(), target);
    cutTo(out.get(), copied, target);
    syncTo(out.get(), target);
}

void remove(const QString& name)
{
    const QByteArray path = detail::nativePath(name);
    int injected = 0;
    if (detail::faultDue(FaultOp::Remove, injected))
        fail(injected, false, name);
    // unlink takes away the name only: a file still open keeps its content until its last
    // descriptor closes.
    if (::unlink(path.constData()) != 0)
        fail(errno, false, name);
}

QString currentDirectory()
{
    return QDir::currentPath();
}

// Changes the folder for the whole process: relative names resolved later start there, while files
// already open are unaffected.
void setCurrentDirectory(const QString& path)
{
    const QByteArray native = detail::nativePath(path);
    if (::chdir(native.constData()) != 0)
        fail(errno, true, path);
}

QString programFolder()
{
    // Needs the application object to exist already.
    return QCoreApplication::applicationDirPath();
}

namespace detail {

Descriptor::~Descriptor()
{
    // After release() the value is -1 and nothing is closed here.
    if (fd_ >= 0)
        ::close(fd_);
}

// mode matters only when O_CREAT makes a new file, and the umask still reduces it.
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
