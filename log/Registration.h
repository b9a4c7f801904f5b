#pragma once
namespace logbook {
// Registers Form1 with the window registry.
void registerLogWindows();
}
