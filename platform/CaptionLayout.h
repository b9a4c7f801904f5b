#pragma once
// One layout of captions for every label, button and input-box prompt: a run of 4 or more blanks
// after the first word ends the line (the run is not shown), shorter runs are ordinary spaces,
// the rest wraps at blanks within the width, and leading blanks indent the first line.
// An "&" marks an access key when mnemonics is true and takes no width.
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace platform {

QStringList captionLines(const QString& caption, const QFontMetrics& metrics, int widthPixels,
                         bool mnemonics = false);

// A run of count blanks, for captions built from their pieces.
inline QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// The text as shown with access keys: "&x" shows "x", "&&" shows "&".
QString withoutMnemonics(const QString& text);

}  // namespace platform
