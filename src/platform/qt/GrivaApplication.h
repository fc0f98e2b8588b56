// The application object: the program's title and icon, and the default
// error box for an error that escapes an event handler.
//
// Every event reaches its handler through notify(), so catching there
// ends only the handler that failed; the event loop goes on and both
// windows stay as they were. Qt Widgets itself is built without
// exceptions: the frames between notify() and the handler are unwound
// without their cleanups, which costs a few bytes per error, no more.
#pragma once

#include <QApplication>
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
