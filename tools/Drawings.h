#pragma once
// Every picture and icon of the program, drawn with QPainter from code.
#include <QImage>

namespace draw {

// Icons are drawn at both sizes on a transparent ground, then reduced to 16 colours when written.
struct IconImages {
    QImage large;   // 32 x 32, ARGB32
    QImage small;   // 16 x 16, ARGB32
};

QImage splash();                             // 411 x 288, true colour
QImage groupPicture(const QImage& splash);   // 120 x 84, the splash reduced
QImage schematic();                          // 444 x 346, written in 256 colours
QImage pinConversion();                      // 163 x 151, written in 256 colours

IconImages logbookIcon();     // open book, a page being turned, grey dots, small red mark
IconImages mainMenuIcon();    // open book, white pages with lines, grey cover, red ribbon
IconImages aboutIcon();       // grey open-ended spanner, jaw at the top right
IconImages groupIcon();       // marbled notebook
IconImages schematicIcon();   // yellow warning triangle
IconImages pinsIcon();        // thick 3-D arrow pointing right

}  // namespace draw
