/*
 * Turns a number into text, with a leading blank unless negative.
 */
#include "log/NumberText.h"

namespace logbook {

QString NumberText(std::int32_t number)
{
    const QString digits = QString::number(number);
    return number < 0 ? digits : QLatin1Char(' ') + digits;
}

}  // namespace logbook
