// griva-picture.so: the picture for griva-convert, drawn without a
// display, on Qt's offscreen platform.
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "engine/io/InOutError.h"
#include "engine/io/StopSignals.h"
#include "engine/text/EscapeControls.h"
#include "modules/ModuleInterface.h"
#include "picture/PictureFile.h"

namespace {

// Qt's own chatter (a missing runtime folder, say) is not the user's
// business; only its errors are shown, a file name's control bytes as
// escapes.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "griva-convert: warning: %s\n", EscapeControls(message.toStdString()).c_str());
}

// Qt draws text only with an application object; it lives for one call.
// Qt takes the options it knows out of argv, so they are put back for
// the next picture of the process.
std::unique_ptr<QGuiApplication> OffscreenApplication()
{
    if (QGuiApplication::instance()) return nullptr;
    qInstallMessageHandler(QtMessages);
    static char name[] = "griva-convert", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[4];
    static int argc;
    argc = 3;
    argv[0] = name;
    argv[1] = platform;
    argv[2] = offscreen;
    argv[3] = nullptr;
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void GrivaWritePicture(const Boundary* boundary,
                                                                         const OutputsRequest* request,
                                                                         OutputsProblems* problems)
{
    // The stop requests are the program's own, handed over when the
    // module was loaded: a signal while it draws stops it.
    try {
        const auto application = OffscreenApplication();
        if (const std::string error = SavePicture(*boundary, request->plotPath); !error.empty())
            problems->errors.push_back("--plot: cannot write " + request->plotPath + ": " + error);
    } catch (const Interrupted& stop) {
        StopSignals::Settle();
        problems->stopSignal = stop.signal();
    }
}
