#pragma once
// Registers every window class of the program with the window registry, by name.
void registerAllWindows();
