/*
 * Makes a temporary folder the current directory while the object lives, and reads and writes
 * files in it by name.
 */
#include "tests/support/TempFolder.h"

#include <QDir>
#include <QFile>

namespace testing_support {

TempFolder::TempFolder() : previous_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
}

TempFolder::~TempFolder()
{
    // Runs before dir_ is destroyed, so the folder is no longer current when it is removed.
    QDir::setCurrent(previous_);
}

QByteArray TempFolder::read(const QString& name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TempFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

bool TempFolder::exists(const QString& name) const
{
    return QFile::exists(file(name));
}

}  // namespace testing_support
