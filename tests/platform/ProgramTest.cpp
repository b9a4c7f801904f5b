// The handler guard and the program's two ends, with scripted boxes and real windows offscreen.
#include "platform/Boxes.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Program.h"
#include "platform/Windows.h"
#include "tests/support/EndRecorder.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TempFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using platform::runGuarded;
namespace windows = platform::windows;

namespace {

// Drives runGuarded() and endProgramNow() with real windows, scripted answers to message boxes and
// a recorder that counts how the program ended. Two ends are told apart: atOnce, from an escaping
// error or a direct call, and noWindowLeft, found by a check that waits for the handler to return
// and for the event loop. The tests therefore pump events themselves; deferred deletions are sent
// explicitly because processEvents() alone leaves them pending.
void processEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The registry keeps the factory after this call, so it captures the name by value. A name may be
// registered again, as Busy is in each round of the error table.
void showPlainWindow(const QString& name)
{
    windows::registerWindow(name, [name] {
        platform::WindowSpec stored;
        stored.client = {1500, 1500, 3000, 1500};
        return new platform::Window(name, stored);
    });
    windows::show(name);
}

class ProgramTest : public ::testing::Test {
protected:
    // Events are pumped last, so that deferred deletions and a queued end check run here and not
    // in the next test.
    void TearDown() override
    {
        windows::unloadAll();
        platform::files::closeAll();
        processEvents();
    }
    testing_support::ScriptedBoxes boxes;
};

// Most cases watch one end recorder; the table of errors makes one per case.
class ProgramEndTest : public ProgramTest {
protected:
    testing_support::EndRecorder end;
};

TEST_F(ProgramTest, AnEscapingErrorIsNamedInOneBoxAndEndsTheProgramAtOnce)
{
    struct Case {
        std::function<void()> fail;
        QString text;
    };
    // An Error shows its own code, with its detail in parentheses if it has one. The other throws
    // become 51: a std::exception lends its what() as the detail, while the thrown 7 leaves
    // nothing to add.
    const Case cases[] = {
        {[] { throw platform::Error(platform::ErrorCode::DeviceIo); },
         QStringLiteral("Erreur d'exécution '57' :\n\nErreur d'entrée/sortie de périphérique")},
        {[] { throw platform::Error(platform::ErrorCode::FileAlreadyOpen, QStringLiteral("JOURNAL.DAT")); },
         QStringLiteral("Erreur d'exécution '55' :\n\nFichier déjà ouvert (JOURNAL.DAT)")},
        {[] { throw std::runtime_error("plus de place"); },
         QStringLiteral("Erreur d'exécution '51' :\n\nErreur interne (plus de place)")},
        {[] { throw 7; }, QStringLiteral("Erreur d'exécution '51' :\n\nErreur interne")},
    };
    for (const Case& c : cases) {
        // The round before has ended its program, yet this round's handler must run, so each round
        // gets a recorder of its own.
        testing_support::EndRecorder caseEnd;
        showPlainWindow(QStringLiteral("Busy"));
        boxes.messages.clear();
        boxes.answerMessage(platform::Answer::Ok);
        bool ranOn = false;
        runGuarded([&] {
            c.fail();
            ranOn = true;
        });
        EXPECT_FALSE(ranOn);
        ASSERT_EQ(boxes.messages.size(), 1u) << c.text.toStdString();
        const platform::MessageRequest& shown = boxes.messages.front();
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.title, QStringLiteral("Torvane"));
        EXPECT_EQ(shown.icon, platform::BoxIcon::Exclamation);
        EXPECT_EQ(shown.buttons, platform::BoxButtons::Ok);
        EXPECT_EQ(caseEnd.atOnce, 1);
        EXPECT_TRUE(windows::loadedNames().isEmpty());

        // Ended: no handler runs any more, and no second end follows.
        bool later = false;
        runGuarded([&] { later = true; });
        processEvents();
        EXPECT_FALSE(later);
        EXPECT_EQ(caseEnd.noWindowLeft, 0);
    }
}

TEST_F(ProgramEndTest, TheProgramEndingInsideAHandlerIsSwallowedSilently)
{
    showPlainWindow(QStringLiteral("Main"));
    bool ranOn = false;
    runGuarded([&] {
        // The call leaves by throwing ProgramEnded, which unwinds the handler; the guard catches
        // it and shows no box.
        platform::endProgramNow();
        ranOn = true;
    });
    runGuarded([] { throw platform::ProgramEnded{}; });
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(end.atOnce, 1);
}

TEST_F(ProgramEndTest, EndingAtOnceClosesEveryFileAndEveryWindow)
{
    testing_support::TempFolder folder;
    platform::files::openRandom(1, QStringLiteral("JOURNAL.DAT"), 537);
    platform::files::openRandom(2, QStringLiteral("AUTRE.DAT"), 10);
    showPlainWindow(QStringLiteral("First"));
    showPlainWindow(QStringLiteral("Second"));
    // Without a guard the exception reaches the caller, and files and windows are already closed
    // by then.
    EXPECT_THROW(platform::endProgramNow(), platform::ProgramEnded);
    EXPECT_FALSE(platform::files::isOpen(1));
    EXPECT_FALSE(platform::files::isOpen(2));
    EXPECT_TRUE(windows::loadedNames().isEmpty());
    EXPECT_EQ(end.atOnce, 1);
    processEvents();
    EXPECT_EQ(end.noWindowLeft, 0);
}

TEST_F(ProgramEndTest, NoWindowLeftEndsTheProgramOnceBackInTheEventLoop)
{
    showPlainWindow(QStringLiteral("Last"));
    runGuarded([] {
        windows::unload(QStringLiteral("Last"));
        // A nested loop (a modal box) while the handler runs: not yet the end.
        processEvents();
    });
    // The unload left no window, but the check waits until the handler has returned and events are
    // processed.
    EXPECT_EQ(end.noWindowLeft, 0);
    processEvents();
    EXPECT_EQ(end.noWindowLeft, 1);

    // Many handlers returning, one end check.
    runGuarded([] {});
    runGuarded([] {});
    processEvents();
    // One more than before, not two: both handlers are covered by a single check.
    EXPECT_EQ(end.noWindowLeft, 2);
}

TEST_F(ProgramEndTest, AHandlerInsideAnotherHandlersBoxIsGuardedToo)
{
    showPlainWindow(QStringLiteral("Outer"));
    boxes.answerMessage(platform::Answer::Ok);
    runGuarded([] {
        // The inner guard deals with the error; the outer one must add neither a second box nor a
        // second end.
        runGuarded([] { throw platform::Error(platform::ErrorCode::DiskFull); });
    });
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages.front().text.startsWith(QStringLiteral("Erreur d'exécution '61' :")));
    EXPECT_EQ(end.atOnce, 1);
}

}  // namespace
