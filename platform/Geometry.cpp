/*
 * Converts stored twips rectangles and packed colours into Qt's types.
 */
#include "platform/Geometry.h"

namespace platform {

QRect toPixels(const Twips& rect)
{
    // Each value is truncated on its own: 100 twips give 6 pixels.
    return QRect(toPixels(rect.left), toPixels(rect.top), toPixels(rect.width), toPixels(rect.height));
}

QColor bgrColor(std::uint32_t bbggrr)
{
    // 0x00FF8000 gives red 0, green 128, blue 255.
    const auto byte = [bbggrr](int shift) { return static_cast<int>((bbggrr >> shift) & 0xFFu); };
    return QColor(byte(0), byte(8), byte(16));
}

}  // namespace platform
