#pragma once
// What a top-level window asks of the X11 window manager beyond Qt's window flags, set after
// winId() and before the window is first shown. Other platforms (offscreen) have no window
// manager to ask: nothing to do there.
class QWidget;

namespace platform {

// No task-bar (or pager) button: Qt has no flag for it; the window's _NET_WM_STATE says so.
void keepOutOfTaskbar(QWidget* window);

// The user can neither move nor resize the window, only close it by the system's close key: the
// Motif hints' functions say so (Qt's own hints for a borderless window allow every function).
void keepInPlace(QWidget* window);

}  // namespace platform
