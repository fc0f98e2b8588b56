// GRIVA's desktop program: the title, the main window (its start values
// filled in before it is first shown), the status and help windows
// hidden above it, the event loop until the main window closes.
#include "gui/GrivaApplication.h"
#include "gui/ProgramWindows.h"
#include "gui/QtFileDialogs.h"
#include "gui/QtMessageBoxes.h"

int main(int argc, char* argv[])
{
    GrivaApplication application(argc, argv);
    QtMessageBoxes messageBoxes;
    QtFileDialogs fileDialogs;
    ProgramWindows<> windows(messageBoxes, fileDialogs);

    windows.main.show();
    application.exec();
    return 0;
}
