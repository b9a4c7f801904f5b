#include "platform/Look.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace platform {
namespace {

// The classic 3-D look with light-grey (192) window and button faces.
void applyClassicLook(QApplication& app)
{
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    QPalette palette = app.style()->standardPalette();
    const QColor face(192, 192, 192);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    QApplication::setPalette(palette);
}

}  // namespace

void setUpApplication(QApplication& app)
{
    installFontSubstitutions();
    applyClassicLook(app);
    // The window registry decides when the program ends (see Program.h).
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace platform
