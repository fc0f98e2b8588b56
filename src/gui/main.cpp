// GRIVA's desktop program: the title, the main window (its start values
// filled in before it is first shown), the status and help windows
// hidden above it, the event loop until the main window closes.
//
//   griva [--reset-settings] [FILE]
// FILE becomes the input, as if chosen by Browse.... The choices of the
// last session come back from the user's settings file
// (~/.config/griva/griva.ini); --reset-settings forgets them first, so
// the start values stand. SIGTERM and SIGHUP end it as they end
// griva-convert: a run in progress leaves no unfinished output, and the
// exit status is 128 + the signal.
#include <QCommandLineParser>
#include <QFileInfo>
#include <QSettings>

#include "engine/io/StopSignals.h"
#include "gui/GrivaApplication.h"
#include "gui/ProgramWindows.h"
#include "gui/QtFileDialogs.h"
#include "gui/QtMessageBoxes.h"
#include "gui/StopSignalWatch.h"
#include "gui/Translation.h"

int main(int argc, char* argv[])
{
    StopSignals::InstallWithoutCtrlC();
    GrivaApplication application(argc, argv);
    InstallTranslation(application);
    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        QCoreApplication::translate("main", "Converts KRYN boundary files to grid references."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    const QCommandLineOption reset(QStringLiteral("reset-settings"),
                                   QCoreApplication::translate("main", "Forget the choices of earlier sessions."));
    arguments.addOption(reset);
    arguments.addPositionalArgument(QStringLiteral("file"),
                                    QCoreApplication::translate("main", "The boundary file to convert."),
                                    QStringLiteral("[FILE]"));
    arguments.process(application);

    QtMessageBoxes messageBoxes;
    QtFileDialogs fileDialogs;
    ProgramWindows<> windows(messageBoxes, fileDialogs);
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("griva"), QStringLiteral("griva"));
    if (arguments.isSet(reset)) store.clear();
    windows.main.Remember(store);
    if (!arguments.positionalArguments().isEmpty())
        windows.main.OpenInput(QFileInfo(arguments.positionalArguments().constFirst()).absoluteFilePath());

    const StopSignalWatch stopSignals(windows.main);
    windows.main.show();
    return application.exec();
}
