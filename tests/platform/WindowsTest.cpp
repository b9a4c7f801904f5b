// The window registry and the windows' stored settings, on real widgets offscreen.
#include "platform/Program.h"
#include "platform/Windows.h"
#include "tests/support/EndRecorder.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <gtest/gtest.h>

#include <functional>

using platform::Border;
using platform::Window;
using platform::WindowSpec;
namespace windows = platform::windows;

namespace {

// Tests the window registry and platform::Window on real widgets. A registered factory makes a
// TestWindow when its name is needed; load() counts the call and runs the callback the test passed
// in, which lets a test act from inside a Load. Other tests build a Window directly, without the
// registry, to check placement, flags and settings. Deletions and end checks are deferred, so
// tests pump events before judging them, and the fixture unloads every registered window
// afterwards.
const platform::Twips Place{1500, 1200, 4500, 3000};   // 100, 80, 300 x 200 pixels

WindowSpec specWith(Border border)
{
    WindowSpec stored;
    stored.caption = QStringLiteral("Essai");
    stored.client = Place;
    stored.border = border;
    return stored;
}

// A window whose Load the test chooses; counts the Loads of every instance.
class TestWindow : public Window
{
    Q_OBJECT

public:
    TestWindow(const QString& name, const WindowSpec& stored, std::function<void(TestWindow&)> onLoad)
        : Window(name, stored), onLoad_(std::move(onLoad))
    {
    }
    // Counts before the callback, which may unload this window or show it again.
    void load() override
    {
        ++loads;
        if (onLoad_)
            onLoad_(*this);
    }
    // Shared by all instances, so that an unwanted second one shows up in the count; SetUp() has
    // to reset it.
    static inline int loads = 0;

private:
    std::function<void(TestWindow&)> onLoad_;
};

// The factory is called again after an unload, when this function has long returned, so it holds
// its own copies of the name, callback and border.
void registerTestWindow(const QString& name, std::function<void(TestWindow&)> onLoad = {},
                        Border border = Border::FixedDialog)
{
    windows::registerWindow(name, [name, onLoad, border] { return new TestWindow(name, specWith(border), onLoad); });
}

// When no event loop runs, processEvents() alone leaves deferred deletions pending, so they are
// sent explicitly. The second round catches windows that the events just handled have put up for
// deletion.
void processEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override { TestWindow::loads = 0; }
    void TearDown() override
    {
        windows::unloadAll();
        processEvents();
    }
    testing_support::EndRecorder end;
};

TEST_F(WindowsTest, OneInstancePerNameLoadedOnceAndCreatedAfreshAfterUnload)
{
    registerTestWindow(QStringLiteral("One"));
    Window* first = windows::show(QStringLiteral("One"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(windows::show(QStringLiteral("One")), first);
    EXPECT_EQ(TestWindow::loads, 1);
    EXPECT_EQ(windows::loadedNames(), QStringList{QStringLiteral("One")});

    // A QPointer turns null when its window is deleted, which tells the immediate hiding from the
    // later deletion.
    QPointer<Window> gone = first;
    windows::unload(QStringLiteral("One"));
    EXPECT_FALSE(gone->isVisible());   // hidden at once, deleted later
    EXPECT_FALSE(windows::isLoaded(QStringLiteral("One")));
    processEvents();
    EXPECT_TRUE(gone.isNull());

    Window* second = windows::show(QStringLiteral("One"));
    ASSERT_NE(second, nullptr);
    // The count proves a new instance; the address would not, since the allocator may hand out the
    // old one again.
    EXPECT_EQ(TestWindow::loads, 2);
    EXPECT_EQ(windows::find(QStringLiteral("One")), second);
}

TEST_F(WindowsTest, ShowingALoadedWindowUnminimisesItAndKeepsTheUsersPlace)
{
    registerTestWindow(QStringLiteral("Small"), {}, Border::Sizable);
    Window* window = windows::show(QStringLiteral("Small"));
    const QRect moved(40, 30, 500, 400);
    window->setGeometry(moved);
    EXPECT_EQ(windows::show(QStringLiteral("Small")), window);
    EXPECT_EQ(window->geometry(), moved);
    window->showMinimized();
    processEvents();
    ASSERT_TRUE(window->isMinimized());
    EXPECT_EQ(windows::show(QStringLiteral("Small")), window);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowsTest, AWindowCountsAsLoadedWhileItsLoadRuns)
{
    bool loadedDuringLoad = false;
    bool visibleDuringLoad = true;
    // The registry must list the window before calling load(), or find() would fail here and the
    // nested show() would make a second window and recurse.
    registerTestWindow(QStringLiteral("Early"), [&](TestWindow& self) {
        loadedDuringLoad = windows::find(QStringLiteral("Early")) == &self;
        visibleDuringLoad = self.isVisible();
        // Showing itself from its Load neither makes a second instance nor loads again.
        EXPECT_EQ(windows::show(QStringLiteral("Early")), &self);
    });
    windows::show(QStringLiteral("Early"));
    EXPECT_TRUE(loadedDuringLoad);
    EXPECT_FALSE(visibleDuringLoad);
    EXPECT_EQ(TestWindow::loads, 1);
}

TEST_F(WindowsTest, AWindowThatUnloadsItselfInItsLoadIsNotShown)
{
    QPointer<Window> made;
    registerTestWindow(QStringLiteral("Brief"), [&](TestWindow& self) {
        made = &self;
        // Unloading must not delete the window on the spot, because its load() is still on the
        // stack. The outer show() notices the unload and returns null instead of a hidden window.
        windows::unload(&self);
    });
    EXPECT_EQ(windows::show(QStringLiteral("Brief")), nullptr);
    ASSERT_FALSE(made.isNull());
    EXPECT_FALSE(made->isVisible());
    EXPECT_FALSE(windows::isLoaded(QStringLiteral("Brief")));
}

TEST_F(WindowsTest, AHandlerThatUnloadsItsWindowAndShowsAnotherDoesNotEndTheProgram)
{
    registerTestWindow(QStringLiteral("Splash"));
    registerTestWindow(QStringLiteral("Menu"));
    windows::show(QStringLiteral("Splash"));
    // For a moment no window is loaded, even while a nested loop runs. The end is judged only
    // after the handler has returned, and by then Menu is loaded.
    platform::runGuarded([] {
        windows::unload(QStringLiteral("Splash"));
        processEvents();   // a modal box's loop while the handler still runs
        windows::show(QStringLiteral("Menu"));
    });
    processEvents();
    EXPECT_EQ(end.noWindowLeft, 0);
    EXPECT_EQ(windows::loadedNames(), QStringList{QStringLiteral("Menu")});

    // The close box of the last window unloads it, and then the program ends.
    QPointer<Window> menu = windows::find(QStringLiteral("Menu"));
    // This close() is not inside a guarded handler of the test, so closing itself must lead to an
    // end check.
    menu->close();
    EXPECT_FALSE(windows::isLoaded(QStringLiteral("Menu")));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(end.noWindowLeft, 0);   // judged only back in the event loop
    processEvents();
    EXPECT_EQ(end.noWindowLeft, 1);
    EXPECT_EQ(end.atOnce, 0);
    EXPECT_TRUE(menu.isNull());
}

TEST_F(WindowsTest, TheClientAreaLiesAtItsStoredPlaceWithAndWithoutAMenuBar)
{
    const QRect stored = platform::toPixels(Place);
    for (const bool withMenu : {false, true}) {
        Window window(QStringLiteral("Placed"), specWith(Border::FixedDialog));
        if (withMenu)
            window.menuBar()->addMenu(QStringLiteral("&Fichier"));
        window.showModeless();
        processEvents();
        EXPECT_EQ(window.client()->mapToGlobal(QPoint(0, 0)), stored.topLeft()) << withMenu;
        EXPECT_EQ(window.client()->size(), stored.size()) << withMenu;
        // The menu bar goes above the client area and does not push it down: with a bar 20 pixels
        // high the window would start at y = 60 and be 220 high, while the client stays at 80 with
        // its height of 200.
        if (withMenu) {
            QMenuBar* bar = window.menuBar();
            EXPECT_GT(bar->height(), 0);
            EXPECT_EQ(bar->mapToGlobal(QPoint(0, 0)), stored.topLeft() - QPoint(0, bar->height()));
            EXPECT_EQ(window.height(), stored.height() + bar->height());
        } else {
            EXPECT_EQ(window.geometry(), stored);
        }
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << withMenu;
    }
}

TEST_F(WindowsTest, WindowFlagsFollowTheBorder)
{
    struct Case {
        Border border;
        bool closeBox, minButton, maxButton;
        Qt::WindowFlags present;
        Qt::WindowFlags absent;
    };
    // A row passes if all bits in present are set and no bit in absent is. The last row loses the
    // close button through closeBox alone, with the same border as the second.
    const Case cases[] = {
        {Border::None, false, false, false, Qt::FramelessWindowHint, Qt::WindowTitleHint | Qt::WindowCloseButtonHint},
        {Border::FixedDialog, true, false, false, Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
         Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
        {Border::FixedSingle, true, false, false, Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
         Qt::WindowMinMaxButtonsHint},
        {Border::Sizable, true, true, true,
         Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint, Qt::FramelessWindowHint},
        {Border::FixedDialog, false, false, false, Qt::WindowTitleHint, Qt::WindowCloseButtonHint},
    };
    for (const Case& c : cases) {
        WindowSpec stored = specWith(c.border);
        stored.closeBox = c.closeBox;
        stored.minButton = c.minButton;
        stored.maxButton = c.maxButton;
        const Window window(QStringLiteral("Flags"), stored);
        const Qt::WindowFlags flags = window.windowFlags();
        const int row = static_cast<int>(&c - cases);
        // The type bits are masked and compared as a whole, because Qt::Dialog contains the
        // Qt::Window bit, and testing that bit alone would not tell the two apart.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window) << row;   // never a dialog
        EXPECT_EQ(flags & c.present, c.present) << row;
        EXPECT_EQ(flags & c.absent, Qt::WindowFlags{}) << row;
    }
}

TEST_F(WindowsTest, OnlyASizableWindowResizesAndItsControlsStayInPlace)
{
    const QRect stored = platform::toPixels(Place);
    Window fixed(QStringLiteral("Fixed"), specWith(Border::FixedSingle));
    fixed.showModeless();
    // The request for 350 x 250 is held back to the stored 300 x 200.
    fixed.resize(stored.width() + 50, stored.height() + 50);
    EXPECT_EQ(fixed.size(), stored.size());

    Window sizable(QStringLiteral("Sizable"), specWith(Border::Sizable));
    auto* control = new QWidget(sizable.client());
    control->setGeometry(10, 20, 30, 40);
    sizable.showModeless();
    // One size is larger than the stored 300 x 200 and one smaller. The client keeps its size in
    // both, so at 80 x 60 it is cut off rather than squeezed, and it must not force a minimum size
    // on the window.
    for (const QSize size : {QSize(stored.width() + 120, stored.height() + 90), QSize(80, 60)}) {
        sizable.resize(size);
        processEvents();
        EXPECT_EQ(sizable.size(), size);
        EXPECT_EQ(sizable.client()->geometry(), QRect(QPoint(0, 0), stored.size()));
        EXPECT_EQ(control->geometry(), QRect(10, 20, 30, 40));
    }
}

TEST_F(WindowsTest, StoredSettingsReachTheWidget)
{
    WindowSpec stored = specWith(Border::FixedDialog);
    // Double spaces and tags must reach the title unchanged, as plain text.
    stored.caption = QStringLiteral("Torvane   DX  <b>GROUP</b>");
    stored.background = 0x00800000;
    stored.font = platform::FontSpec{"Times New Roman", 9.75, true};
    // No such icon exists; the window must still be built.
    stored.icon = QStringLiteral(":/no/such/icon.ico");
    Window window(QStringLiteral("Settings"), stored);
    // The control sets no font itself, so it shows that the window's font is inherited through
    // client().
    auto* control = new QWidget(window.client());
    EXPECT_EQ(window.windowTitle(), stored.caption);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_TRUE(window.autoFillBackground());
    EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 9.75);
    EXPECT_TRUE(control->font().bold());
}

TEST_F(WindowsTest, DetachedWindowsRunNoLoadAndStayOutOfTheRegistry)
{
    registerTestWindow(QStringLiteral("Drawn"));
    EXPECT_TRUE(windows::registeredNames().contains(QStringLiteral("Drawn")));
    // The caller owns a detached window, hence the unique_ptr; an unknown name gives null.
    std::unique_ptr<Window> window(windows::createDetached(QStringLiteral("Drawn")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TestWindow::loads, 0);
    EXPECT_FALSE(windows::isLoaded(QStringLiteral("Drawn")));
    EXPECT_EQ(windows::createDetached(QStringLiteral("Nobody")), nullptr);
}

TEST_F(WindowsTest, UnloadAllHidesEveryWindowWithoutEndingTheProgram)
{
    registerTestWindow(QStringLiteral("A"));
    registerTestWindow(QStringLiteral("B"));
    QPointer<Window> a = windows::show(QStringLiteral("A"));
    QPointer<Window> b = windows::show(QStringLiteral("B"));
    // That check runs in processEvents() below, when no window is left, and still must not report
    // an end: unloadAll() does not count as the last window being closed.
    platform::runGuarded([] {});   // its end check was queued while windows were loaded
    windows::unloadAll();
    EXPECT_TRUE(windows::loadedNames().isEmpty());
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
    processEvents();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_FALSE(end.ended());
}

}  // namespace

#include "WindowsTest.moc"
