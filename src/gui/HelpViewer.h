// The help window: the program's help document, shown at its contents.
// There is no help engine on this platform; a window of the program
// stands in for one: the document with comfortable margins, and Back,
// Forward and Contents buttons above it. It opens beside its owner,
// where it hides nothing of the owner, as far as the screen allows. Like
// the help call it replaces, it reports nothing: a missing document
// shows no window and no message.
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

    // Shows the document at its contents.
    void ShowContents(const QString& document);

    QPushButton* BackButton;
    QPushButton* ForwardButton;
    QPushButton* ContentsButton;
    QTextBrowser* Browser;

private:
    void PlaceBesideOwner();
    void GoToContents();
};

// Shows the document at its contents in the one help window of `owner`,
// which closes with it.
void ShowHelpContents(QWidget* owner, const QString& document = HelpDocument);
