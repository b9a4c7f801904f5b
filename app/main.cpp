// Torvane: the station logbook. Starts on the splash window and runs the event loop.
#include "app/Registration.h"
#include "platform/Look.h"
#include "platform/Program.h"
#include "platform/Windows.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::setUpApplication(app);
    registerAllWindows();
    platform::runGuarded([] { platform::windows::show(QStringLiteral("Form2")); });
    return QApplication::exec();
}
