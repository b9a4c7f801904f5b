// The group's information page: settings, menus, the commands, and the whole road from the start.
#include "ShellTesting.h"
#include "platform/CaptionLayout.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

using shell_testing::ShellTest;
using shell_testing::words;

// Drives the group's information page through the real windows: tests show Form3, trigger its menu
// items or click its controls, then compare the set of loaded windows and the end-of-program
// counters. GoogleTest builds a new fixture object for each TEST_F. Tests that loop over cases
// share one fixture, so they call unloadEverything() between rounds themselves.
class Form3Test : public ShellTest
{
protected:
    // Finds a menu action by its object name, not by its visible text, so a change of caption does
    // not break the callers. findChild searches the whole tree below the page and returns nullptr
    // for an unknown name; callers trigger the result without checking it, so the names must match
    // exactly.
    static QAction* menuItem(const platform::Window* page, const char* name)
    {
        return page->findChild<QAction*>(QString::fromLatin1(name));
    }
};

// Upper limit in milliseconds for waiting on the splash's 1000 ms tick. The QTRY macros return as
// soon as their condition holds, so the spare four seconds cost time only when a test fails.
constexpr int TickTimeout = 5000;

TEST_F(Form3Test, WindowAndControls)
{
    platform::Window* page = show("Form3");
    const QString caption = QStringLiteral("INFORMATIONS SUR LES VEK") + platform::blanks(27) + QStringLiteral("ver 1.5 Beta");
    // 24 characters, 27 blanks and 12 characters make 63. The count guards the expected text
    // itself: a blank lost in this source would show here and not only as a title mismatch.
    EXPECT_EQ(caption.size(), 63);
    EXPECT_EQ(page->windowTitle(), caption);
    // The inside below the menu bar.
    EXPECT_EQ(clientOnScreen(page), QRect(76, 141, 455, 394));
    EXPECT_FALSE(page->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(page->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(page->storedSettings().taskbarButton);
    EXPECT_FALSE(page->windowIcon().isNull());
    EXPECT_EQ(control<platform::PictureBox>(page, "Picture1")->picture().size(), QSize(120, 84));

    auto* frame = control<platform::Frame>(page, "Frame1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Informations sur le groupe des Torvane"));
    // The frame is 457 by 393 in a client area of 455 by 394, so it runs two pixels past the right
    // edge and stops one row short of the bottom.
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 457, 393));

    struct Expected {
        const char* name;
        QRect inFrame;
    };
    const Expected places[] = {
        {"Label1", {72, 24, 297, 25}},
        {"Picture1", {328, 272, 121, 89}},
        {"Label2", {48, 88, 337, 57}},
        {"Command1", {128, 152, 169, 41}},
    };
    for (const Expected& expected : places) {
        SCOPED_TRACE(expected.name);
        auto* widget = control<QWidget>(page, expected.name);
        ASSERT_NE(widget, nullptr);
        // The parent is checked before the geometry because Qt gives a child's rectangle in its
        // parent's coordinates. The places in the table mean nothing if the control sits directly
        // on the client area.
        EXPECT_EQ(widget->parentWidget(), frame);
        EXPECT_EQ(widget->geometry(), expected.inFrame);
    }

    auto* label1 = control<platform::CaptionLabel>(page, "Label1");
    EXPECT_EQ(label1->caption(), platform::blanks(23) + QStringLiteral("Torvane /Dx Group"));
    // A single shown line, equal to the whole caption, proves that the 23 leading blanks are
    // neither trimmed nor wrapped away.
    EXPECT_EQ(label1->shownLines(), QStringList{label1->caption()});
    EXPECT_EQ(label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label1->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_TRUE(label1->font().bold());

    // The paragraph: its long runs of blanks start its sentences on new lines.
    auto* label2 = control<platform::CaptionLabel>(page, "Label2");
    EXPECT_EQ(label2->caption().size(), 301);
    // Wrapping may drop blanks at a break, so the comparison goes word by word: each word of the
    // caption must appear once more in the shown lines, in the same order.
    EXPECT_EQ(words(label2->shownLines().join(QLatin1Char(' '))), words(label2->caption()));
    QStringList lineStarts;
    for (const QString& line : label2->shownLines())
        lineStarts << words(line).value(0);
    // value(0) yields an empty string for a line without words, so a blank line would fail this
    // comparison and not stop the test with an index error. The list also fixes the number of
    // lines at four.
    EXPECT_EQ(lineStarts, (QStringList{QStringLiteral("Nous"), QStringLiteral("Nous"), QStringLiteral("Vous"),
                                       QStringLiteral("de")}));
    // No line is cut off at the label's bottom.
    EXPECT_TRUE(linesFit(label2, label2->shownLines().size()));

    auto* command1 = control<platform::CaptionButton>(page, "Command1");
    EXPECT_EQ(command1->caption().size(), 61);
    EXPECT_FALSE(command1->caption().contains(QLatin1Char('&')));
    QStringList commandStarts;
    for (const QString& line : command1->shownLines())
        commandStarts << words(line).value(0);
    // Only the break before this word is required. The other line starts are left open, so a
    // different wrap elsewhere in the button does not fail the test.
    EXPECT_TRUE(commandStarts.contains(QStringLiteral("shéma")));
}

TEST_F(Form3Test, MenusAsTheyStand)
{
    platform::Window* page = show("Form3");
    ASSERT_TRUE(page->hasMenuBar());
    struct Expected {
        QString title;
        QStringList items;   // "-" for a separator
    };
    const Expected menus[] = {
        {QStringLiteral("&Fichier"), {QStringLiteral("&Mise à Jour"), QStringLiteral("-"), QStringLiteral("&Quitter")}},
        {QStringLiteral("&?"), {QStringLiteral("A P&ropos de... ")}},
    };
    const QList<QAction*> titles = page->menuBar()->actions();
    // Must stop the test on a mismatch: the loop below uses the index of each title on the
    // two-element menus array, and a third menu would read past its end.
    ASSERT_EQ(titles.size(), 2);
    for (qsizetype i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(titles.at(i)->text(), menus[i].title);
        QStringList items;
        for (const QAction* item : titles.at(i)->menu()->actions()) {
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            EXPECT_TRUE(item->shortcut().isEmpty());
            EXPECT_FALSE(item->isCheckable());
            EXPECT_TRUE(item->isEnabled() && item->isVisible());
        }
        // Separators were turned into "-" above, so one list comparison checks the texts, the
        // order and the place of the separator together.
        EXPECT_EQ(items, menus[i].items);
    }
}

TEST_F(Form3Test, FocusStartsOnThePictureAndTabSwaps)
{
    platform::Window* page = show("Form3");
    QWidget* picture = control<QWidget>(page, "Picture1");
    QWidget* command1 = control<QWidget>(page, "Command1");
    // The picture, not the button, is the first stop. Tab then goes to the button and from there
    // back to the picture, which shows that the page has no third tab stop.
    ASSERT_EQ(focusIn(page), picture);
    QTest::keyClick(picture, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), command1);
    QTest::keyClick(command1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), picture);
}

// Each opener shows its window, once; the page stays open.
TEST_F(Form3Test, OpenersShowOneWindowEach)
{
    struct Case {
        const char* control;   // a control of the page, or a menu item
        bool isMenuItem;
        const char* shows;
    };
    const Case cases[] = {
        {"Label1", false, "Form4"},
        {"registre", true, "Form4"},
        {"Command1", false, "Form6"},
        {"Picture1", false, "Form2"},
        {"maj", true, "Form3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        platform::Window* page = show("Form3");
        platform::Window* shown = nullptr;
        // The first round loads the window and leaves its pointer in shown; the second must find
        // the same pointer, so a second click reuses the window and does not build another.
        for (int round = 0; round < 2; ++round) {
            if (c.isMenuItem)
                menuItem(page, c.control)->trigger();
            else
                click(control<QWidget>(page, c.control));
            platform::Window* now = platform::windows::find(QString::fromLatin1(c.shows));
            ASSERT_NE(now, nullptr);
            if (shown != nullptr) {
                EXPECT_EQ(now, shown);
            }
            shown = now;
        }
        EXPECT_EQ(platform::windows::find(QStringLiteral("Form3")), page);
        QStringList expected{QStringLiteral("Form3"), QString::fromLatin1(c.shows)};
        // For "maj" the opener shows the page itself, so the list starts as Form3, Form3 and
        // shrinks to one entry. The other cases keep two.
        expected.removeDuplicates();
        QStringList names = platform::windows::loadedNames();
        // Both lists are sorted because the test is about which windows are loaded, not the order
        // in which they were loaded.
        names.sort();
        expected.sort();
        EXPECT_EQ(names, expected);
        // Each case expects only its own windows. The Picture1 case also leaves a splash whose
        // tick would otherwise bring up Form5 during a later case.
        unloadEverything();
    }
    EXPECT_FALSE(ends.ended());
}

// Two clicks on the picture within the second: one splash, one count, one main menu; and a main
// menu already open is only brought to the front.
TEST_F(Form3Test, PictureBringsTheSplashAndOneMainMenuBack)
{
    for (const bool menuAlreadyOpen : {false, true}) {
        SCOPED_TRACE(menuAlreadyOpen ? "menu open" : "menu closed");
        platform::Window* page = show("Form3");
        platform::Window* menu = menuAlreadyOpen ? show("Form5") : nullptr;
        auto* picture = control<QWidget>(page, "Picture1");
        click(picture);
        platform::Window* splash = platform::windows::find(QStringLiteral("Form2"));
        ASSERT_NE(splash, nullptr);
        // 300 ms is well inside the splash's 1000 ms, so the second click meets a splash that is
        // still counting.
        QTest::qWait(300);
        click(picture);
        EXPECT_EQ(platform::windows::find(QStringLiteral("Form2")), splash);

        QTRY_VERIFY_WITH_TIMEOUT(!loaded("Form2"), TickTimeout);
        // No wait is needed here: the tick unloads the splash and shows the main menu in one go,
        // so once Form2 is seen gone, Form5 must be there.
        ASSERT_TRUE(loaded("Form5"));
        if (menu != nullptr) {
            EXPECT_EQ(platform::windows::find(QStringLiteral("Form5")), menu);
        }
        // Longer than a full interval. Had the second click started a count of its own, that tick
        // would fall within this wait and its effects would show in the list below.
        QTest::qWait(1500);
        QStringList names = platform::windows::loadedNames();
        names.sort();
        EXPECT_EQ(names, (QStringList{QStringLiteral("Form3"), QStringLiteral("Form5")}));
        unloadEverything();
    }
}

TEST_F(Form3Test, QuitEndsTheProgramAtOnceWithEveryWindow)
{
    platform::Window* page = show("Form3");
    // Together with the page, all seven forms are now loaded, and showing Form2 has started its
    // count, so quitting has both open windows and a pending tick to deal with.
    for (const char* name : {"Form1", "Form2", "Form4", "Form5", "Form6", "Form7"})
        show(name);
    menuItem(page, "end")->trigger();
    EXPECT_EQ(ends.atOnce, 1);
    EXPECT_TRUE(platform::windows::loadedNames().isEmpty());
    QTest::qWait(1500);   // the splash's pending tick died with it
    EXPECT_FALSE(loaded("Form5"));
}

TEST_F(Form3Test, CloseBoxClosesThePageAloneOrEndsTheProgramWhenLast)
{
    show("Form6");
    show("Form4");
    show("Form3")->close();
    // Pending events get their turn before the negative checks; without this, an end of the
    // program that was still on its way would go unnoticed.
    shell_testing::settle();
    EXPECT_FALSE(loaded("Form3"));
    EXPECT_FALSE(ends.ended());

    platform::windows::unload(QStringLiteral("Form6"));
    platform::windows::unload(QStringLiteral("Form4"));
    show("Form3")->close();
    // Polled, because the count may rise only after close() has returned and the event loop has
    // run.
    QTRY_COMPARE(ends.noWindowLeft, 1);
}

// Start, main menu, the page, the schematic, the pins and back; the picture brings the main menu
// back, whose logbook button opens the logbook while the page stays open.
TEST_F(Form3Test, TheWholeRoadFromTheStart)
{
    show("Form2");
    QTRY_VERIFY_WITH_TIMEOUT(loaded("Form5"), TickTimeout);
    // The menu is looked up by name at each use. This click unloads it, and the one used near the
    // end of the test is a new window, so a pointer kept from here would dangle.
    click(control<QWidget>(platform::windows::find(QStringLiteral("Form5")), "Command2"));
    platform::Window* page = platform::windows::find(QStringLiteral("Form3"));
    ASSERT_NE(page, nullptr);

    click(control<QWidget>(page, "Command1"));
    platform::Window* schematic = platform::windows::find(QStringLiteral("Form6"));
    ASSERT_NE(schematic, nullptr);
    click(control<QWidget>(schematic, "Command1"));
    platform::Window* pins = platform::windows::find(QStringLiteral("Form7"));
    ASSERT_NE(pins, nullptr);
    click(control<QWidget>(pins, "Picture1"));
    // Only the pins close. The schematic pointer is used again on the next step, which relies on
    // that window having stayed loaded underneath.
    EXPECT_FALSE(loaded("Form7"));
    click(control<QWidget>(schematic, "Command2"));
    EXPECT_FALSE(loaded("Form6"));

    click(control<QWidget>(page, "Picture1"));
    // Form5 was unloaded by its Command2 button earlier, so this waits for the splash's new tick
    // and cannot be satisfied by the first menu.
    QTRY_VERIFY_WITH_TIMEOUT(loaded("Form5"), TickTimeout);
    click(control<QWidget>(platform::windows::find(QStringLiteral("Form5")), "Command1"));
    EXPECT_EQ(logbook.loads, 1);
    QStringList names = platform::windows::loadedNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Form1"), QStringLiteral("Form3")}));
    shell_testing::settle();
    EXPECT_FALSE(ends.ended());
}

}  // namespace
