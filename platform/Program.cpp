#include "platform/Program.h"

#include "platform/Boxes.h"
#include "platform/EndCheck.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Windows.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <exception>
#include <unistd.h>

namespace platform {
namespace {

EndHook endHook;
// Set once the program has ended at once under a test hook: no handler runs any more.
bool endedAtOnce = false;
bool endCheckQueued = false;
// A queued check runs only if no window went by unloadAll() since it was queued.
unsigned endCheckGeneration = 0;
// Guarded handlers running now; more than one when a handler runs inside another's modal box.
int runningHandlers = 0;

class RunningHandler {
public:
    RunningHandler() { ++runningHandlers; }
    ~RunningHandler() { --runningHandlers; }
    RunningHandler(const RunningHandler&) = delete;
    RunningHandler& operator=(const RunningHandler&) = delete;
};

QString errorText(std::int16_t code, const QString& description, const QString& detail)
{
    QString text = QStringLiteral("Erreur d'exécution '%1' :\n\n%2").arg(QString::number(code), description);
    if (!detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(detail);
    return text;
}

[[noreturn]] void reportAndEnd(std::int16_t code, const QString& description, const QString& detail)
{
    try {
        messageBox(errorText(code, description, detail), BoxButtons::Ok, BoxIcon::Exclamation, ApplicationTitle);
    } catch (const ProgramEnded&) {
        throw;
    } catch (...) {
        // The box itself failed: the program still ends.
    }
    endProgramNow();
}

void checkForEnd(unsigned generation)
{
    if (generation != endCheckGeneration)
        return;
    endCheckQueued = false;
    if (endedAtOnce || !windows::loadedNames().isEmpty())
        return;
    // A handler still waits in a modal box; the check comes again when it returns.
    if (runningHandlers > 0)
        return;
    if (endHook) {
        endHook(EndKind::NoWindowLeft);
        return;
    }
    // Outside any event loop (events processed by hand) exit() would only make every later
    // exec() return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

}  // namespace

void setEndHook(EndHook hook)
{
    endHook = std::move(hook);
    endedAtOnce = false;
}

void endProgramNow()
{
    try {
        files::closeAll();
    } catch (...) {
        // Ending goes on whatever a file says.
    }
    windows::unloadAll();
    if (endHook) {
        endedAtOnce = true;
        endHook(EndKind::AtOnce);
        throw ProgramEnded{};
    }
    std::fflush(nullptr);
    ::_exit(0);
}

void runGuarded(const std::function<void()>& handler)
{
    if (endedAtOnce)
        return;
    try {
        RunningHandler running;
        try {
            handler();
        } catch (const ProgramEnded&) {
            throw;
        } catch (const Error& error) {
            reportAndEnd(error.code(), error.description(), error.detail());
        } catch (const std::exception& error) {
            reportAndEnd(ErrorCode::Internal, describeErrorCode(ErrorCode::Internal),
                         QString::fromLocal8Bit(error.what()));
        } catch (...) {
            reportAndEnd(ErrorCode::Internal, describeErrorCode(ErrorCode::Internal), {});
        }
    } catch (const ProgramEnded&) {
        // The program has ended; nothing of this handler runs any more.
    }
    scheduleEndCheck();
}

void dropQueuedEndCheck()
{
    ++endCheckGeneration;
    endCheckQueued = false;
}

void scheduleEndCheck()
{
    if (endCheckQueued || !QCoreApplication::instance())
        return;
    endCheckQueued = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [generation = endCheckGeneration] { checkForEnd(generation); },
        Qt::QueuedConnection);
}

}  // namespace platform
