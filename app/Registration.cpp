/*
 * Fills the window registry, so it has to run before main shows a window by name.
 */
#include "app/Registration.h"

#include "log/Registration.h"
#include "shell/Registration.h"

void registerAllWindows()
{
    logbook::registerLogWindows();
    shell::registerShellWindows();
}
