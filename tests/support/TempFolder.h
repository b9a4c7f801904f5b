#pragma once
// A fresh temporary folder that is the current directory for the test's lifetime.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Whole-file helpers for checking what landed on disk.
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

}  // namespace testing_support
