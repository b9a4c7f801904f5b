// The About box: its frames and labels, the lines they show, and that any click on them closes it.
#include "ShellTesting.h"
#include "platform/CaptionLayout.h"

#include <QTest>

namespace {

using shell_testing::ShellTest;

// Checks the About box from its stored look to its behaviour: frames and labels are compared with
// tables of expected values, then clicks and keys are sent and the test asks whether Form4 is
// still loaded. Closing means unloading here, so a later show builds the box anew at its stored
// place.
class Form4Test : public ShellTest
{
};

TEST_F(Form4Test, WindowAndFrames)
{
    platform::Window* about = show("Form4");
    EXPECT_EQ(about->windowTitle(), QStringLiteral("A Propos de..."));
    EXPECT_EQ(clientOnScreen(about), QRect(197, 228, 288, 202));
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(about->storedSettings().taskbarButton);
    EXPECT_FALSE(about->windowIcon().isNull());

    struct Expected {
        const char* name;
        const char* container;
        QRect place;
        QString title;
        QColor text;
        bool italic;
        bool underline;
    };
    // Frame1 has no container and is expected directly on the client area, while Frame2 must sit
    // inside Frame1, so its place counts from Frame1's corner. Frame1 ends at row 200 of a client
    // area 202 rows high, which leaves row 201 bare; the click test uses that row.
    const Expected frames[] = {
        {"Frame1", nullptr, {0, 0, 289, 201},
         QStringLiteral("Orvalen pour Windows 9x") + platform::blanks(16) + QStringLiteral("ver1.5 Beta"), QColor(0, 0, 128), true, false},
        {"Frame2", "Frame1", {64, 104, 153, 57}, QStringLiteral("Enregistré à:"), QColor(255, 0, 0), true, true},
    };
    for (const Expected& expected : frames) {
        SCOPED_TRACE(expected.name);
        auto* frame = control<platform::Frame>(about, expected.name);
        ASSERT_NE(frame, nullptr);
        QWidget* container = expected.container ? control<QWidget>(about, expected.container) : about->client();
        EXPECT_EQ(frame->parentWidget(), container);
        EXPECT_EQ(frame->geometry(), expected.place);
        EXPECT_EQ(frame->title(), expected.title);
        EXPECT_EQ(frame->palette().color(QPalette::WindowText), expected.text);
        EXPECT_EQ(frame->font().italic(), expected.italic);
        EXPECT_EQ(frame->font().underline(), expected.underline);
    }
    EXPECT_EQ(control<QWidget>(about, "Frame1")->palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST_F(Form4Test, LabelsShowTheirStatedLines)
{
    platform::Window* about = show("Form4");
    struct Expected {
        const char* name;
        QString caption;
        QStringList lines;
        QRect place;
        QColor text;
    };
    // The runs of blanks in the captions act as line breaks. In Label1 the 8 leading blanks stay
    // in the first shown line, but the runs of 12 and 13 vanish where the text wraps, giving three
    // lines. Label3's colour is read from the application's palette at run time, so it is not a
    // fixed value as the others are.
    const Expected labels[] = {
        {"Label1",
         platform::blanks(8) + QStringLiteral("ORVALEN") + platform::blanks(12) + QStringLiteral("Version 1.5 pour: Windows 9x") + platform::blanks(13)
             + QStringLiteral("Réalisé par le groupe Torvane"),
         {platform::blanks(8) + QStringLiteral("ORVALEN"), QStringLiteral("Version 1.5 pour: Windows 9x"),
          QStringLiteral("Réalisé par le groupe Torvane")},
         {56, 32, 169, 65}, QColor(0, 0, 128)},
        {"Label3", platform::blanks(3) + QStringLiteral("TORVANE") + platform::blanks(15) + QStringLiteral("/ DX GROUP"),
         {platform::blanks(3) + QStringLiteral("TORVANE"), QStringLiteral("/ DX GROUP")}, {8, 16, 137, 33},
         QApplication::palette().color(QPalette::ButtonText)},
        {"Label2", QStringLiteral("Cliquer ici pour Continuer"), {QStringLiteral("Cliquer ici pour Continuer")},
         {48, 168, 193, 25}, QColor(255, 255, 255)},
    };
    for (const Expected& expected : labels) {
        SCOPED_TRACE(expected.name);
        auto* label = control<platform::CaptionLabel>(about, expected.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->caption(), expected.caption);
        EXPECT_EQ(label->shownLines(), expected.lines);
        // The right lines are not enough: a label too low for them would cut the last one off, so
        // the height is checked for as many lines as are shown.
        EXPECT_TRUE(linesFit(label, label->shownLines().size()));
        EXPECT_EQ(label->geometry(), expected.place);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), expected.text);
    }
    auto* label2 = control<platform::CaptionLabel>(about, "Label2");
    EXPECT_EQ(label2->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_TRUE(label2->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(label2->font().bold() && label2->font().italic());
}

TEST_F(Form4Test, NoControlTakesTheFocus)
{
    platform::Window* about = show("Form4");
    // findChildren goes down through all levels, so the labels nested in the frames are covered as
    // well as the frames themselves.
    for (const QWidget* widget : about->client()->findChildren<QWidget*>())
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << widget->objectName().toStdString();
    // So no key reaches a control that could close the box.
    focusIn(about);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
        QTest::keyClick(about, key);
    EXPECT_TRUE(loaded("Form4"));
}

// Every click that lands on a frame or a label closes the box, on the label's text or beside it;
// the strip below Frame1 does nothing.
TEST_F(Form4Test, ClicksOnFramesAndLabelsCloseIt)
{
    struct Case {
        const char* control;   // nullptr: the window's own client area
        QPoint at;
        bool closes;
    };
    // Points are in the target's own coordinates and are chosen to miss its children. In Frame1,
    // (10, 190) lies left of Label2, which starts at x 48; in Frame2, (5, 50) lies below Label3,
    // which covers rows 16 to 48.
    const Case cases[] = {
        {"Frame1", {10, 190}, true},
        {"Frame1", {280, 10}, true},
        {"Label1", {5, 20}, true},     // the blanks before the title
        {"Label1", {160, 60}, true},   // beside the last line
        {"Frame2", {5, 50}, true},
        {"Label3", {100, 5}, true},
        {"Label2", {96, 12}, true},
        {nullptr, {100, 201}, false},
        {nullptr, {5, 201}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control ? c.control : "strip");
        platform::Window* about = show("Form4");
        QWidget* target = c.control ? control<QWidget>(about, c.control) : about->client();
        ASSERT_NE(target, nullptr);
        // childAt returns the child under a point, or nullptr if there is none. Without this
        // check, a moved label could take the place of the frame in a case and the case would no
        // longer test what it names.
        ASSERT_EQ(target->childAt(c.at), nullptr);   // the click lands on the target itself
        click(target, c.at);
        EXPECT_EQ(loaded("Form4"), !c.closes);
        // The two strip cases leave the box open, so it is unloaded to give the next round a fresh
        // one. In the other cases the click has already done so and the name is no longer loaded.
        platform::windows::unload(QStringLiteral("Form4"));
        shell_testing::settle();
    }
}

TEST_F(Form4Test, OneBoxAtItsStoredPlace)
{
    platform::Window* about = show("Form4");
    // The page keeps one window loaded when the box closes below, and showing it in between proves
    // that the second show of Form4 finds the existing box even after another window came up.
    show("Form3");
    EXPECT_EQ(show("Form4"), about);
    // Moves the box off its stored place first; otherwise the last check would pass even if a
    // reopened box kept its old position.
    about->move(about->pos() + QPoint(40, 30));
    click(control<QWidget>(about, "Label2"));
    EXPECT_TRUE(loaded("Form3"));
    EXPECT_EQ(clientOnScreen(show("Form4")), QRect(197, 228, 288, 202));
}

}  // namespace
