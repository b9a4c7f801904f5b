#pragma once
// The program's end and the handler guard.
//
// Every event handler runs through runGuarded() (onEvent() connects one so): an error that escapes
// it is shown in a message box that names it, then the program ends at once. No exception ever
// crosses a Qt frame.
//
// Ending at once closes every file and every window (no unload handling runs) and leaves the
// process with status 0; no further step of the running handler runs. Tests install an end hook
// that records the end and unwinds with ProgramEnded, which only runGuarded() catches.
//
// Ending because no window is left is judged after a handler has returned to the event loop, so a
// handler may unload its own window and then show another.
#include <QObject>
#include <functional>

namespace platform {

struct ProgramEnded {};

enum class EndKind {
    AtOnce,         // endProgramNow(): from inside a handler
    NoWindowLeft,   // the event loop found no window loaded
};

// In tests: called in place of leaving the process. For AtOnce it must not return
// (throw ProgramEnded); for NoWindowLeft it may return.
using EndHook = std::function<void(EndKind)>;
void setEndHook(EndHook hook);   // empty restores the production behaviour

[[noreturn]] void endProgramNow();

// Runs handler; reports and ends on any escaping error; then has the end judged.
void runGuarded(const std::function<void()>& handler);

// connect() through the guard. The handler takes no arguments.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection onEvent(Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler] { runGuarded(handler); });
}

// Queues the check "no window loaded -> the program ends" for when control is back in the event loop.
void scheduleEndCheck();

}  // namespace platform
