// The main of every test program: an offscreen QApplication set up as the program's own.
#include "platform/Look.h"
#include "tests/support/EndRecorder.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::setUpApplication(app);
    testing_support::installUnexpectedEndHook();
    return RUN_ALL_TESTS();
}
