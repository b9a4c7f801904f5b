// torvane-render OUTPUT_FOLDER: draws every window of the program, as created from its stored
// settings, into OUTPUT_FOLDER/<name>.png (offscreen), for review.
#include "app/Registration.h"
#include "platform/Look.h"
#include "platform/Windows.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

// Sets up the application, registers the windows, then creates, shows, grabs and deletes them one
// after another. Registration has to come before the loop, which walks the registered names.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvane-render OUTPUT_FOLDER\n");
        return 2;
    }
    platform::setUpApplication(app);
    registerAllWindows();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The path "." makes mkpath create the output folder itself, with any missing parents.
    out.mkpath(QStringLiteral("."));
    int failures = 0;
    for (const QString& name : platform::windows::registeredNames()) {
        platform::Window* window = platform::windows::createDetached(name);
        window->showModeless();
        // Handles the events queued by showing the window, so that pending layout and paint work
        // runs before the grab.
        QApplication::processEvents();
        const QString path = out.filePath(name + QStringLiteral(".png"));
        if (!window->grab().save(path)) {
            std::fprintf(stderr, "torvane-render: cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
        delete window;
    }
    // Failures don't stop the loop; three failed saves still give exit code 1.
    return failures == 0 ? 0 : 1;
}
