#pragma once
// The splash window: the program opens on it, and one second after its Load it gives way to the
// main menu. It handles no key and no click.
#include "platform/Windows.h"

namespace platform {
class Timer;
}

namespace shell {

class Form2 : public platform::Window
{
    Q_OBJECT

public:
    Form2();

    // Starts the one-second count.
    void load() override;

private:
    void Timer1Tick();

    platform::Timer* Timer1 = nullptr;
};

}  // namespace shell
