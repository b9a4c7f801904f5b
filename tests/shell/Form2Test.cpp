// The splash window and the program's start: one second of splash, then the main menu.
#include "ShellTesting.h"

#include <QTest>
#include <memory>

namespace {

using shell_testing::ShellTest;

class Form2Test : public ShellTest
{
};

constexpr int TickTimeout = 5000;

TEST_F(Form2Test, IsABorderlessPictureAtItsStoredPlace)
{
    platform::Window* splash = show("Form2");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(clientOnScreen(splash), QRect(176, 162, 414, 290));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(splash->storedSettings().taskbarButton);
    EXPECT_EQ(splash->windowTitle(), QStringLiteral("VEK POUR WINDOWS95"));

    // The picture and its border reach past the window's right and bottom edges.
    auto* image = control<platform::ImageControl>(splash, "Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(0, 0, 415, 292));
    EXPECT_GT(image->geometry().right(), splash->client()->rect().right());
    EXPECT_GT(image->geometry().bottom(), splash->client()->rect().bottom());
    EXPECT_EQ(image->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(image->picture().size(), QSize(411, 288));
    EXPECT_TRUE(splash->windowIcon().isNull());

    // The picture stands whole inside the border's top and left lines and reaches the window's
    // right and bottom edges, so that no strip of the grey background shows.
    const QImage shown = splash->client()->grab().toImage();
    const QImage picture = image->picture().toImage();
    for (const QPoint at : {QPoint(0, 0), QPoint(205, 144), QPoint(410, 287)}) {
        SCOPED_TRACE(at.x());
        EXPECT_EQ(shown.pixel(at + QPoint(2, 2)), picture.pixel(at));
    }
    EXPECT_NE(shown.pixel(0, 0), picture.pixel(0, 0));
}

TEST_F(Form2Test, TimerIsStoredStillAndLoadStartsTheSecond)
{
    std::unique_ptr<platform::Window> stored(platform::windows::createDetached(QStringLiteral("Form2")));
    auto* storedTimer = control<platform::Timer>(stored.get(), "Timer1");
    ASSERT_NE(storedTimer, nullptr);
    EXPECT_EQ(storedTimer->interval(), 0);
    EXPECT_FALSE(storedTimer->isTicking());

    auto* timer = control<platform::Timer>(show("Form2"), "Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isTicking());
}

TEST_F(Form2Test, StartShowsOneSplashThenOneMainMenu)
{
    platform::Window* splash = show("Form2");
    // Keys and clicks on the splash change nothing and do not shorten its second.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_A})
        QTest::keyClick(splash, key);
    click(control<platform::ImageControl>(splash, "Image1"));
    click(splash->client(), QPoint(2, 2));
    EXPECT_EQ(platform::windows::loadedNames(), QStringList{QStringLiteral("Form2")});

    QTRY_VERIFY_WITH_TIMEOUT(loaded("Form5"), TickTimeout);
    EXPECT_EQ(platform::windows::loadedNames(), QStringList{QStringLiteral("Form5")});
    EXPECT_TRUE(platform::windows::find(QStringLiteral("Form5"))->isVisible());
    // The moment with no window loaded inside the tick did not end the program.
    shell_testing::settle();
    EXPECT_FALSE(ends.ended());

    // The splash does not come back by itself.
    QTest::qWait(1500);
    EXPECT_EQ(platform::windows::loadedNames(), QStringList{QStringLiteral("Form5")});
}

TEST_F(Form2Test, ShowingItAgainWithinItsSecondKeepsTheCount)
{
    platform::Window* splash = show("Form2");
    QTest::qWait(300);
    EXPECT_EQ(show("Form2"), splash);
    EXPECT_EQ(control<platform::Timer>(splash, "Timer1")->interval(), 1000);

    QTRY_VERIFY_WITH_TIMEOUT(loaded("Form5"), TickTimeout);
    EXPECT_FALSE(loaded("Form2"));
    QTest::qWait(1500);
    EXPECT_EQ(platform::windows::loadedNames(), QStringList{QStringLiteral("Form5")});
}

TEST_F(Form2Test, ClosedBeforeItsTickEndsTheProgramWithNoMainMenu)
{
    platform::Window* splash = show("Form2");
    splash->close();
    EXPECT_FALSE(loaded("Form2"));
    QTRY_COMPARE_WITH_TIMEOUT(ends.noWindowLeft, 1, TickTimeout);
    QTest::qWait(1500);
    EXPECT_FALSE(loaded("Form5"));
    EXPECT_EQ(ends.atOnce, 0);
}

}  // namespace
