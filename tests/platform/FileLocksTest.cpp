// A file the program holds is locked against a second running copy, however many of the
// program's own file numbers name it.
#include "platform/Errors.h"
#include "platform/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThrownCode.h"

#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace files = platform::files;
using testing_support::thrownCode;

namespace {

// What another running copy does: its own opening and a whole-file lock of its own.
// The child calls only async-signal-safe functions.
int openAndLock(const char* path)
{
    // A write lock needs a descriptor open for writing. This opening also has a lock identity of
    // its own, apart from descriptors inherited through fork().
    const int fd = ::open(path, O_RDWR);
    if (fd < 0)
        return -1;
    // All zeros but for the two fields below: start 0 and length 0 mean the whole file, however
    // far it grows, and this kind of lock requires a process id of 0.
    struct flock request {};
    request.l_type = F_WRLCK;
    request.l_whence = SEEK_SET;
    // Does not wait: when someone else holds a lock, it fails at once.
    if (::fcntl(fd, F_OFD_SETLK, &request) != 0) {
        ::close(fd);
        return -1;
    }
    // The descriptor is left open on purpose, since closing it would drop the lock.
    return fd;
}

// True when another process can lock the file for itself.
bool anotherProcessCanLock(const QString& path)
{
    // Converted before the fork because it allocates memory, which the child may not do.
    const QByteArray native = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(openAndLock(native.constData()) >= 0 ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 0 means that the child got the lock, which ended with it.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Another process that holds the file locked until this object ends.
class OtherCopy {
public:
    explicit OtherCopy(const QString& path)
    {
        const QByteArray native = QFile::encodeName(path);
        int ready[2];
        int release[2];
        // On failure locked() stays false, which callers must check before relying on the lock.
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        child_ = ::fork();
        // The child first closes its copy of the release pipe's write end. While it held one, its
        // read below would never see the end of the pipe.
        if (child_ == 0) {
            ::close(release[1]);
            const char locked = openAndLock(native.constData()) >= 0 ? 'y' : 'n';
            (void)!::write(ready[1], &locked, 1);
            char ignored = 0;
            (void)!::read(release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        releaseEnd_ = release[1];
        char locked = 0;
        // Blocks until the child has tried the lock, so the result is settled when the constructor
        // returns. A child that dies first gives 0 bytes, hence false.
        locked_ = ::read(ready[0], &locked, 1) == 1 && locked == 'y';
        ::close(ready[0]);
    }
    // The close must precede the wait: it is what ends the child's read, and in the other order
    // both processes would wait forever.
    ~OtherCopy()
    {
        ::close(releaseEnd_);
        int status = 0;
        if (child_ > 0)
            ::waitpid(child_, &status, 0);
    }
    // A copy would close the same descriptor and wait for the same child twice.
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    bool locked() const { return locked_; }

private:
    pid_t child_ = -1;
    int releaseEnd_ = -1;
    bool locked_ = false;
};

class FileLocksTest : public ::testing::Test {
protected:
    // The table of file numbers is shared by the whole process, so a number left open would reach
    // into the next test.
    void TearDown() override { files::closeAll(); }

    testing_support::TempFolder folder;
};

TEST_F(FileLocksTest, TheLockLastsWhileAnyNumberNamesTheFile)
{
    for (const bool firstClosedFirst : {true, false}) {
        SCOPED_TRACE(firstClosedFirst ? "first number closed first" : "second number closed first");
        files::openRandom(1, "LOG.DAT", 537);
        EXPECT_FALSE(anotherProcessCanLock(folder.file("LOG.DAT")));
        // Another case, same file: the second number must share the program's own lock and not be
        // refused by it.
        files::openRandom(2, "log.dat", 537);
        files::writeRecord(2, 1, QByteArray(537, 'x'));
        files::close(firstClosedFirst ? 1 : 2);
        EXPECT_FALSE(anotherProcessCanLock(folder.file("LOG.DAT")));
        EXPECT_EQ(files::readRecord(firstClosedFirst ? 2 : 1, 1), QByteArray(537, 'x'));
        files::close(firstClosedFirst ? 2 : 1);
        EXPECT_TRUE(anotherProcessCanLock(folder.file("LOG.DAT")));
    }
}

TEST_F(FileLocksTest, ClosingEverythingDropsEveryLock)
{
    files::openRandom(1, "A.DAT", 537);
    files::openRandom(2, "A.DAT", 537);
    files::openRandomFresh(3, "B.DAT", 537);
    files::closeAll();
    EXPECT_TRUE(anotherProcessCanLock(folder.file("A.DAT")));
    EXPECT_TRUE(anotherProcessCanLock(folder.file("B.DAT")));
}

TEST_F(FileLocksTest, AHeldFileStaysLockedPastClosingEverythingUntilRemoved)
{
    files::openRandomFresh(1, "TMP.DAT", 537);
    // Takes hold of the file behind number 1, which must still be open here.
    files::HeldFile held(1);
    files::closeAll();
    EXPECT_FALSE(anotherProcessCanLock(folder.file("TMP.DAT")));
    held.remove();
    // A new file under the old name; the removal has left no lock that could reach it.
    folder.write("TMP.DAT", "made again");
    EXPECT_TRUE(anotherProcessCanLock(folder.file("TMP.DAT")));
}

TEST_F(FileLocksTest, AFileHeldByAnotherCopyIsNeitherOpenedNorChanged)
{
    const QByteArray content(1611, 'k');
    folder.write("LOG.DAT", content);
    folder.write("TMP.DAT", "new content");
    // Locked before the cases run and held until the test ends, so each case meets the same
    // foreign lock.
    const OtherCopy other(folder.file("LOG.DAT"));
    ASSERT_TRUE(other.locked());
    const struct {
        const char* what;
        std::function<void()> action;
    } cases[] = {
        {"opening", [] { files::openRandom(1, "LOG.DAT", 537); }},
        {"fresh opening", [] { files::openRandomFresh(1, "LOG.DAT", 537); }},
        {"copy over it",
         [] {
             files::openRandom(9, "TMP.DAT", 537);
             const files::HeldFile source(9);
             files::close(9);
             files::copyOver(source, "LOG.DAT", 11);
         }},
    };
    for (const auto& c : cases) {
        // The lock must be tested before anything is emptied or written; the fresh opening and the
        // copy would otherwise destroy the content compared below.
        EXPECT_EQ(thrownCode(c.action), 55) << c.what;
        EXPECT_FALSE(files::isOpen(1)) << c.what;
        EXPECT_EQ(folder.read("LOG.DAT"), content) << c.what;
    }
    files::openRandom(1, "TMP.DAT", 537);
    // The refusals used up no number: 1 could still be opened, and 2 is the next one free.
    EXPECT_EQ(files::freeFileNumber(), 2);
}

}  // namespace
