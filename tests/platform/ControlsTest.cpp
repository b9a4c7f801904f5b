// The standard controls as real widgets offscreen: clicks, focus, keys, drawing and the timer.
#include "platform/Controls.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::CaptionButton;
using platform::CaptionLabel;
using platform::FontSpec;
using platform::Frame;
using platform::ImageControl;
using platform::LabelStyle;
using platform::PictureBox;
using platform::Timer;
using platform::Twips;

namespace {

// Passed to the controls whose own font matters to a test; a button built without a font takes its
// container's instead.
const FontSpec Times975{"Times New Roman", 9.75};

// A window that records the keys that reach it.
class KeyRecordingWindow : public QWidget
{
public:
    // Qt hands a key press to the parent when the focused child leaves it unaccepted, so zero here
    // means that the child kept every key it was sent.
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++keys;
        // The base class leaves the event unaccepted, so counting changes nothing in how the
        // window treats its keys.
        QWidget::keyPressEvent(event);
    }
};

// Owns the top-level widget and, through Qt's parenthood, the controls that tests create with new
// and never delete. A control made on the stack must be declared after this object, so that it
// dies first and takes itself off the parent's list of children.
struct Window {
    std::unique_ptr<KeyRecordingWindow> widget = std::make_unique<KeyRecordingWindow>();

    Window()
    {
        widget->setGeometry(100, 100, 400, 300);
    }
    // Call it once the controls exist: a child added to a window already shown stays hidden until
    // it is shown itself. A failed ASSERT leaves this method alone, and the calling test goes on.
    void showActive()
    {
        widget->show();
        // Keyboard focus counts in the active window alone, so hasFocus() and focusWidget() would
        // tell nothing before this has taken effect.
        QApplication::setActiveWindow(widget.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget.get()));
    }
};

// Red all over but for one blue pixel at the bottom right, (9, 7). Finding that pixel at exactly
// origin + (9, 7) proves that a control drew the picture unscaled and where it placed it.
QPixmap testPicture()
{
    QImage image(10, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixel(9, 7, qRgb(0, 0, 255));
    return QPixmap::fromImage(image);
}

// Renders the widget with its children into an image of its own, so x and y count from the
// widget's corner and nothing lying over it in the window shows.
QRgb pixelAt(QWidget* widget, int x, int y)
{
    return widget->grab().toImage().pixel(x, y);
}

// Real mouse input through the window, as the window system gives it: Qt sends the release to
// the control that took the press, wherever the pointer has gone.
TEST(ClassicClick, IsALeftPressAndReleaseOnTheSameControl)
{
    struct Case {
        const char* name;
        // A factory rather than a finished control, since each case needs a fresh parent inside
        // its own window.
        std::function<QWidget*(QWidget*)> make;   // the control, with clicked() counted by a spy
    };
    LabelStyle transparent;
    transparent.transparent = true;
    // Twips are left, top, width and height, at 15 to the pixel: this is a control of 100 by 60
    // pixels at (100, 40). The point ten pixels to its left, used below as outside, therefore
    // still lies in the outer frame.
    const Twips place{1500, 600, 1500, 900};
    const Case cases[] = {
        {"label", [&](QWidget* in) { return new CaptionLabel(in, "Ab", place, Times975, transparent); }},
        {"frame", [&](QWidget* in) { return new Frame(in, "Cadre", place); }},
        {"picture box", [&](QWidget* in) { return new PictureBox(in, place, testPicture()); }},
    };
    for (const Case& c : cases) {
        Window window;
        auto* outer = new Frame(window.widget.get(), QString(), {0, 0, 4500, 3000});
        QWidget* control = c.make(outer);
        window.showActive();
        QWindow* screen = window.widget->windowHandle();
        // The signal is named by text because the variable is a plain QWidget, whose static type
        // has no clicked() to point at.
        QSignalSpy clicks(control, SIGNAL(clicked()));
        QSignalSpy outerClicks(outer, &Frame::clicked);
        // Events are sent to the native window and not to a widget, so both points must be in
        // window coordinates; Qt then picks the receiver itself.
        const QPoint inside = control->mapTo(window.widget.get(), QPoint(10, 10));
        const QPoint outside = control->mapTo(window.widget.get(), QPoint(-10, 10));

        QTest::mousePress(screen, Qt::LeftButton, {}, inside);
        EXPECT_EQ(clicks.count(), 0) << c.name << ": not on the press";
        QTest::mouseMove(screen, outside);
        QTest::mouseRelease(screen, Qt::LeftButton, {}, outside);
        EXPECT_EQ(clicks.count(), 0) << c.name << ": released outside";

        // The press goes to the outer frame, which keeps the mouse until the release. The release
        // point lies over the control but also within the frame's own rectangle, so the frame
        // counts one click and the control none.
        QTest::mousePress(screen, Qt::LeftButton, {}, outside);
        QTest::mouseMove(screen, inside);
        QTest::mouseRelease(screen, Qt::LeftButton, {}, inside);
        EXPECT_EQ(clicks.count(), 0) << c.name << ": pressed outside";
        EXPECT_EQ(outerClicks.count(), 1) << c.name << ": the frame around took that press and its release";

        QTest::mouseClick(screen, Qt::RightButton, {}, inside);
        EXPECT_EQ(clicks.count(), 0) << c.name << ": right button";

        QTest::mouseClick(screen, Qt::LeftButton, {}, inside);
        EXPECT_EQ(clicks.count(), 1) << c.name << ": press and release inside";
        // Sent through the native window, this gives two full clicks, which takes the count from 1
        // to 3. The same call on a widget, as the label test makes it, sends a single double-click
        // event.
        QTest::mouseDClick(screen, Qt::LeftButton, {}, inside);
        EXPECT_EQ(clicks.count(), 3) << c.name << ": a double click is two presses and releases";
        EXPECT_EQ(outerClicks.count(), 1) << c.name << ": the frame around took only the press that was its own";
    }
}

// Labels and images are drawn on their container's surface: a control made before them, button,
// box, frame or picture, still lies over them where they meet, to the eye and to the mouse.
TEST(SurfaceControls, LieBeneathTheOtherControlsOfTheirContainer)
{
    const QRgb green = qRgb(0, 255, 0);
    QImage greenImage(200, 200, QImage::Format_RGB32);
    greenImage.fill(green);
    const QPixmap greenPicture = QPixmap::fromImage(greenImage);
    LabelStyle greenLabel;
    greenLabel.background = 0x0000FF00u;

    // In pixels, the other control covers x 40 to 140 and y 40 to 80, and the surface x 20 to 120
    // and y 60 to 100. They share the band from y 60 to 80.
    const Twips otherPlace{600, 600, 1500, 600};
    const Twips surfacePlace{300, 900, 1500, 600};   // its top half under the other control
    const std::function<QWidget*(QWidget*)> others[] = {
        [&](QWidget* in) { return new CaptionButton(in, "Bouton", otherPlace, Times975); },
        [&](QWidget* in) { return new platform::TextBox(in, {otherPlace}, Times975); },
        [&](QWidget* in) { return new Frame(in, "Cadre", otherPlace); },
        [&](QWidget* in) { return new PictureBox(in, otherPlace, testPicture()); },
    };
    // The green picture is 200 pixels square and the image control 100 by 40, so even unscaled it
    // fills the control and the colour alone tells who was drawn on top.
    const std::function<QWidget*(QWidget*)> surfaces[] = {
        [&](QWidget* in) { return new CaptionLabel(in, QString(), surfacePlace, Times975, greenLabel); },
        [&](QWidget* in) { return new ImageControl(in, surfacePlace, greenPicture, false); },
    };
    // Four other controls, two surfaces and two containers make 16 combinations, each in a window
    // of its own.
    for (const bool inFrame : {false, true}) {
        for (const auto& makeOther : others) {
            for (const auto& makeSurface : surfaces) {
                Window window;
                QWidget* container = window.widget.get();
                if (inFrame)
                    container = new Frame(container, "Cadre", {0, 0, 4500, 3000});
                // The order matters: Qt stacks a later sibling above an earlier one, so making the
                // surface second would put it on top unless the control lowers itself.
                QWidget* other = makeOther(container);
                QWidget* surface = makeSurface(container);
                const QString name = QString::fromLatin1(other->metaObject()->className()) + " / "
                                     + QString::fromLatin1(surface->metaObject()->className())
                                     + (inFrame ? " in a frame" : "");
                SCOPED_TRACE(name.toStdString());
                window.showActive();
                // Surface point (35, 5) is container point (55, 65), inside both controls; (35,
                // 35) is (55, 95), below the lower edge of the other one at y 80.
                const QPoint both = surface->mapTo(container, QPoint(35, 5));   // under the other control
                const QPoint alone = surface->mapTo(container, QPoint(35, 35));
                const QImage shown = container->grab().toImage();
                EXPECT_NE(shown.pixel(both), green);
                EXPECT_EQ(shown.pixel(alone), green);
                QWidget* hit = container->childAt(both);
                // childAt() gives the deepest widget at the point, which may be a part inside the
                // other control, so a descendant counts as well.
                EXPECT_TRUE(hit == other || other->isAncestorOf(hit));
            }
        }
    }

    // Among themselves, labels keep the order they were made in: the later one lies above.
    Window window;
    // The second label's point (35, 5) falls at (55, 65), where both lie, and the later label must
    // win. The first label's falls at (75, 45), above the second one's top at y 60, so there the
    // first is still reachable.
    auto* first = new CaptionLabel(window.widget.get(), QString(), otherPlace, Times975);
    auto* second = new CaptionLabel(window.widget.get(), QString(), surfacePlace, Times975, greenLabel);
    EXPECT_EQ(window.widget->childAt(second->mapTo(window.widget.get(), QPoint(35, 5))), second);
    EXPECT_EQ(window.widget->childAt(first->mapTo(window.widget.get(), QPoint(35, 5))), first);
}

TEST(CaptionLabel, TakesClicksAnywhereInsideAndNotTheFrameAround)
{
    struct Case {
        const char* name;
        LabelStyle style;
    };
    // A transparent label paints no background, yet its empty area must take the mouse just as an
    // opaque one's does.
    LabelStyle transparent;
    transparent.transparent = true;
    LabelStyle bordered;
    bordered.border = true;
    bordered.background = 0x00800000;
    LabelStyle centred;
    centred.alignment = Qt::AlignHCenter;
    const Case cases[] = {{"transparent", transparent}, {"bordered opaque", bordered}, {"centred", centred}};
    for (const Case& c : cases) {
        Window window;
        auto* frame = new Frame(window.widget.get(), "Cadre", {0, 0, 4500, 3000});
        auto* label = new CaptionLabel(frame, "Ab", {600, 600, 2400, 900}, Times975, c.style);
        window.showActive();
        QSignalSpy labelClicks(label, &CaptionLabel::clicked);
        QSignalSpy frameClicks(frame, &Frame::clicked);
        // Two opposite corners of a label of 160 by 60 pixels, far from the two letters of its
        // text unless the alignment brings them near: the whole rectangle must react.
        for (const QPoint at : {QPoint(2, 2), QPoint(label->width() - 3, label->height() - 3)})
            QTest::mouseClick(label, Qt::LeftButton, {}, at);
        QTest::mouseClick(label, Qt::RightButton, {}, QPoint(2, 2));
        QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(2, 2));   // a press with no release yet
        // The two left clicks count; the right click and the lone double-click event add nothing.
        EXPECT_EQ(labelClicks.count(), 2) << c.name;
        // Zero shows that the label accepts the presses, even those it makes no click of. An
        // unaccepted press would pass to the frame, its parent.
        EXPECT_EQ(frameClicks.count(), 0) << c.name;
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << c.name;
        EXPECT_EQ(label->autoFillBackground(), !c.style.transparent) << c.name;

        // The frame measures 300 by 200 pixels and the label ends at (200, 100), so this corner
        // belongs to the frame alone. The click counts once, and the double-click event after it
        // adds nothing.
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 5, frame->height() - 5));
        QTest::mouseDClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 5, frame->height() - 5));
        EXPECT_EQ(frameClicks.count(), 1) << c.name;
        EXPECT_EQ(labelClicks.count(), 2) << c.name;
    }
}

TEST(CaptionLabel, ShowsTheCaptionLinesForItsWidthAndFont)
{
    // The runs of spaces stand where the lines are to break. At a width of 2535 twips, or 169
    // pixels, the 12 and 13 spaces at the breaks vanish, while the 8 leading ones stay and indent
    // the first line.
    const QString about = QString(8, ' ') + "ORVALEN" + QString(12, ' ') + "Version 1.5 pour: Windows 9x" + QString(13, ' ') +
                          QString::fromUtf8("Réalisé par le groupe Torvane");
    Window window;
    LabelStyle bordered;
    bordered.border = true;
    bordered.transparent = true;
    CaptionLabel label(window.widget.get(), about, {840, 480, 2535, 975}, {"Times New Roman", 9}, bordered);
    EXPECT_EQ(label.caption(), about);
    EXPECT_EQ(label.shownLines(), QStringList({"        ORVALEN", "Version 1.5 pour: Windows 9x",
                                               QString::fromUtf8("Réalisé par le groupe Torvane")}));
    // The label breaks its lines itself, so Qt's own wrapping must stay off or it could break them
    // a second time.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_FALSE(label.wordWrap());

    // A larger font lays the caption out again within the same width.
    label.setFont(platform::makeFont({"Times New Roman", 14}));
    // The lines are worked out from the stored caption and not from the previous lines, which is
    // why the caption comes back unchanged after the new layout.
    EXPECT_GT(label.shownLines().size(), 3);
    EXPECT_EQ(label.caption(), about);

    // Markup and ampersands are shown as they are.
    CaptionLabel plain(window.widget.get(), "<b>A & B</b>", {0, 0, 3000, 300}, Times975);
    EXPECT_EQ(plain.shownLines(), QStringList({"<b>A & B</b>"}));
}

TEST(CaptionLabel, SizesItselfToItsTextOnOneLine)
{
    Window window;
    LabelStyle autoSize;
    autoSize.autoSize = true;
    const QString caption = QString::fromUtf8("Prénom d'opérateur: et plus encore");
    // The given width of 600 twips is 40 pixels, too narrow for this text. The control must grow
    // to the right on one line instead of wrapping.
    CaptionLabel label(window.widget.get(), caption, {2280, 150, 600, 195}, {"MS Sans Serif", 8.25}, autoSize);
    window.showActive();
    EXPECT_EQ(label.shownLines(), QStringList({caption}));
    // Growing leaves the top-left corner in place: 2280 / 15 = 152 and 150 / 15 = 10.
    EXPECT_EQ(label.pos(), QPoint(152, 10));
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(caption));
    // Up to four pixels of slack are accepted beyond the text's advance width.
    EXPECT_LE(label.width(), label.fontMetrics().horizontalAdvance(caption) + 4);
}

TEST(CaptionButton, PressesOnEnterAndSpaceWhenFocused)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        Window window;
        auto* first = new CaptionButton(window.widget.get(), "&NEWS", {120, 360, 2175, 615}, Times975);
        auto* second = new CaptionButton(window.widget.get(), "&ORVALEN", {2520, 360, 2175, 615}, Times975);
        window.showActive();
        // The focus goes to the button made second, so a key that went to the first button as some
        // default would show up in its spy.
        second->setFocus();
        QSignalSpy firstClicks(first, &QPushButton::clicked);
        QSignalSpy secondClicks(second, &QPushButton::clicked);
        // Outside a dialog, a QPushButton answers Return and Enter when its autoDefault is on;
        // Space works without it.
        QTest::keyClick(second, key);
        EXPECT_EQ(secondClicks.count(), 1) << key;
        EXPECT_EQ(firstClicks.count(), 0) << key;
    }
}

TEST(CaptionButton, ShowsItsLinesWithTheAccessKeyAndTheContainersFont)
{
    struct Case {
        QString caption;
        Twips rect;
        // What Qt's button holds: line breaks put in, ampersands still coded. The shown lines are
        // what the user sees, where "&O" has become "O" and "&&" a single "&".
        QString text;
        QStringList shown;
    };
    // In the second case the width is 2055 / 15 = 137 pixels. The 20 spaces at the break give way
    // to a newline, and the 6 leading ones are kept.
    const Case cases[] = {
        {"&ORVALEN", {0, 0, 2175, 615}, "&ORVALEN", {"ORVALEN"}},
        {QString(6, ' ') + "Retour au menu" + QString(20, ' ') + "principal", {0, 0, 2055, 735},
         QString(6, ' ') + "Retour au menu\nprincipal", {QString(6, ' ') + "Retour au menu", "principal"}},
        {"Pile && face", {0, 0, 2055, 735}, "Pile && face", {"Pile & face"}},
    };
    Window window;
    // Set before any button is made, since the buttons get no font argument and must inherit this
    // one.
    window.widget->setFont(platform::makeFont(Times975));
    for (const Case& c : cases) {
        CaptionButton button(window.widget.get(), c.caption, c.rect);
        EXPECT_EQ(button.caption(), c.caption);
        EXPECT_EQ(button.text(), c.text);
        EXPECT_EQ(button.shownLines(), c.shown);
        EXPECT_EQ(button.font(), window.widget->font());
        EXPECT_TRUE(button.autoDefault());
        EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
    }

    // A larger font inherited later lays the lines out again within the same width.
    CaptionButton button(window.widget.get(), cases[1].caption, cases[1].rect);
    // The last button has no font of its own, so the window's change reaches it too. At 20 points
    // "Retour au menu" no longer fits on one line, which gives more than two.
    window.widget->setFont(platform::makeFont({"Times New Roman", 20}));
    EXPECT_GT(button.shownLines().size(), 2);
    EXPECT_EQ(button.shownLines().last(), "principal");
}

TEST(Frame, DisabledMakesItsControlsUnusable)
{
    for (const bool enabled : {true, false}) {
        Window window;
        auto* before = new CaptionButton(window.widget.get(), "Avant", {0, 0, 1500, 450}, Times975);
        auto* frame = new Frame(window.widget.get(), QString(), {0, 600, 3000, 1500});
        auto* inside = new CaptionButton(frame, "Dedans", {120, 240, 1500, 450}, Times975);
        auto* after = new CaptionButton(window.widget.get(), "Après", {0, 2400, 1500, 450}, Times975);
        // The frame alone is disabled; its button is never told so directly and becomes unusable
        // through Qt's parenthood.
        frame->setEnabled(enabled);
        window.showActive();
        QSignalSpy insideClicks(inside, &QPushButton::clicked);
        QSignalSpy frameClicks(frame, &Frame::clicked);

        QTest::mouseClick(inside, Qt::LeftButton);
        EXPECT_EQ(insideClicks.count(), enabled ? 1 : 0) << enabled;
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 4, frame->height() - 4));
        EXPECT_EQ(frameClicks.count(), enabled ? 1 : 0) << enabled;

        before->setFocus();
        // Tab follows the order of creation: from the first button to the one in the frame or,
        // when that is disabled, past it to the last.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), enabled ? static_cast<QWidget*>(inside) : after) << enabled;
        // Setting the focus by code must fail as well on a disabled frame's control, not just the
        // mouse and Tab.
        inside->setFocus();
        EXPECT_EQ(inside->hasFocus(), enabled) << enabled;
        EXPECT_TRUE(frame->title().isEmpty());
    }
}

TEST(PictureBox, TakesTheFocusSwallowsKeysAndDrawsInsideItsBorder)
{
    Window window;
    auto* picture = new PictureBox(window.widget.get(), {120, 120, 450, 450}, testPicture());
    auto* button = new CaptionButton(window.widget.get(), "Suite", {120, 900, 1500, 450}, Times975);
    window.showActive();
    QSignalSpy clicks(picture, &PictureBox::clicked);

    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(picture->hasFocus());
    // Return, Escape and the arrows are keys a window may act on, so they matter most among those
    // that must stop at the picture box.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Down})
        QTest::keyClick(picture, key);
    EXPECT_EQ(window.widget->keys, 0);
    EXPECT_TRUE(picture->hasFocus());
    // Tab is the exception to the swallowing: Qt moves the focus before the key reaches the
    // control's own handler.
    QTest::keyClick(picture, Qt::Key_Tab);
    EXPECT_TRUE(button->hasFocus());

    // Unscaled from the top-left corner inside a 2-pixel border.
    EXPECT_EQ(pixelAt(picture, 2, 2), qRgb(255, 0, 0));
    // The blue pixel: 2 + 9 = 11 and 2 + 7 = 9. One step further, (12, 10) is past the picture, so
    // it has not been stretched over the control's 30 pixels.
    EXPECT_EQ(pixelAt(picture, 11, 9), qRgb(0, 0, 255));
    EXPECT_NE(pixelAt(picture, 12, 10), qRgb(255, 0, 0));
    EXPECT_NE(pixelAt(picture, 1, 1), qRgb(255, 0, 0));
}

TEST(ImageControl, DrawsItsPictureTakesNoFocusAndIgnoresClicks)
{
    for (const bool border : {false, true}) {
        Window window;
        auto* frame = new Frame(window.widget.get(), "Cadre", {0, 0, 3000, 3000});
        auto* image = new ImageControl(frame, {300, 300, 240, 240}, testPicture(), border);
        window.showActive();
        QSignalSpy frameClicks(frame, &Frame::clicked);
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
        // As with labels, the image must accept the press, or the frame beneath would count a
        // click.
        EXPECT_EQ(frameClicks.count(), 0) << border;
        EXPECT_EQ(image->focusPolicy(), Qt::NoFocus);

        // Unscaled from the top-left corner, or inside the 2-pixel border.
        const int inset = border ? 2 : 0;
        // Picture point (1, 1), which is (3, 3) in the control when the border is there.
        EXPECT_EQ(pixelAt(image, inset + 1, inset + 1), qRgb(255, 0, 0)) << border;
        EXPECT_EQ(pixelAt(image, inset + 9, inset + 7), qRgb(0, 0, 255)) << border;
        if (border) {
            EXPECT_NE(pixelAt(image, 0, 0), qRgb(255, 0, 0));
        }
    }
}

TEST(Timer, DoesNotTickAtIntervalZero)
{
    struct Case {
        const char* name;
        int firstInterval;   // 0: never set before
    };
    for (const Case& c : {Case{"as created", 0}, Case{"set back to 0", 5}}) {
        QObject owner;
        Timer timer(&owner);
        QSignalSpy ticks(&timer, &Timer::tick);
        if (c.firstInterval != 0)
            timer.setInterval(c.firstInterval);
        // No event loop runs between the two settings, so the interval of 5 cannot tick before
        // this stops it.
        timer.setInterval(0);
        // Runs the event loop for ten periods of the earlier 5 milliseconds, so a timer still
        // running would show itself.
        QTest::qWait(50);
        EXPECT_EQ(ticks.count(), 0) << c.name;
        EXPECT_FALSE(timer.isTicking()) << c.name;
        EXPECT_EQ(timer.interval(), 0) << c.name;
    }
}

TEST(Timer, TicksAfterItsIntervalIsSet)
{
    // Declared before the timer so that it is destroyed after it; otherwise the owner would delete
    // an object that lives on the stack.
    QObject owner;
    Timer timer(&owner);
    QSignalSpy ticks(&timer, &Timer::tick);
    timer.setInterval(20);
    EXPECT_EQ(ticks.count(), 0);   // not at once
    EXPECT_TRUE(timer.isTicking());
    // The wait ends with the first tick, well before the next one is due; 5000 milliseconds is
    // just the limit for a slow machine.
    EXPECT_TRUE(ticks.wait(5000));
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(timer.interval(), 20);
}

}  // namespace
