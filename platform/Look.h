#pragma once
class QApplication;

namespace platform {

// Everything the program's QApplication needs before the first window: fonts, look,
// and ending decided by the window registry rather than by Qt.
void setUpApplication(QApplication& app);

}  // namespace platform
