// Moving a record between the log, the window's two record buffers and the boxes; appending;
// compacting the log.
#include "log/FileAccess.h"
#include "log/Form1.h"
#include "log/LogFile.h"
#include "log/TrimBlanks.h"

#include "platform/Files.h"
#include "platform/TextBox.h"

namespace logbook {

namespace {

const QString TemporaryFileName = QStringLiteral("~~Tmp~~.Tmp");
constexpr std::int16_t NoConfirmation = 0;

std::int64_t logLength(std::int32_t records)
{
    return std::int64_t{records} * RecordLength;
}

}  // namespace

void Form1::FormToRecord()
{
    for (int k = 0; k < FieldCount; ++k)
        CurrentRecord.setField(fieldOfBox(k), fieldBox(k)->text());
}

void Form1::ShowRecord()
{
    if (FileNumber == 0)
        return;
    ReadRecord(FileNumber, RecordNumber, CurrentRecord);
    for (int k = 0; k < FieldCount; ++k)
        fieldBox(k)->setText(trimBlanks(CurrentRecord.field(fieldOfBox(k))));
    FormToRecord();
    ShownRecord = CurrentRecord;
    ShowPosition();
    giveFocusToFirstBox();
}

void Form1::SaveIfChanged()
{
    if (FileNumber == 0)
        return;
    FormToRecord();
    if (CurrentRecord != ShownRecord)
        WriteRecord(FileNumber, RecordNumber, CurrentRecord);
}

void Form1::AddRecordCommand()
{
    if (FileNumber == 0)
        return;
    SaveIfChanged();
    for (int k = 0; k < FieldCount; ++k)
        fieldBox(k)->setText(QString());
    FormToRecord();
    ++RecordCount;
    WriteRecord(FileNumber, RecordCount, CurrentRecord);
    RecordNumber = RecordCount;
    ShowRecord();
}

// The log keeps its records 1 to RecordCount readable at every moment: the temporary file gets a
// copy of them, the copy is written over the log in place and the log is cut only once every
// record is on disk; a failure leaves the temporary file, which holds them all.
void Form1::CompactFile()
{
    if (FileNumber == 0)
        return;
    const platform::files::FileId temporaryId = platform::files::idOf(TemporaryFileName);
    if (temporaryId.valid && temporaryId == platform::files::idOf(FileNumber)) {
        // The log is itself the temporary file (a name differing in case, or a link): emptying or
        // deleting the temporary file would destroy it, so it is only cut in place.
        shortenLogInPlace();
        CloseAllFiles();
        FileNumber = FileAccess::OpenChecked(FileName, RecordLength, NoConfirmation);
        return;
    }
    const std::int16_t temporary =
        FileAccess::OpenChecked(TemporaryFileName, RecordLength, NoConfirmation, FileAccess::OpenMode::Fresh);
    if (temporary == 0) {
        // No temporary file can be made (a read-only folder...). Every counted record already
        // stands in the log, so cutting the stale tail in place is safe, and no deleted record's
        // copy comes back at the next opening.
        shortenLogInPlace();
        return;
    }
    CopyRecords(FileNumber, temporary, RecordCount);
    // The transfer buffer ends on the last record, as stored, as if each had passed through it.
    if (RecordCount > 0)
        ReadRecord(FileNumber, RecordCount, CurrentRecord);
    platform::files::flush(temporary);
    CloseAllFiles();
    platform::files::copyOver(TemporaryFileName, FileName);
    FileNumber = FileAccess::OpenChecked(FileName, RecordLength, NoConfirmation);
    platform::files::remove(TemporaryFileName);
}

void Form1::shortenLogInPlace()
{
    if (RecordCount > 0)
        ReadRecord(FileNumber, RecordCount, CurrentRecord);
    platform::files::flush(FileNumber);
    platform::files::truncate(FileNumber, logLength(RecordCount));
}

}  // namespace logbook
