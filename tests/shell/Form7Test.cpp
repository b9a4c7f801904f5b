// The pin-conversion window: the only sizable one; its controls stay put and either closes it.
#include "platform/CaptionLayout.h"
#include "ShellTesting.h"

#include <QTest>

namespace {

using shell_testing::ShellTest;

class Form7Test : public ShellTest
{
};

// x, y, width and height of the client area on the screen. The two places below are relative to
// each control's parent instead.
const QRect StoredClient(76, 101, 249, 152);
// The picture covers columns 0 to 168 and the button starts at 168, so they share one column. The
// button ends where the client does, 168 + 81 = 249, and both controls are one pixel higher than
// the client's 152.
const QRect Picture1Place(0, 0, 169, 153);
const QRect Command1Place(168, 0, 81, 153);

TEST_F(Form7Test, WindowAndControls)
{
    platform::Window* pins = show("Form7");
    EXPECT_EQ(pins->windowTitle(), QStringLiteral("Conversion 9-25 Broches"));
    EXPECT_EQ(clientOnScreen(pins), StoredClient);
    EXPECT_TRUE(pins->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(pins->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(pins->storedSettings().taskbarButton);
    EXPECT_FALSE(pins->windowIcon().isNull());
    EXPECT_EQ(control<platform::PictureBox>(pins, "Picture1")->picture().size(), QSize(163, 151));

    EXPECT_EQ(control<QWidget>(pins, "Picture1")->geometry(), Picture1Place);
    auto* button = control<platform::CaptionButton>(pins, "Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), Command1Place);
    // The blanks are part of the caption: 3 + 9 + 2 + 14 = 28 characters, which the next check
    // confirms before the texts are compared.
    const QString caption = platform::blanks(3) + QStringLiteral("Retour au") + platform::blanks(2)
                            + QStringLiteral("menu principal");
    EXPECT_EQ(caption.size(), 28);
    EXPECT_EQ(button->caption(), caption);
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(255, 255, 255));
    EXPECT_EQ(button->font(), pins->font());
}

// Each round changes one window, checks its controls, closes it and shows it anew, so a size or
// state carried over to the next window would be noticed.
TEST_F(Form7Test, ControlsKeepTheirPlacesAndAFreshWindowItsStoredOne)
{
    enum class Change { Larger, Smaller, Maximised, Minimised };
    for (const Change change : {Change::Larger, Change::Smaller, Change::Maximised, Change::Minimised}) {
        SCOPED_TRACE(static_cast<int>(change));
        platform::Window* pins = show("Form7");
        switch (change) {
        case Change::Larger:
            pins->resize(500, 400);
            break;
        case Change::Smaller:
            // At 100 pixels wide the button, which starts at 168, lies wholly outside the window,
            // and it must still keep its place.
            pins->resize(100, 60);
            break;
        case Change::Maximised:
            pins->showMaximized();
            break;
        case Change::Minimised:
            pins->showMinimized();
            break;
        }
        // Lets the queued resize and state events be handled first. Otherwise the geometry could
        // be read before a layout had the chance to move anything.
        QTest::qWait(0);
        EXPECT_EQ(control<QWidget>(pins, "Picture1")->geometry(), Picture1Place);
        EXPECT_EQ(control<QWidget>(pins, "Command1")->geometry(), Command1Place);

        pins->close();
        EXPECT_FALSE(loaded("Form7"));
        // Runs deferred deletions, so the closed window is dealt with before the same name is
        // shown again.
        shell_testing::settle();
        platform::Window* fresh = show("Form7");
        EXPECT_EQ(clientOnScreen(fresh), StoredClient);
        EXPECT_FALSE(fresh->isMinimized() || fresh->isMaximized());
        platform::windows::unload(fresh);
        shell_testing::settle();
    }
}

TEST_F(Form7Test, PictureHasTheFocusAndEitherControlClosesTheWindow)
{
    struct Case {
        const char* control;
        Qt::Key key;   // Qt::Key_unknown: a click
        bool closes;
    };
    const Case cases[] = {
        {"Picture1", Qt::Key_unknown, true},
        {"Command1", Qt::Key_unknown, true},
        {"Command1", Qt::Key_Return, true},
        {"Command1", Qt::Key_Space, true},
        {"Picture1", Qt::Key_Return, false},
        {"Picture1", Qt::Key_Space, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.key));
        // Form6 is loaded so that each case can show that closing the pin window leaves it alone.
        show("Form6");
        platform::Window* pins = show("Form7");
        QWidget* target = control<QWidget>(pins, c.control);
        ASSERT_EQ(focusIn(pins), control<QWidget>(pins, "Picture1"));
        if (c.key == Qt::Key_unknown) {
            click(target);
        } else {
            // The picture starts with the focus, so only the button's cases need a Tab. This also
            // checks that the button is the next stop.
            if (target != QApplication::focusWidget())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), target);
            QTest::keyClick(target, c.key);
        }
        EXPECT_EQ(loaded("Form7"), !c.closes);
        EXPECT_TRUE(loaded("Form6"));
        // The last two cases leave Form7 open, and a window kept from one case would spoil the
        // next.
        unloadEverything();
    }
}

}  // namespace
