// The application object: the program's title and icon, and the default
// error box for an error that escapes an event handler.
//
// The windows catch errors where their handlers are connected, so none
// unwinds through Qt's frames. notify() is the backstop for an error from
// any other handler: by the time it gets there, the error has crossed
// Qt's own frames, which are built without exceptions and skipped their
// cleanups on the way, so nothing can be trusted to go on. It says what
// happened on the standard error and aborts.
#pragma once

#include <QApplication>
#include <exception>
#include <string>

inline constexpr const char* ApplicationTitle = "GRIVA";

class GrivaApplication final : public QApplication {
    Q_OBJECT
public:
    GrivaApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The default error box: caption the application's title, an error icon,
// OK, and the message with its full stop.
void ShowErrorBox(const std::string& message);
// The same for an error caught: an input/output error adds its file, the
// system's reason and what became of the output beneath its message.
void ShowErrorBox(const std::exception& error);
