#pragma once
// Records the program's ends instead of leaving the process. An end "at once" unwinds with
// platform::ProgramEnded (caught by the handler guard, or by the test with EXPECT_THROW).
#include "platform/Program.h"

namespace testing_support {

class EndRecorder {
public:
    EndRecorder();
    ~EndRecorder();   // puts back the hook of installUnexpectedEndHook()
    int atOnce = 0;
    int noWindowLeft = 0;
    bool ended() const { return atOnce + noWindowLeft > 0; }
};

// Outside an EndRecorder, an end at once is a test failure (never a silent exit of the test
// program with status 0); an end for want of windows is ignored.
void installUnexpectedEndHook();

}  // namespace testing_support
