#pragma once
// What the benchmarks of the log's heavy commands share: a temporary folder that is the current
// directory, logs made on disk, a box driver that answers the logbook's prompt with the log's name,
// the floor (a flushed copy of the log), timing, and the figures the closing table reports.
#include "log/Form1.h"
#include "platform/Boxes.h"

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace logbook {

// Sets the logbook's position directly: record 2,000,000,000 is out of reach of stepping.
struct Form1Probe {
    static void setPosition(Form1& form, std::int32_t recordNumber) { form.RecordNumber = recordNumber; }
};

}  // namespace logbook

namespace bench {

// A fresh folder under $TMPDIR (or /tmp), the current directory while it lives.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    std::filesystem::path file(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The folder of this run, made by main before any benchmark runs.
const BenchFolder& benchFolder();
void setBenchFolder(const BenchFolder* folder);

// Answers every input box with the name it was given; any message box is unexpected here.
class LogNameBoxes : public platform::BoxDriver {
public:
    LogNameBoxes();
    ~LogNameBoxes() override;
    void setName(const QString& name) { name_ = name; }
    int message(const platform::MessageRequest& request) override;
    QString input(const platform::InputRequest& request) override;
    // The text of the first unexpected message box, empty while none was shown.
    const QString& unexpectedMessage() const { return unexpected_; }

private:
    platform::BoxDriver* previous_;
    QString name_;
    QString unexpected_;
};

// Record n of a bench log: its callsign is "F<n>", its comment "QSO <n>".
QByteArray numberedRecordBytes(std::int64_t n);

// Writes a log of `records` numbered records, flushed to disk, in chunks (no whole log in memory).
void writeLog(const std::filesystem::path& path, std::int32_t records);
// A log of `records` records made with ftruncate (sparse), with numbered records at the given positions.
void writeSparseLog(const std::filesystem::path& path, std::int64_t records, const std::vector<std::int64_t>& written);
// The length of the file, or -1.
std::int64_t fileLength(const std::filesystem::path& path);
// Record n as it stands in the file.
QByteArray recordOnDisk(const std::filesystem::path& path, std::int64_t n);

// A fresh logbook window, shown, that has run its open command on the named log (record 1 shown).
std::unique_ptr<logbook::Form1> openLogbook(LogNameBoxes& boxes, const QString& name);
// Drops the window and closes every file it left open, without any compaction.
void closeLogbook(std::unique_ptr<logbook::Form1>& form);

// Seconds taken by job.
double timed(const std::function<void()>& job);
// The floor: std::filesystem::copy_file of the log, then fsync of the copy (an old copy is
// removed first, outside the time).
double floorSeconds(const std::filesystem::path& log, const std::filesystem::path& copy);

double median(std::vector<double> samples);
double maximum(const std::vector<double>& samples);

// Peak resident memory of the process in bytes (VmHWM), and its current resident size (VmRSS).
std::int64_t peakResidentBytes();
std::int64_t residentBytes();
// Sets the peak back to the current resident size; false when the kernel does not offer it.
bool resetPeak();

// The figures of this run, for the closing table; empty when their benchmark did not run.
struct Figures {
    std::optional<double> deleteRatio;
    std::optional<double> compactionRatio;
    std::optional<double> stepAtFirstMs;
    std::optional<double> stepFarMs;
    std::optional<double> peakGrowthMiB;
};
Figures& figures();

// The sparse log of the step benchmarks is made on first use; this closes and deletes it.
void releaseSparseLog();

// The peak-memory phase: deletes record 1 of a 100,000-record log; prints and records its figures.
void measurePeakMemoryOfDelete();

// Prints the targets met or missed.
void printTargets();

}  // namespace bench
