// The logbook window's Load, the open command, PrepareFile, the caption and the boxes' handlers.
#include "log/FileAccess.h"
#include "log/Form1.h"
#include "log/LogFile.h"
#include "log/NumberText.h"

#include "platform/CaptionLayout.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Program.h"
#include "platform/TextBox.h"

namespace logbook {

namespace {

// The OpenFile prompt lays out on three lines: each run of blanks ends one.
const QString OpenFilePrompt = QStringLiteral(" Entrez le nom d'un fichier à créer ou à ouvrir.") + platform::blanks(20)
                               + QStringLiteral("ex: C:\\...\\vek.kpl") + platform::blanks(53)
                               + QStringLiteral("Spécifier le Chemin. Le chemin par défault est: C:\\PROGRAM FILES\\SOFT ");
const QString NewPrompt = QStringLiteral("Entrez le nom d'un fichier à créer .");
const QString OpenPrompt = QStringLiteral("Entrez le nom d'un fichier à ouvrir.");

constexpr std::int16_t ConfirmCreation = -1;

}  // namespace

void Form1::load()
{
    platform::files::setCurrentDirectory(platform::files::programFolder());
    showAndOpen();
}

void Form1::showAndOpen()
{
    showModeless();
    openFileClick();
}

void Form1::openFileClick()
{
    OpenCommand(OpenFilePrompt);
}

void Form1::newClick()
{
    OpenCommand(NewPrompt);
}

void Form1::openClick()
{
    OpenCommand(OpenPrompt);
}

void Form1::realClick()
{
    platform::windows::show(QStringLiteral("Form4"));
}

void Form1::OpenCommand(const QString& prompt)
{
    if (RecordCount > 0) {
        SaveIfChanged();
        CompactFile();
    }
    // The log that was current stays open, no longer current, until the next compaction.
    FileNumber = 0;
    while (FileNumber == 0) {
        FileName = FileAccess::AskFileName(prompt);
        if (FileName.isEmpty()) {
            FileIOFrame->setEnabled(false);
            if (RecordCount > 0)
                return;
            platform::endProgramNow();
        }
        FileNumber = FileAccess::OpenChecked(FileName, RecordLength, ConfirmCreation);
        FileIOFrame->setEnabled(true);
    }
    PrepareFile();
    Modified = false;
}

void Form1::PrepareFile()
{
    RecordCount = CountRecords(FileNumber);
    RecordNumber = 1;
    if (RecordCount >= 1) {
        ShowRecord();
        return;
    }
    // An empty log gets a blank record 1; the boxes as they stand become the shown record, so the
    // save step of the append finds nothing changed and writes nothing of the left log into it.
    FormToRecord();
    ShownRecord = CurrentRecord;
    AddRecordCommand();
}

void Form1::ShowPosition()
{
    setWindowTitle(FileName + QStringLiteral(": Enregistrement ") + NumberText(RecordNumber) + QStringLiteral(" of ")
                   + NumberText(RecordCount));
}

void Form1::fieldBoxChanged()
{
    Modified = true;
}

void Form1::fieldBoxGotFocus(int index)
{
    platform::TextBox* box = fieldBox(index);
    box->setSelection(0, static_cast<int>(box->text().size()));
}

void Form1::giveFocusToFirstBox()
{
    platform::TextBox* first = fieldBox(0);
    // A box that already holds the focus gets no focus notice: select its text all the same.
    if (first->editor()->hasFocus())
        fieldBoxGotFocus(0);
    else
        first->editor()->setFocus(Qt::OtherFocusReason);
}

}  // namespace logbook
