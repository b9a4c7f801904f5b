#pragma once
// Places and sizes are kept in twips (1440 to the inch) and shown at 15 twips per logical pixel;
// colours are kept as the classic &H00BBGGRR& values, blue in the high byte.
#include <QColor>
#include <QRect>
#include <cstdint>

namespace platform {

inline constexpr int TwipsPerPixel = 15;

constexpr int toPixels(int twips) { return twips / TwipsPerPixel; }

// A rectangle in twips: left, top, width, height.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

QRect toPixels(const Twips& rect);

// &H00BBGGRR& -> QColor (0x00800000 is navy, 0x000000FF red).
QColor bgrColor(std::uint32_t bbggrr);

}  // namespace platform
