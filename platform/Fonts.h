#pragma once
// Fonts are named by the faces the windows were designed with; installFontSubstitutions()
// maps those names to the closest faces installed here.
#include <QFont>
#include <QString>

namespace platform {

struct FontSpec {
    QString face;      // "Times New Roman", "MS Sans Serif"
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Times New Roman -> Liberation Serif (same metrics), MS Sans Serif -> Liberation Sans.
void installFontSubstitutions();

QFont makeFont(const FontSpec& stored);

}  // namespace platform
