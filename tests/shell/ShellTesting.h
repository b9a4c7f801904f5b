#pragma once
// What the shell window tests share: every shell window registered, a stand-in logbook under
// "Form1" (the real one asks for a log file), ends recorded, and no window left after a test.
#include "platform/Controls.h"
#include "platform/Windows.h"
#include "shell/Registration.h"
#include "tests/support/EndRecorder.h"

#include <QApplication>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace shell_testing {

// What the stand-in logbook saw.
struct LogbookProbe {
    int loads = 0;
    bool menuLoadedDuringLoad = false;
};

class StandInLogbook : public platform::Window
{
public:
    explicit StandInLogbook(LogbookProbe& probe)
        : Window(QStringLiteral("Form1"), settings()), probe_(probe)
    {
    }

    void load() override
    {
        ++probe_.loads;
        probe_.menuLoadedDuringLoad = platform::windows::isLoaded(QStringLiteral("Form5"));
    }

private:
    static platform::WindowSpec settings()
    {
        platform::WindowSpec stored;
        stored.caption = QStringLiteral("logbook");
        stored.client = {1515, 2145, 7365, 6135};
        return stored;
    }

    LogbookProbe& probe_;
};

// The words of a text, whatever blanks stand between them.
inline QStringList words(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Runs what the event loop has queued: deferred deletions and the check for a program left
// without windows, which must run while the end recorder is still installed.
inline void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class ShellTest : public ::testing::Test
{
protected:
    ShellTest()
    {
        shell::registerShellWindows();
        platform::windows::registerWindow(QStringLiteral("Form1"),
                                          [this] { return new StandInLogbook(logbook); });
    }

    ~ShellTest() override { unloadEverything(); }

    // Between the cases of one test: what the last case queued runs first, with its windows still
    // loaded, so that only a real end is recorded.
    static void unloadEverything()
    {
        settle();
        platform::windows::unloadAll();
        settle();
    }

    static platform::Window* show(const char* name)
    {
        return platform::windows::show(QString::fromLatin1(name));
    }

    static bool loaded(const char* name) { return platform::windows::isLoaded(QString::fromLatin1(name)); }

    template <typename Control>
    static Control* control(const platform::Window* window, const char* name)
    {
        return window->findChild<Control*>(QString::fromLatin1(name));
    }

    // The client area on the screen, in pixels.
    static QRect clientOnScreen(const platform::Window* window)
    {
        return {window->client()->mapToGlobal(QPoint(0, 0)), window->client()->size()};
    }

    // Clicks a control at a point of its own (its centre by default).
    static void click(QWidget* widget, QPoint at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    }

    // Every line of a caption stands inside the control: no line is cut off at its bottom, apart
    // from the descenders of the last one.
    static ::testing::AssertionResult linesFit(const QWidget* widget, qsizetype lineCount)
    {
        const QFontMetrics metrics = widget->fontMetrics();
        const qsizetype needed = (lineCount - 1) * metrics.height() + metrics.ascent();
        if (needed <= widget->contentsRect().height())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << lineCount << " lines need " << needed << " pixels, the control has "
                                             << widget->contentsRect().height();
    }

    // Waits, through the real event loop, until the window has the keyboard focus somewhere.
    static QWidget* focusIn(platform::Window* window)
    {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        return QApplication::focusWidget();
    }

    LogbookProbe logbook;
    testing_support::EndRecorder ends;
};

}  // namespace shell_testing
