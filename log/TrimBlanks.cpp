/*
 * Moves two indices inward past blanks, then copies the range between them; blanks only gives
 * empty text.
 */
#include "log/TrimBlanks.h"

namespace logbook {

QString trimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

}  // namespace logbook
