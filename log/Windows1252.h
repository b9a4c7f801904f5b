#pragma once
// Windows-1252, one byte per 16-bit character both ways. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as U+0081... and write back as the same bytes;
// a character the code page cannot hold is written as "?".
#include <QByteArray>
#include <QString>

namespace logbook {

QString fromWindows1252(const QByteArray& bytes);
QByteArray toWindows1252(const QString& text);

}  // namespace logbook
