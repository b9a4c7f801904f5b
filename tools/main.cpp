// torvane-draw OUTPUT_FOLDER: draws every picture and icon of the program into OUTPUT_FOLDER
// (the project's resources/ folder).
#include "tools/Drawings.h"
#include "tools/ImageFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

// Draws the images in memory through the draw functions and hands each one to a writer for its
// format, under pictures/ or icons/ in the given folder. The exit code is 0 when every write
// succeeded, 1 when at least one failed and 2 for a wrong argument count.
int main(int argc, char** argv)
{
    // A platform already chosen in the environment wins; otherwise offscreen lets this run without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The QGuiApplication constructor has already removed Qt's own options from argc, so 2 means
    // the program name plus one folder.
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvane-draw RESOURCES_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("pictures"));
    out.mkpath(QStringLiteral("icons"));
    auto at = [&](const char* name) { return out.filePath(QString::fromLatin1(name)); };

    // &= does not short-circuit, so after a failed write the remaining files are still attempted
    // and ok stays false.
    bool ok = true;
    const QImage splashImage = draw::splash();
    ok &= draw::writeBmp24(splashImage, at("pictures/splash.bmp"));
    ok &= draw::writeBmp24(draw::groupPicture(splashImage), at("pictures/group.bmp"));
    ok &= draw::writeBmp8(draw::schematic(), at("pictures/schematic.bmp"));
    ok &= draw::writeBmp8(draw::pinConversion(), at("pictures/pins.bmp"));

    const draw::IconImages logbook = draw::logbookIcon();
    ok &= draw::writeIcon16(logbook, at("icons/logbook.ico"));
    ok &= draw::writePng16(logbook.large, at("icons/torvane-32.png"));
    ok &= draw::writePng16(logbook.small, at("icons/torvane-16.png"));
    ok &= draw::writeIcon16(draw::mainMenuIcon(), at("icons/mainmenu.ico"));
    ok &= draw::writeIcon16(draw::aboutIcon(), at("icons/about.ico"));
    ok &= draw::writeIcon16(draw::groupIcon(), at("icons/group.ico"));
    ok &= draw::writeIcon16(draw::schematicIcon(), at("icons/schematic.ico"));
    ok &= draw::writeIcon16(draw::pinsIcon(), at("icons/pins.ico"));

    if (!ok) {
        std::fprintf(stderr, "torvane-draw: a picture could not be written\n");
        return 1;
    }
    return 0;
}
