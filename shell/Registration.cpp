/*
 * Ties each window's name to a function that makes it. Registering builds no window: the
 * constructor runs only when that function is called.
 */
#include "shell/Registration.h"

#include "platform/Windows.h"
#include "shell/Form2.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form5.h"
#include "shell/Form6.h"
#include "shell/Form7.h"

namespace shell {

namespace {

// The name must match what callers pass to platform::windows::show, such as "Form7".
template <typename WindowClass>
void registerClass(const char* name)
{
    platform::windows::registerWindow(QString::fromLatin1(name), [] { return new WindowClass; });
}

}  // namespace

void registerShellWindows()
{
    registerClass<Form2>("Form2");
    registerClass<Form3>("Form3");
    registerClass<Form4>("Form4");
    registerClass<Form5>("Form5");
    registerClass<Form6>("Form6");
    registerClass<Form7>("Form7");
}

}  // namespace shell
