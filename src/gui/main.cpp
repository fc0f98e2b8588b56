// GRIVA's desktop program: the title, the main window (its defaults filled
// in before it is first shown), the status window hidden, the event loop
// until the main window closes.
#include "gui/MainForm.h"
#include "gui/StatusForm.h"
#include "gui/GrivaApplication.h"
#include "gui/QtFileDialogs.h"
#include "gui/QtMessageBoxes.h"

int main(int argc, char* argv[])
{
    GrivaApplication application(argc, argv);
    QtMessageBoxes messageBoxes;
    QtFileDialogs fileDialogs;

    MainForm = new TMainForm(messageBoxes, fileDialogs);
    StatusForm = new TStatusForm(MainForm);

    MainForm->show();
    application.exec();

    delete MainForm;  // the status and help windows with it
    return 0;
}
