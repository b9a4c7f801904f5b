/*
 * Builds QFont objects that keep the stored face names, leaving Qt's substitution table, filled
 * once at start, to supply a replacement face when a font is matched.
 */
#include "platform/Fonts.h"

namespace platform {

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont makeFont(const FontSpec& stored)
{
    QFont font(stored.face);
    // QFont(face, 8.25) would take the size as an int.
    font.setPointSizeF(stored.points);
    font.setBold(stored.bold);
    font.setItalic(stored.italic);
    font.setUnderline(stored.underline);
    return font;
}

}  // namespace platform
