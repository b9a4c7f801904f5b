#pragma once
#include <QString>

namespace logbook {

// The text without the blanks at both ends; tabs and line breaks stay.
QString trimBlanks(const QString& text);

}  // namespace logbook
