#pragma once
// The About box: names the program, its version and its maker. Any click on its frames or labels
// unloads it; none of its controls takes the focus, so no key closes it.
#include "platform/Windows.h"

namespace shell {

class Form4 : public platform::Window
{
    Q_OBJECT

public:
    Form4();

private:
    void ControlClick();
};

}  // namespace shell
