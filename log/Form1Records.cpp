// Moving a record between the log, the window's two record buffers and the boxes; appending;
// compacting the log.
#include "log/FileAccess.h"
#include "log/Form1.h"
#include "log/LogFile.h"
#include "log/TrimBlanks.h"

#include "platform/Errors.h"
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
// record is on disk. The temporary file is held, and so locked against another running copy, from
// its opening until it is deleted; a failed copy back keeps it, with every record.
void Form1::CompactFile()
{
    if (FileNumber == 0)
        return;
    const platform::files::FileId temporaryId = platform::files::idOfExactName(TemporaryFileName);
    if (temporaryId.valid && temporaryId == platform::files::idOf(FileNumber)) {
        // The log is itself the temporary file (opened under that name, or a link): emptying or
        // deleting the temporary file would destroy it, so it is only cut in place.
        shortenLogInPlace();
        CloseAllFiles();
        FileNumber = FileAccess::OpenChecked(FileName, RecordLength, NoConfirmation);
        return;
    }
    const std::int16_t temporary =
        FileAccess::OpenChecked(TemporaryFileName, RecordLength, NoConfirmation, FileAccess::OpenMode::Fresh);
    if (temporary == 0) {
        // No temporary file can be made (a read-only folder, another running copy's compaction...).
        // Every counted record already stands in the log, so cutting the stale tail in place is
        // safe, and no deleted record's copy comes back at the next opening.
        shortenLogInPlace();
        return;
    }
    platform::files::HeldFile held(temporary);
    if (!fillTemporaryFile(temporary, held))
        return;
    // The transfer buffer ends on the last record, as stored, as if each had passed through it.
    if (RecordCount > 0)
        ReadRecord(FileNumber, RecordCount, CurrentRecord);
    CloseAllFiles();
    platform::files::copyOver(held, FileName, logLength(RecordCount));
    FileNumber = FileAccess::OpenChecked(FileName, RecordLength, NoConfirmation);
    held.remove();
}

bool Form1::fillTemporaryFile(std::int16_t temporary, platform::files::HeldFile& held)
{
    try {
        CopyRecords(FileNumber, temporary, RecordCount);
        return true;
    } catch (const platform::Error& error) {
        // The temporary file cannot take every record (a full disk...): what it got goes, and the
        // log is cut in place, which needs no room. Then the operator hears of it, as of a failed
        // opening of the temporary file.
        CloseFile(temporary);
        held.remove();
        shortenLogInPlace();
        FileAccess::FileErrorAction(error.code());
        return false;
    }
}

void Form1::shortenLogInPlace()
{
    if (RecordCount > 0)
        ReadRecord(FileNumber, RecordCount, CurrentRecord);
    platform::files::flush(FileNumber);
    platform::files::truncate(FileNumber, logLength(RecordCount));
}

}  // namespace logbook
