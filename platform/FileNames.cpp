// Names as the operator types them: the logbook writes them in capitals, as for a file system that
// ignores case, so each part is matched case-insensitively against what exists on this one.
#include "platform/Errors.h"
#include "platform/FilesInternal.h"

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <memory>

namespace platform::files {
namespace {

bool namesDrive(const QString& name)
{
    if (name.size() < 2 || name.at(1) != QLatin1Char(':'))
        return false;
    const char16_t first = name.at(0).unicode();
    return (first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z');
}

bool entryExists(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// The entry of folder that part names: itself when it exists as typed, otherwise the first in
// byte order of those equal to it but for case, otherwise part as typed (a name to be created).
QByteArray matchEntry(const QByteArray& folder, const QString& part)
{
    const QByteArray typed = QFile::encodeName(part);
    const QByteArray listed = folder.isEmpty() ? QByteArray(".") : folder;
    if (entryExists(folder + typed))
        return typed;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(listed.constData()), ::closedir);
    if (!dir)
        return typed;
    QByteArray best;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray candidate(entry->d_name);
        if (candidate == "." || candidate == "..")
            continue;
        if (QFile::decodeName(candidate).compare(part, Qt::CaseInsensitive) != 0)
            continue;
        if (best.isEmpty() || candidate < best)
            best = candidate;
    }
    return best.isEmpty() ? typed : best;
}

}  // namespace

QString resolve(const QString& name)
{
    if (name.isEmpty() || name.contains(QChar(u'\0')) || !name.isValidUtf16())
        throw Error(ErrorCode::BadFileName, name);
    if (namesDrive(name))
        throw Error(ErrorCode::DeviceUnavailable, name);

    QString slashed = name;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = slashed.split(QLatin1Char('/'));
    QByteArray resolved;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (i > 0)
            resolved += '/';
        if (part.isEmpty())
            continue;   // the root, or a doubled separator
        if (QFile::encodeName(part).size() > NAME_MAX)
            throw Error(ErrorCode::BadFileName, name);
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            resolved += QFile::encodeName(part);
        else
            resolved += matchEntry(resolved, part);
    }
    return QFile::decodeName(resolved);
}

bool exists(const QString& name)
{
    const QByteArray path = detail::nativePath(name);
    struct stat st {};
    if (::stat(path.constData(), &st) == 0)
        return S_ISREG(st.st_mode);
    if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)
        return false;
    detail::fail(errno, true, name);
}

FileId idOf(const QString& name)
{
    const QByteArray path = detail::nativePath(name);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return {};
    return detail::idOf(st);
}

FileId idOfExactName(const QString& name)
{
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0)
        return {};
    return detail::idOf(st);
}

namespace detail {

QByteArray nativePath(const QString& name)
{
    return QFile::encodeName(resolve(name));
}

}  // namespace detail
}  // namespace platform::files
