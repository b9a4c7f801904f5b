#pragma once
// The main menu: "&ORVALEN" leads to the logbook, "&NEWS" to the group's information page.
// Each button first unloads the menu, then shows its window.
#include "platform/Windows.h"

namespace shell {

class Form5 : public platform::Window
{
    Q_OBJECT

public:
    Form5();

private:
    void Command1Click();
    void Command2Click();
};

}  // namespace shell
