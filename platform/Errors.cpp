/*
 * Looks up the French description of an error code in a fixed table and builds the exception text
 * from it. An Error composes its what() string once, on construction, and keeps code and detail
 * apart so that handlers can read them without parsing that string.
 */
#include "platform/Errors.h"

#include <array>

namespace platform {
namespace {

struct CodeDescription {
    std::int16_t code;
    const char* text;
};

// The size is written out: when adding a code, raise it too, or the extra entry does not compile.
constexpr std::array<CodeDescription, 16> Descriptions{{
    {ErrorCode::Internal, "Erreur interne"},
    {ErrorCode::BadFileNameOrNumber, "Nom ou numéro de fichier incorrect"},
    {ErrorCode::FileNotFound, "Fichier introuvable"},
    {ErrorCode::BadFileMode, "Mode d'accès au fichier incorrect"},
    {ErrorCode::FileAlreadyOpen, "Fichier déjà ouvert"},
    {ErrorCode::DeviceIo, "Erreur d'entrée/sortie de périphérique"},
    {ErrorCode::DiskFull, "Disque plein"},
    {ErrorCode::InputPastEnd, "Tentative de lecture après la fin du fichier"},
    {ErrorCode::BadRecordNumber, "Numéro d'enregistrement incorrect"},
    {ErrorCode::BadFileName, "Nom de fichier incorrect"},
    {ErrorCode::TooManyFiles, "Trop de fichiers"},
    {ErrorCode::DeviceUnavailable, "Périphérique non disponible"},
    {ErrorCode::PermissionDenied, "Permission refusée"},
    {ErrorCode::DiskNotReady, "Disque non prêt"},
    {ErrorCode::PathFileAccess, "Erreur d'accès au chemin/fichier"},
    {ErrorCode::PathNotFound, "Chemin d'accès introuvable"},
}};

// Code 53 with detail "a.txt" gives "Erreur 53 : Fichier introuvable (a.txt)"; without a detail
// the parentheses are left out.
QString summary(std::int16_t code, const QString& detail)
{
    QString text = QStringLiteral("Erreur %1 : %2").arg(code).arg(describeErrorCode(code));
    if (!detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(detail);
    return text;
}

}  // namespace

Error::Error(std::int16_t code, const QString& detail)
    : std::runtime_error(summary(code, detail).toStdString()), code_(code), detail_(detail)
{
}

QString Error::description() const
{
    return describeErrorCode(code_);
}

QString describeErrorCode(std::int16_t code)
{
    for (const CodeDescription& entry : Descriptions) {
        if (entry.code == code)
            return QString::fromUtf8(entry.text);
    }
    // A code absent from the table still gets a text, so the description is never empty.
    return QStringLiteral("Erreur d'exécution");
}

}  // namespace platform
