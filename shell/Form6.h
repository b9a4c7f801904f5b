#pragma once
// The SSTV interface schematic with its warning, notes, legend and parts list.
// Command1 shows the pin-conversion window; Command2 unloads this window.
#include "platform/Windows.h"

namespace shell {

class Form6 : public platform::Window
{
    Q_OBJECT

public:
    Form6();

private:
    void Command1Click();
    void Command2Click();
};

}  // namespace shell
