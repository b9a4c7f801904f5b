#pragma once
// Keeping a top-level window out of the task bar (and the pager). Qt has no flag for it; on X11
// the window's _NET_WM_STATE says so, set after winId() and before the window is first shown.
// Other platforms (offscreen) have no task bar: nothing to do.
class QWidget;

namespace platform {

void keepOutOfTaskbar(QWidget* window);

}  // namespace platform
