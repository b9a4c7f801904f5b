#include "tests/support/EndRecorder.h"

namespace testing_support {

EndRecorder::EndRecorder()
{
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
    platform::setEndHook({});
}

}  // namespace testing_support
