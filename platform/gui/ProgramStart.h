// The program's start on the desktop: the Qt application over the command
// line, the platform wiring and the system services, standing while the
// program runs and gone after it.
#pragma once

#include <functional>
#include <string>

// Sets the desktop up from the command line under applicationName, runs
// program while it stands and returns what program returns.
int RunDesktopProgram(int argc, char** argv, const std::wstring& applicationName, const std::function<int()>& program);
