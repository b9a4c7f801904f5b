/*
 * Takes a file name from the user and opens the file in steps: check the name, confirm creation,
 * get a free file number, open. Each step runs through runStep, which catches a platform error,
 * lets FileErrorAction show its message and either repeats that step or gives up. A caller
 * therefore sees no platform error from these steps, only the file number 0.
 */
#include "log/FileAccess.h"
#include "log/TrimBlanks.h"

#include "platform/Boxes.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <algorithm>
#include <array>

namespace logbook::FileAccess {

namespace {

using platform::BoxButtons;
namespace ErrorCode = platform::ErrorCode;

struct FileErrorMessage {
    std::int16_t code;
    const char* text;   // UTF-8
    BoxButtons buttons;
};

// DeviceUnavailable is the one entry that offers Retry, so it is the one error after which a step
// can run again; the other boxes have just an Ok button, which means giving up.
const std::array<FileErrorMessage, 9> FileErrorMessages = {{
    {ErrorCode::BadFileNameOrNumber, "Ce nom de fichier est incorrect.", BoxButtons::Ok},
    {ErrorCode::BadFileMode, "Impossible d'ouvrir le fichier avec ce type d'accès.", BoxButtons::Ok},
    {ErrorCode::FileAlreadyOpen, "Ce fichier est déjà ouvert.", BoxButtons::Ok},
    {ErrorCode::DeviceIo, "Le lecteur est plein.", BoxButtons::Ok},
    {ErrorCode::InputPastEnd, "Ce fichier a un indicateur de fin de fichier non standard,"
                              " ou tentative de lecture au-delà de l'identificateur"
                              " de fin de fichier.", BoxButtons::Ok},
    {ErrorCode::BadFileName, "Ce nom de fichier est incorrect.", BoxButtons::Ok},
    {ErrorCode::DeviceUnavailable, "Ce périphérique n'est pas disponible.", BoxButtons::RetryCancel},
    {ErrorCode::DiskNotReady, "Le lecteur n'est pas prêt.", BoxButtons::Ok},
    {ErrorCode::PathNotFound, "Ce chemin d'accès n'existe pas.", BoxButtons::Ok},
}};

const QString FileErrorTitle = QStringLiteral("Erreur de fichier");
const QString FileNameTitle = QStringLiteral("Entrez le nom du fichier");
const QString CreateTitle = QStringLiteral("Créer le fichier ?");
// Begins with a blank, so a blank inside a name is refused too: "A B.LOG" fails, while blanks at
// the ends have already been removed by AskFileName.
const QString RefusedNameCharacters = QStringLiteral(" ;<=>?[]*");

constexpr std::int16_t TryAgain = 0;
constexpr std::int16_t Ignore = 1;
constexpr std::int16_t GiveUp = 2;
constexpr std::int16_t NotAFileError = 3;

void checkName(const QString& name)
{
    const bool refused = name.isEmpty() || std::any_of(name.begin(), name.end(), [](QChar c) {
        return RefusedNameCharacters.contains(c);
    });
    // Thrown rather than returned, so that a refused name takes the same path through runStep and
    // its message box as an error from opening.
    if (refused)
        throw platform::Error(platform::ErrorCode::BadFileName);
}

bool userAgreesToCreate(const QString& name)
{
    const QString question = QStringLiteral("Le fichier ") + name + QStringLiteral(" n'existe pas. ")
                             + QStringLiteral("Voulez-vous le créer ?");
    return platform::messageBox(question, BoxButtons::OkCancel, platform::BoxIcon::None, CreateTitle)
           == platform::Answer::Ok;
}

// Runs one step of an opening; on a file error asks the user, and runs the same step again for as
// long as the answer is to try again. False when the user gave up (or no box could help).
template <typename Step>
bool runStep(Step step)
{
    for (;;) {
        try {
            step();
            return true;
        } catch (const platform::Error& error) {
            // Ignore and an unknown code also end the step, since only TryAgain repeats it. For an
            // unknown code no box is shown.
            if (FileErrorAction(error.code()) != TryAgain)
                return false;
        }
    }
}

}  // namespace

QString AskFileName(const QString& prompt)
{
    // Cancel leaves an empty text, which OpenChecked would refuse as a bad name with a message
    // box, so a caller that wants a silent cancel must test for it first.
    return trimBlanks(platform::inputBox(prompt, FileNameTitle).toUpper());
}

std::int16_t OpenChecked(const QString& name, std::int16_t recordLength, std::int16_t confirm,
                         OpenMode mode)
{
    // Comes first, so the user is never asked to create a file whose name would be refused.
    if (!runStep([&] { checkName(name); }))
        return 0;

    if (confirm != 0) {
        bool present = false;
        if (!runStep([&] { present = platform::files::exists(name); }))
            return 0;
        // Declining is no error: it gives 0 with no further box. Nothing is created here on
        // agreement either; that is left to the opening below.
        if (!present && !userAgreesToCreate(name))
            return 0;
    }

    int fileNumber = 0;
    if (!runStep([&] { fileNumber = platform::files::freeFileNumber(); }))
        return 0;

    // The number was obtained in its own step, so a retry repeats just the opening, with the same
    // file number.
    const bool opened = runStep([&] {
        if (mode == OpenMode::Fresh)
            platform::files::openRandomFresh(fileNumber, name, recordLength);
        else
            platform::files::openRandom(fileNumber, name, recordLength);
    });
    return opened ? static_cast<std::int16_t>(fileNumber) : std::int16_t{0};
}

std::int16_t FileErrorAction(std::int16_t code)
{
    const auto entry = std::find_if(FileErrorMessages.begin(), FileErrorMessages.end(),
                                    [code](const FileErrorMessage& m) { return m.code == code; });
    // Leaves before any box, so the caller can tell an error outside the table from one the user
    // has answered.
    if (entry == FileErrorMessages.end())
        return NotAFileError;

    const int answer = platform::messageBox(QString::fromUtf8(entry->text), entry->buttons,
                                            platform::BoxIcon::Exclamation, FileErrorTitle);
    // Turns the button pressed into an action code. With the buttons used in the table, Retry
    // gives 0, while Ok and Cancel give 2.
    switch (answer) {
    case platform::Answer::Retry:
        return TryAgain;
    case platform::Answer::Ignore:
        return Ignore;
    case platform::Answer::Ok:
    case platform::Answer::Cancel:
    case platform::Answer::Abort:
        return GiveUp;
    default:
        return NotAFileError;
    }
}

}  // namespace logbook::FileAccess
