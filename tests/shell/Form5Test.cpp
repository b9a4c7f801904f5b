// The main menu: its settings, its focus and its two buttons' unload-then-show commands.
#include "platform/CaptionLayout.h"
#include "ShellTesting.h"

#include <QTest>

namespace {

using shell_testing::ShellTest;

// Exercises the main menu, whose two buttons each unload the menu and then show another window.
// Between those two steps there may be no window loaded at all, so the tests check both the
// windows left and that the program did not end. The logbook record tells whether the menu was
// still loaded while Form1's Load ran.
class Form5Test : public ShellTest
{
};

TEST_F(Form5Test, SettingsAndButtons)
{
    platform::Window* menu = show("Form5");
    const QString caption = QStringLiteral("MENU PRINCIPAL") + platform::blanks(15) + QStringLiteral("Ver 1.5 Beta");
    EXPECT_EQ(caption.size(), 41);
    EXPECT_EQ(menu->windowTitle(), caption);
    EXPECT_EQ(clientOnScreen(menu), QRect(213, 300, 321, 89));
    EXPECT_FALSE(menu->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(menu->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(menu->storedSettings().taskbarButton);
    EXPECT_FALSE(menu->windowIcon().isNull());

    auto* frame = control<platform::Frame>(menu, "Frame1");
    ASSERT_NE(frame, nullptr);
    // The frame fills the client area exactly, so the buttons' places inside it are also their
    // places in the window.
    EXPECT_EQ(frame->geometry(), menu->client()->rect());
    EXPECT_TRUE(frame->title().isEmpty());

    struct Expected {
        const char* name;
        QString caption;
        QString shown;
        QRect inFrame;
    };
    // The ampersand marks the access key: it belongs to the stored caption but is not drawn, hence
    // the separate shown text. Command2 stands on the left, at x 8 to 152, and Command1 on the
    // right from x 168.
    const Expected buttons[] = {
        {"Command1", QStringLiteral("&ORVALEN"), QStringLiteral("ORVALEN"), {168, 24, 145, 41}},
        {"Command2", QStringLiteral("&NEWS"), QStringLiteral("NEWS"), {8, 24, 145, 41}},
    };
    for (const Expected& expected : buttons) {
        SCOPED_TRACE(expected.name);
        auto* button = control<platform::CaptionButton>(menu, expected.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), frame);
        EXPECT_EQ(button->caption(), expected.caption);
        EXPECT_EQ(button->shownLines(), QStringList{expected.shown});
        EXPECT_EQ(button->geometry(), expected.inFrame);
        EXPECT_EQ(button->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 9.75);
        EXPECT_FALSE(button->font().bold());
    }
}

TEST_F(Form5Test, FocusStartsOnTheLogbookButtonAndTabSwaps)
{
    platform::Window* menu = show("Form5");
    auto* orvalen = control<QWidget>(menu, "Command1");
    auto* news = control<QWidget>(menu, "Command2");
    // Focus starts on the right-hand button, so the tab order follows neither the position on
    // screen nor reading order.
    ASSERT_EQ(focusIn(menu), orvalen);
    QTest::keyClick(orvalen, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), news);
    QTest::keyClick(news, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), orvalen);
}

// "&ORVALEN", with the logbook not yet loaded and already loaded: the menu is gone before the
// logbook's Load runs, the logbook is loaded once, and the program never ends on the way.
TEST_F(Form5Test, LogbookButtonUnloadsTheMenuThenShowsTheLogbook)
{
    for (const bool logbookAlreadyLoaded : {false, true}) {
        SCOPED_TRACE(logbookAlreadyLoaded ? "logbook loaded" : "logbook not loaded");
        unloadEverything();
        // Reset before the logbook may be shown on the next line, so the expected single load
        // counts that show in one round and the button's click in the other.
        logbook = {};
        platform::Window* earlier = logbookAlreadyLoaded ? show("Form1") : nullptr;

        click(control<QWidget>(show("Form5"), "Command1"));
        EXPECT_FALSE(loaded("Form5"));
        ASSERT_TRUE(loaded("Form1"));
        EXPECT_EQ(logbook.loads, 1);
        // This tells something only in the first round, where the click itself loads the logbook.
        // In the second, Load has run before the menu was even shown.
        EXPECT_FALSE(logbook.menuLoadedDuringLoad);
        if (earlier != nullptr) {
            EXPECT_EQ(platform::windows::find(QStringLiteral("Form1")), earlier);
        }
        // In the first round the menu was the only window, so nothing was loaded between its
        // unloading and the logbook's show. Settling gives a wrongly triggered end the time to
        // appear.
        shell_testing::settle();
        EXPECT_FALSE(ends.ended());
    }
}

TEST_F(Form5Test, NewsButtonUnloadsTheMenuThenShowsTheOnePage)
{
    for (const bool pageAlreadyLoaded : {false, true}) {
        SCOPED_TRACE(pageAlreadyLoaded ? "page loaded" : "page not loaded");
        unloadEverything();
        platform::Window* earlier = pageAlreadyLoaded ? show("Form3") : nullptr;

        click(control<QWidget>(show("Form5"), "Command2"));
        EXPECT_FALSE(loaded("Form5"));
        ASSERT_TRUE(loaded("Form3"));
        if (earlier != nullptr) {
            // An identical pointer means the button brought up the page that was already open and
            // did not replace it.
            EXPECT_EQ(platform::windows::find(QStringLiteral("Form3")), earlier);
        }
        shell_testing::settle();
        EXPECT_FALSE(ends.ended());
    }
}

TEST_F(Form5Test, EnterAndSpaceOnAFocusedButtonRunIt)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        // The first key leaves Form1 loaded. Without this, the check for Form1 in the second round
        // would pass even if Space did nothing.
        unloadEverything();
        platform::Window* menu = show("Form5");
        QWidget* orvalen = focusIn(menu);
        ASSERT_EQ(orvalen, control<QWidget>(menu, "Command1"));
        QTest::keyClick(orvalen, key);
        EXPECT_FALSE(loaded("Form5"));
        EXPECT_TRUE(loaded("Form1"));
    }
}

TEST_F(Form5Test, CloseBoxEndsTheProgramOnlyWhenNoOtherWindowIsLeft)
{
    show("Form5")->close();
    EXPECT_FALSE(loaded("Form5"));
    QTRY_COMPARE(ends.noWindowLeft, 1);

    show("Form3");
    show("Form5")->close();
    shell_testing::settle();
    // The counter keeps the 1 from the first close, so an unchanged value means the second close
    // added nothing. There is no change to poll for, which is why settle() comes first and not a
    // QTRY macro.
    EXPECT_EQ(ends.noWindowLeft, 1);
    EXPECT_EQ(platform::windows::loadedNames(), QStringList{QStringLiteral("Form3")});
}

}  // namespace
