/*
 * Registers a factory under the name "Form1"; each call creates a new window.
 */
#include "log/Registration.h"

#include "log/Form1.h"

namespace logbook {

void registerLogWindows()
{
    platform::windows::registerWindow(QStringLiteral("Form1"), [] { return new Form1; });
}

}  // namespace logbook
