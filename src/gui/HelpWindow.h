// The help window: the program's help document, shown at its contents.
// There is no help engine on this platform; a window of the program
// stands in for one: the document with comfortable margins, and Back,
// Forward and Contents buttons above it; Back and Forward return to the
// place the reader left, scrolled as it was. It opens beside its owner,
// where it hides nothing of the owner, as far as the screen allows. Like
// the help call it replaces, it reports nothing: a missing document
// shows no window and no message.
//
// Built hidden with its owner and shown again at each request; its
// buttons and browser are named "BackButton", "ForwardButton",
// "ContentsButton" and "Browser".
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

// The document the program ships inside itself.
inline const QString HelpDocument = QStringLiteral(":/GRIVA.html");

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Shows the document at its contents; shows nothing when the document
    // is missing.
    void ShowContents(const QString& document = HelpDocument);

private:
    void PlaceBesideOwner();
    void GoToContents();

    QPushButton* backButton_;
    QPushButton* forwardButton_;
    QPushButton* contentsButton_;
    QPushButton* aboutButton_;
    QTextBrowser* browser_;
};
