/*
 * Keeps one help window in a QPointer, which goes null when its owner deletes it, and shows a
 * document there at its contents anchor. ShowHelpContents checks that the file exists, gets or
 * builds the window, loads the URL, brings the window forward and scrolls to the anchor.
 */
#include "platform/qt/HelpViewer.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "GrivaVersion.h"

namespace {

constexpr const char* ContentsAnchor = "contents";

QPointer<QTextBrowser> helpWindow;

QUrl UrlOf(const QString& document)
{
    // ":/GRIVA.html" becomes "qrc:/GRIVA.html"; any other path becomes a file URL.
    return document.startsWith(u':') ? QUrl(QStringLiteral("qrc") + document) : QUrl::fromLocalFile(document);
}

QTextBrowser* HelpWindow(QWidget* owner)
{
    // A window that belongs to another owner is deleted and rebuilt, so the window always closes
    // with the current owner.
    if (helpWindow && helpWindow->parentWidget() == owner) return helpWindow;
    delete helpWindow;
    helpWindow = new QTextBrowser(owner);
    helpWindow->setWindowFlag(Qt::Window);
    helpWindow->setWindowTitle(QStringLiteral("GRIVA %1 Help").arg(QLatin1String(GrivaVersion)));
    helpWindow->setOpenExternalLinks(true);
    helpWindow->resize(640, 560);
    return helpWindow;
}

}  // namespace

void ShowHelpContents(QWidget* owner, const QString& document)
{
    if (!QFile::exists(document)) return;
    QTextBrowser* window = HelpWindow(owner);
    window->setSource(UrlOf(document));
    window->show();
    window->raise();
    window->activateWindow();
    window->scrollToAnchor(QString::fromLatin1(ContentsAnchor));
}
