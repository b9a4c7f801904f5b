#pragma once
// The group's information page: the group's name, a paragraph on the group, a button to the
// interface schematic, a picture that brings the splash back, and the menus "&Fichier" and "&?".
#include "platform/Windows.h"

namespace shell {

class Form3 : public platform::Window
{
    Q_OBJECT

public:
    Form3();

private:
    void buildControls();
    void buildMenus();

    void Label1Click();
    void Picture1Click();
    void Command1Click();
    void majClick();
    void endClick();
    void registreClick();
};

}  // namespace shell
