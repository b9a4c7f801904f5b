#pragma once
// Between the window registry and the program's end: ending at once drops the check that
// a handler had queued, since no window is left for a reason other than the user closing it.

namespace platform {

void dropQueuedEndCheck();

}  // namespace platform
