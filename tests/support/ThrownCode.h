#pragma once
// The code of the platform::Error an action throws, or 0 when it throws none.
#include "platform/Errors.h"

#include <cstdint>
#include <functional>

namespace testing_support {

inline std::int16_t thrownCode(const std::function<void()>& action)
{
    try {
        action();
    } catch (const platform::Error& error) {
        return error.code();
    }
    return 0;
}

}  // namespace testing_support
