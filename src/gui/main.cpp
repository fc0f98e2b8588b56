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
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <string_view>

#include "GrivaVersion.h"
#include "engine/io/StopSignals.h"
#include "gui/GrivaApplication.h"
#include "gui/ProgramWindows.h"
#include "gui/QtFileDialogs.h"
#include "gui/QtMessageBoxes.h"
#include "gui/StopSignalWatch.h"
#include "gui/Translation.h"

namespace {

// What griva takes on its command line, for the window and for text
// alike; returns the option that forgets the remembered settings.
QCommandLineOption DescribeArguments(QCommandLineParser& arguments)
{
    const QCommandLineOption reset(QStringLiteral("reset-settings"),
                                   QCoreApplication::translate("main", "Forget the choices of earlier sessions."));
    arguments.setApplicationDescription(
        QCoreApplication::translate("main", "Converts KRYN boundary files to grid references."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addOption(reset);
    arguments.addPositionalArgument(QStringLiteral("file"),
                                    QCoreApplication::translate("main", "The boundary file to convert."),
                                    QStringLiteral("[FILE]"));
    return reset;
}

// --help and --version are answered in text: they need no display, and
// are answered before the window system is opened, which aborts without one.
bool AsksForTextOnly(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-?" ||
            argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

// Prints what was asked for and ends the process, as the parser does.
int AnswerInText(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    core.setApplicationName(QLatin1String(ApplicationTitle));
    core.setApplicationVersion(QLatin1String(GrivaVersion));
    InstallTranslation(core);
    QCommandLineParser arguments;
    DescribeArguments(arguments);
    arguments.process(core);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (AsksForTextOnly(argc, argv)) return AnswerInText(argc, argv);
    StopSignals::InstallWithoutCtrlC();
    GrivaApplication application(argc, argv);
    InstallTranslation(application);
    QCommandLineParser arguments;
    const QCommandLineOption reset = DescribeArguments(arguments);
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
