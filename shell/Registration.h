#pragma once
namespace shell {
// Registers Form2 to Form7 with the window registry.
void registerShellWindows();
}
