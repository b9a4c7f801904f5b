/*
 * Builds logs of numbered records on disk, drives a logbook window over them, and measures time
 * and memory. A record's content follows from its number, so a benchmark can compute the bytes it
 * expects at a position instead of keeping a copy. The bench folder, the installed box driver and
 * the figures are shared by the whole process: main sets the folder before anything asks for it,
 * and a LogNameBoxes must be alive before openLogbook runs.
 */
#include "bench/BenchSupport.h"

#include "log/LogRecord.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace bench {

namespace {

const BenchFolder* currentFolder = nullptr;

[[noreturn]] void failWithErrno(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Owns one file descriptor. A failed open throws from the constructor, so the destructor never
// sees a negative descriptor, and copying is deleted because two owners would close the same one
// twice.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0666))
    {
        if (fd_ < 0)
            failWithErrno("open " + path.string());
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(fd_); }
    int get() const { return fd_; }

private:
    int fd_;
};

void writeAllAt(int fd, const QByteArray& bytes, std::int64_t offset)
{
    const char* data = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    // pwrite may take fewer bytes than asked, so the loop moves the data pointer and the offset on
    // by what was written and goes round again. A call interrupted by a signal is repeated
    // unchanged.
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, data, left, static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failWithErrno("pwrite");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
        offset += written;
    }
}

void syncOrFail(int fd)
{
    if (::fsync(fd) != 0)
        failWithErrno("fsync");
}

// A field of /proc/self/status, in bytes.
std::int64_t statusKiB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon makes the whole key match, not just a prefix of a longer one. stoll skips the
        // blanks after it and stops at the unit: a value of "2048 kB" gives 2048 * 1024 =
        // 2,097,152.
        if (line.rfind(key + ":", 0) == 0)
            return std::stoll(line.substr(key.size() + 1)) * 1024;
    }
    return -1;
}

}  // namespace

BenchFolder::BenchFolder() : previous_(QDir::currentPath())
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    platform::files::setCurrentDirectory(dir_.path());
}

BenchFolder::~BenchFolder()
{
    // Leaves the folder first: dir_ is destroyed after this body, and the temporary folder is
    // deleted with it.
    QDir::setCurrent(previous_);
}

std::filesystem::path BenchFolder::file(const QString& name) const
{
    return std::filesystem::path(dir_.filePath(name).toStdString());
}

const BenchFolder& benchFolder()
{
    if (!currentFolder)
        throw std::logic_error("no bench folder");
    return *currentFolder;
}

void setBenchFolder(const BenchFolder* folder)
{
    currentFolder = folder;
}

LogNameBoxes::LogNameBoxes() : previous_(platform::boxDriver())
{
    // The driver found here is put back by the destructor, so nested objects must end in the
    // reverse order of their making.
    platform::setBoxDriver(this);
}

LogNameBoxes::~LogNameBoxes()
{
    platform::setBoxDriver(previous_);
}

int LogNameBoxes::message(const platform::MessageRequest& request)
{
    // Only the first text is kept, since later boxes may merely follow from the first. Answering
    // Ok keeps the command from waiting for a user, and FileErrorAction takes it as giving up, so
    // a failing step is not tried again without end.
    if (unexpected_.isEmpty())
        unexpected_ = request.text;
    return platform::Answer::Ok;
}

QString LogNameBoxes::input(const platform::InputRequest&)
{
    return name_;
}

QByteArray numberedRecordBytes(std::int64_t n)
{
    logbook::LogRecord record;
    record.setField(logbook::Field::Callsign, QStringLiteral("F%1").arg(n));
    record.setField(logbook::Field::OperatorFirstName, QStringLiteral("Op%1").arg(n));
    record.setField(logbook::Field::Comments, QStringLiteral("QSO %1").arg(n));
    record.setField(logbook::Field::Mode, QStringLiteral("SSTV"));
    return record.toBytes();
}

void writeLog(const std::filesystem::path& path, std::int32_t records)
{
    constexpr std::int32_t ChunkRecords = 256;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    QByteArray chunk;
    chunk.reserve(ChunkRecords * logbook::RecordLength);
    std::int64_t offset = 0;
    // Record numbers start at 1. With 32,767 records, 127 full chunks of 256 are written, then the
    // last 255 when n reaches records. With 0 records the loop does not run and the file stays
    // empty.
    for (std::int32_t n = 1; n <= records; ++n) {
        chunk += numberedRecordBytes(n);
        if (n % ChunkRecords == 0 || n == records) {
            writeAllAt(file.get(), chunk, offset);
            offset += chunk.size();
            chunk.clear();
        }
    }
    syncOrFail(file.get());
}

void writeSparseLog(const std::filesystem::path& path, std::int64_t records, const std::vector<std::int64_t>& written)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // ftruncate sets the full length without writing the records between, which read back as zero
    // bytes. Record n starts at (n - 1) * RecordLength, so record 1 is at offset 0.
    if (::ftruncate(file.get(), static_cast<off_t>(records * logbook::RecordLength)) != 0)
        failWithErrno("ftruncate " + path.string());
    for (const std::int64_t n : written)
        writeAllAt(file.get(), numberedRecordBytes(n), (n - 1) * logbook::RecordLength);
    syncOrFail(file.get());
}

std::int64_t fileLength(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? -1 : static_cast<std::int64_t>(size);
}

QByteArray recordOnDisk(const std::filesystem::path& path, std::int64_t n)
{
    const Descriptor file(path, O_RDONLY);
    QByteArray bytes(logbook::RecordLength, '\0');
    const ssize_t got = ::pread(file.get(), bytes.data(), static_cast<std::size_t>(bytes.size()),
                                static_cast<off_t>((n - 1) * logbook::RecordLength));
    // A short or failed read gives an empty array, which equals no numbered record, so a
    // comparison with the expected bytes fails.
    if (got != bytes.size())
        return {};
    return bytes;
}

std::unique_ptr<logbook::Form1> openLogbook(LogNameBoxes& boxes, const QString& name)
{
    // The name must be set before openFileClick, whose file name prompt is answered by the box
    // driver.
    boxes.setName(name);
    auto form = std::make_unique<logbook::Form1>();
    form->showModeless();
    form->openFileClick();
    QCoreApplication::processEvents();
    if (form->fileNumber() == 0 || form->recordNumber() != 1)
        throw std::runtime_error("the log did not open: " + name.toStdString());
    return form;
}

void closeLogbook(std::unique_ptr<logbook::Form1>& form)
{
    // The window goes first, then the files it left open; the last call handles events still
    // waiting.
    form.reset();
    platform::files::closeAll();
    QCoreApplication::processEvents();
}

double timed(const std::function<void()>& job)
{
    const auto start = std::chrono::steady_clock::now();
    job();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
}

double floorSeconds(const std::filesystem::path& log, const std::filesystem::path& copy)
{
    std::filesystem::remove(copy);
    return timed([&] {
        std::filesystem::copy_file(log, copy, std::filesystem::copy_options::overwrite_existing);
        // fsync acts on the file, not on the descriptor that wrote it, so opening the finished
        // copy again is enough to flush it. The flush is inside the time because the floor stands
        // for data that has reached the disk.
        const Descriptor written(copy, O_WRONLY);
        syncOrFail(written.get());
    });
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    // With four samples 1, 2, 3 and 10, middle is 2 and the result is (2 + 3) / 2 = 2.5. The
    // vector is taken by value, so sorting leaves the caller's order alone.
    const std::size_t middle = samples.size() / 2;
    return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double maximum(const std::vector<double>& samples)
{
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

std::int64_t peakResidentBytes()
{
    return statusKiB("VmHWM");
}

std::int64_t residentBytes()
{
    return statusKiB("VmRSS");
}

bool resetPeak()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    if (!clearRefs)
        return false;
    clearRefs << "5";
    // The stream buffers the write; without the flush a refusal by the kernel would not yet show
    // in the state returned below.
    clearRefs.flush();
    return static_cast<bool>(clearRefs);
}

Figures& figures()
{
    static Figures all;
    return all;
}

}  // namespace bench
