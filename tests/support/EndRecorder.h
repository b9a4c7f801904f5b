#pragma once
// Records the program's ends instead of leaving the process. An end "at once" unwinds with
// platform::ProgramEnded (caught by the handler guard, or by the test with EXPECT_THROW).
#include "platform/Program.h"

namespace testing_support {

class EndRecorder {
public:
    EndRecorder();
    ~EndRecorder();
    int atOnce = 0;
    int noWindowLeft = 0;
    bool ended() const { return atOnce + noWindowLeft > 0; }
};

}  // namespace testing_support
