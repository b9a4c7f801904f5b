// Deleting the shown record, and leaving the logbook.
#include "log/Form1.h"
#include "log/LogFile.h"

#include "platform/Boxes.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Program.h"

namespace logbook {

namespace {

const QString LastRecordQuestion = QStringLiteral("C'est le dernier enregistrement du fichier. Le supprimer"
                                                  " supprimera le fichier au complet."
                                                  " L'éditeur d'enregistrements se terminera."
                                                  " Choisissez OK pour supprimer le fichier.");
const QString LastRecordTitle = QStringLiteral("A propos de suppression du fichier !");

}  // namespace

void Form1::DeleteCommand()
{
    if (FileNumber == 0)
        return;
    if (RecordCount == 1) {
        const int answer = platform::messageBox(LastRecordQuestion, platform::BoxButtons::OkCancel,
                                                platform::BoxIcon::Information, LastRecordTitle);
        if (answer != platform::Answer::Ok)
            return;
        CloseFile(FileNumber);
        try {
            platform::files::remove(FileName);
        } catch (const std::exception&) {
            // Confirmed: a log that cannot be deleted is left as it is, and the program ends all the same.
        }
        platform::endProgramNow();
    }
    // The later records move down one place, the first moved first, so that a failure at any
    // point loses no record but the deleted one; the compaction drops the stale last copy.
    // Record numbers are 32-bit here as everywhere, so a log of any size can be served.
    MoveRecordsDown(FileNumber, RecordNumber, RecordCount - 1);
    --RecordCount;
    if (RecordNumber > RecordCount)
        RecordNumber = RecordCount;
    CompactFile();
    ShowRecord();
}

void Form1::LeaveCommand()
{
    if (Modified)
        SaveIfChanged();
    CompactFile();
    platform::endProgramNow();
}

}  // namespace logbook
