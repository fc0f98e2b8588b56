/*
 * Builds the help window and keeps at most one of them, in a guarded pointer tied to the owner it
 * was made for. ShowHelpContents creates or replaces that window. ShowContents places it beside
 * its owner when it is hidden, then loads the document at its contents anchor. The Back and
 * Forward buttons follow the browser's history through signal connections, and Contents adds a
 * step to that history.
 */
#include "gui/HelpViewer.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "GrivaVersion.h"

namespace {

constexpr const char* ContentsAnchor = "contents";
constexpr int DocumentMargin = 18;  // pixels around the text, as a printed page has
constexpr int Gap = 8;             // between the owner and the help window

// A QPointer turns null when the window is destroyed with its owner, so the next request builds a
// fresh one.
QPointer<HelpWindow> helpWindow;

QUrl UrlOf(const QString& document)
{
    // A resource path such as ":/GRIVA.html" becomes "qrc:/GRIVA.html"; any other path becomes a
    // local file URL.
    return document.startsWith(u':') ? QUrl(QStringLiteral("qrc") + document) : QUrl::fromLocalFile(document);
}

QPushButton* NavigationButton(QWidget* parent, const char* name, const char* text, QStyle::StandardPixmap icon)
{
    auto* button = new QPushButton(parent->style()->standardIcon(icon), QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // The button is not made the default button when it takes focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(QStringLiteral("GRIVA %1 Help").arg(QLatin1String(GrivaVersion)));
    BackButton = NavigationButton(this, "BackButton", "&Back", QStyle::SP_ArrowBack);
    ForwardButton = NavigationButton(this, "ForwardButton", "&Forward", QStyle::SP_ArrowForward);
    ContentsButton = NavigationButton(this, "ContentsButton", "&Contents", QStyle::SP_DirHomeIcon);
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(true);
    Browser->document()->setDocumentMargin(DocumentMargin);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addWidget(ContentsButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser);

    // Both start disabled; the browser's signals then enable each one while history lies in its
    // direction.
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QWidget::setEnabled);
    connect(BackButton, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(ContentsButton, &QPushButton::clicked, this, &HelpWindow::GoToContents);
    resize(660, 580);
}

void HelpWindow::ShowContents(const QString& document)
{
    // Placed only while hidden, so a help window the user has moved stays where it is when asked
    // again.
    if (!isVisible()) PlaceBesideOwner();
    show();
    raise();
    activateWindow();
    const QUrl url = UrlOf(document);
    // The fragment is dropped before comparing, so the same document at any anchor counts as
    // already loaded and only jumps to its contents.
    if (Browser->source().adjusted(QUrl::RemoveFragment) == url) {
        GoToContents();
        return;
    }
    QUrl atContents = url;
    atContents.setFragment(QString::fromLatin1(ContentsAnchor));
    Browser->setSource(atContents);
    Browser->clearHistory();  // a new document: nothing to go back to
}

// A step in the history, so Back returns to where the reader was.
void HelpWindow::GoToContents()
{
    QUrl atContents = Browser->source();
    atContents.setFragment(QString::fromLatin1(ContentsAnchor));
    Browser->setSource(atContents);
    Browser->scrollToAnchor(QString::fromLatin1(ContentsAnchor));
}

// To the owner's right, else to its left, else as far right as the screen
// allows; level with its top, within the screen.
void HelpWindow::PlaceBesideOwner()
{
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QRect ownerFrame = owner->frameGeometry();
    // Not shown yet, this window knows no frame; the owner's is the same kind.
    const QSize decoration = ownerFrame.size() - owner->size();
    // Shrinks the window so that its frame fits the available area; it never grows.
    resize(size().boundedTo(available.size() - decoration));
    const QSize frame = size() + decoration;
    int left = ownerFrame.right() + 1 + Gap;
    // For example, with the available area spanning x 0 to 1919, an owner frame ending at x 1500
    // and a frame 674 wide, the right side would need up to x 2182, so the left side is tried
    // next.
    if (left + frame.width() > available.right() + 1) {
        const int onLeft = ownerFrame.left() - Gap - frame.width();
        left = onLeft >= available.left() ? onLeft : available.right() + 1 - frame.width();
    }
    // The owner's top unless that would push the bottom off the screen; std::max then keeps the
    // top on screen even for a window taller than the screen.
    const int top = std::min(ownerFrame.top(), available.bottom() + 1 - frame.height());
    move(std::max(left, available.left()), std::max(top, available.top()));
}

void ShowHelpContents(QWidget* owner, const QString& document)
{
    // A missing document returns before any window is made or shown.
    if (!QFile::exists(document)) return;
    // A window made for another owner is deleted, and a new one is built for this owner.
    if (!helpWindow || helpWindow->parentWidget() != owner) {
        delete helpWindow;
        helpWindow = new HelpWindow(owner);
    }
    helpWindow->ShowContents(document);
}
