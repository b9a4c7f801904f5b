// Stepping through the log, one record back or forward.
#include "log/Form1.h"
#include "log/NumberText.h"

#include "platform/Boxes.h"

namespace logbook {

// With no log current the kept position still moves between 1 and the kept count, and nothing
// is read or written (SaveIfChanged and ShowRecord do nothing then).
void Form1::StepBack()
{
    SaveIfChanged();
    if (RecordNumber == 1)
        platform::messageBox(QStringLiteral("Il n'y a pas d'enregistrement avant la position 1."));
    else
        --RecordNumber;
    ShowRecord();
}

void Form1::StepForward()
{
    SaveIfChanged();
    if (RecordNumber == RecordCount)
        platform::messageBox(QStringLiteral("Il n'y a pas d'enregistrement après la position ") + NumberText(RecordCount)
                             + QStringLiteral("."));
    else
        ++RecordNumber;
    ShowRecord();
}

}  // namespace logbook
