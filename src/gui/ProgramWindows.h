// The desktop program's three windows, built in start-up's order: the
// main window first, its start values filled in; then the status and help
// windows, hidden, above it and closing with it. Whoever starts the
// program owns them; the main window is given the other two. The status
// window's type is open, so that tests and tools can watch a run's
// progress lines through one of their own.
#pragma once

#include "gui/HelpWindow.h"
#include "gui/MainWindow.h"
#include "gui/StatusWindow.h"

template <typename Status = StatusWindow>
struct ProgramWindows {
    ProgramWindows(MessageBoxes& messageBoxes, FileDialogHost& fileDialogs) : main(messageBoxes, fileDialogs)
    {
        main.UseWindows(status, help);
    }

    MainWindow main;
    Status status{&main};
    HelpWindow help{&main};
};
