/*
 * Gives the application its name, version, desktop file name and icon, and routes every event
 * through notify(). An exception that reaches notify() is written to standard error and the
 * process aborts. Both error boxes are captioned with the application's name and carry one OK
 * button.
 */
#include "gui/GrivaApplication.h"

#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "GrivaVersion.h"
#include "engine/io/InOutError.h"
#include "gui/QtMessageBoxes.h"

GrivaApplication::GrivaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The name, not the display name: Qt would append a display name to
    // every window caption.
    setApplicationName(ApplicationTitle);
    setApplicationVersion(QLatin1String(GrivaVersion));
    setDesktopFileName(QStringLiteral("griva"));
    setWindowIcon(QIcon(QStringLiteral(":/griva.png")));
}

bool GrivaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        // Returns Qt's own answer when no handler throws; the code after the catch blocks runs
        // only after an exception.
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "griva: error: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "griva: error: an unknown error\n");
    }
    std::fprintf(stderr, "griva: the error crossed Qt's event delivery; the program stops\n");
    std::abort();
}

void ShowErrorBox(const std::string& message)
{
    ShowMessageBox(QCoreApplication::applicationName(), QString::fromStdString(ErrorBoxText(message)), MsgKind::Error,
                   MsgButtons::Ok);
}

void ShowErrorBox(const std::exception& error)
{
    // Only an InOutError gets the longer text with its file and reason; any other exception shows
    // its what() text alone.
    const auto* inOut = dynamic_cast<const InOutError*>(&error);
    const std::string text = inOut ? ErrorBoxText(*inOut) : ErrorBoxText(std::string(error.what()));
    ShowMessageBox(QCoreApplication::applicationName(), QString::fromStdString(text), MsgKind::Error, MsgButtons::Ok);
}
