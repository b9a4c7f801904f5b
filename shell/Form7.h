#pragma once
// The pin-conversion picture (9-pin to 25-pin serial plug). A click on the picture or on the
// button unloads the window. The only sizable window: its controls keep their places.
#include "platform/Windows.h"

namespace shell {

class Form7 : public platform::Window
{
    Q_OBJECT

public:
    Form7();

private:
    void CloseClick();
};

}  // namespace shell
