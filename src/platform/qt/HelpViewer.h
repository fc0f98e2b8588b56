// The help window: the program's help document, shown at its contents.
// There is no help engine on this platform; a text browser window of the
// program stands in for one. Like the help call it replaces, it reports
// nothing: a missing document shows no window and no message.
#pragma once

#include <QString>

class QWidget;

// The document the program ships inside itself.
inline const QString HelpDocument = QStringLiteral(":/GRIVA.html");

// Shows the document at its contents in the one help window of `owner`,
// which closes with it.
void ShowHelpContents(QWidget* owner, const QString& document = HelpDocument);
