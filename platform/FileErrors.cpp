// The one table from errno to the program's error codes, and the seam that lets tests make
// file operations fail.
#include "platform/Errors.h"
#include "platform/FilesInternal.h"

#include <array>
#include <cerrno>
#include <functional>

namespace platform::files {
namespace {

// Turns an errno into a thrown Error, and holds one armed fault per kind of operation plus one job
// for the next copy. injectFault and runBeforeNextCopy arm that state; countBeforeFault, faultDue
// and runCopyJob use it up, so each arming serves once. The state is shared by the whole process
// and has no lock.
struct ErrnoCode {
    int errnoValue;
    std::int16_t whenOpening;   // opening, creating or reaching a path
    std::int16_t otherwise;     // reading, writing, removing a file already named
};

const std::array<ErrnoCode, 16> ErrnoCodes{{
    {ENOENT, ErrorCode::PathNotFound, ErrorCode::FileNotFound},
    {ENOTDIR, ErrorCode::PathNotFound, ErrorCode::PathNotFound},
    {ENAMETOOLONG, ErrorCode::BadFileName, ErrorCode::BadFileName},
    {EINVAL, ErrorCode::BadFileName, ErrorCode::BadFileName},
    {EILSEQ, ErrorCode::BadFileName, ErrorCode::BadFileName},
    {EACCES, ErrorCode::BadFileMode, ErrorCode::PermissionDenied},
    {EPERM, ErrorCode::BadFileMode, ErrorCode::PermissionDenied},
    {EROFS, ErrorCode::BadFileMode, ErrorCode::PermissionDenied},
    {EISDIR, ErrorCode::BadFileMode, ErrorCode::PathFileAccess},
    {EIO, ErrorCode::DeviceIo, ErrorCode::DeviceIo},
    {ENOSPC, ErrorCode::DeviceIo, ErrorCode::DeviceIo},
    {EDQUOT, ErrorCode::DeviceIo, ErrorCode::DeviceIo},
    {ENXIO, ErrorCode::DeviceUnavailable, ErrorCode::DeviceUnavailable},
    {ENODEV, ErrorCode::DeviceUnavailable, ErrorCode::DeviceUnavailable},
    {EMFILE, ErrorCode::TooManyFiles, ErrorCode::TooManyFiles},
    {ENFILE, ErrorCode::TooManyFiles, ErrorCode::TooManyFiles},
}};

struct PendingFault {
    // Units still to go up to and including the one that fails.
    int countdown = 0;   // 0: none
    int errnoValue = 0;
};

std::array<PendingFault, 5> pendingFaults;
std::function<void()> pendingCopyJob;

PendingFault& pendingFault(FaultOp op)
{
    return pendingFaults.at(static_cast<std::size_t>(op));
}

}  // namespace

// ENOENT gives 76 when opening and 53 otherwise; an errno with no row gives 75.
std::int16_t codeForErrno(int errnoValue, bool opening)
{
    for (const ErrnoCode& entry : ErrnoCodes) {
        if (entry.errnoValue == errnoValue)
            return opening ? entry.whenOpening : entry.otherwise;
    }
    return ErrorCode::PathFileAccess;
}

void injectFault(FaultOp op, int k, int errnoValue)
{
    // Replaces a fault still armed for op; a k of zero or less disarms it.
    pendingFault(op) = {k > 0 ? k : 0, errnoValue};
}

void runBeforeNextCopy(std::function<void()> job)
{
    pendingCopyJob = std::move(job);
}

void clearFaults()
{
    pendingFaults.fill({});
    pendingCopyJob = nullptr;
}

namespace detail {

void fail(int errnoValue, bool opening, const QString& what)
{
    // The box that names the error gives its French description; the system's own text is English.
    throw Error(codeForErrno(errnoValue, opening), what);
}

// Returns how many of count units may go ahead. errnoValue is written only when the fault strikes.
// With k = 5, a first count of 3 passes whole and leaves 2; a second count of 3 returns 1 and sets
// errnoValue.
std::int64_t countBeforeFault(FaultOp op, std::int64_t count, int& errnoValue)
{
    PendingFault& fault = pendingFault(op);
    if (fault.countdown == 0 || count <= 0)
        return count;
    if (fault.countdown > count) {
        // The cast cannot overflow, as count is below an int here.
        fault.countdown -= static_cast<int>(count);
        return count;
    }
    const std::int64_t before = fault.countdown - 1;
    fault.countdown = 0;
    errnoValue = fault.errnoValue;
    return before;
}

// Counts each call as one unit, so k = 3 fails the third call.
bool faultDue(FaultOp op, int& errnoValue)
{
    return countBeforeFault(op, 1, errnoValue) == 0;
}

void runCopyJob()
{
    if (!pendingCopyJob)
        return;
    const std::function<void()> job = std::move(pendingCopyJob);
    // Cleared before the call, so the job can arm a new one, and a copy made inside it does not
    // run it again.
    pendingCopyJob = nullptr;
    job();
}

}  // namespace detail
}  // namespace platform::files
