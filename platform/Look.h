#pragma once
class QApplication;

namespace platform {

// The classic 3-D look with light-grey (192) window and button faces.
void applyClassicLook(QApplication& app);

// Everything the program's QApplication needs before the first window: fonts, look,
// and ending decided by the window registry rather than by Qt.
void setUpApplication(QApplication& app);

}  // namespace platform
