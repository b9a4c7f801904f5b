/*
 * Counts the program's ends in the living recorder through the platform's end hook, and swaps in a
 * hook that reports an end at once when the recorder goes.
 */
#include "tests/support/EndRecorder.h"

#include <gtest/gtest.h>

namespace testing_support {

EndRecorder::EndRecorder()
{
    // The hook holds this, so the destructor must replace it.
    platform::setEndHook([this](platform::EndKind kind) {
        if (kind == platform::EndKind::AtOnce) {
            ++atOnce;
            throw platform::ProgramEnded{};
        }
        ++noWindowLeft;
    });
}

EndRecorder::~EndRecorder()
{
    installUnexpectedEndHook();
}

void installUnexpectedEndHook()
{
    platform::setEndHook([](platform::EndKind kind) {
        if (kind == platform::EndKind::AtOnce) {
            ADD_FAILURE() << "the program ended at once outside an EndRecorder";
            throw platform::ProgramEnded{};
        }
    });
}

}  // namespace testing_support
