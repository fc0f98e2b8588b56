#include "gui/HelpWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "GrivaVersion.h"
#include "gui/AboutBox.h"
#include "gui/WindowPlacement.h"

namespace {

constexpr const char* ContentsAnchor = "contents";
constexpr int DocumentMargin = 18;  // pixels around the text, as a printed page has
constexpr int Gap = 8;             // between the owner and the help window

QUrl UrlOf(const QString& document)
{
    return document.startsWith(u':') ? QUrl(QStringLiteral("qrc") + document) : QUrl::fromLocalFile(document);
}

// The document view, whose history keeps the place the reader left.
// QTextBrowser keeps, with each place, the link its text cursor marks,
// and on the way back scrolls that link into sight: after a link is
// followed the cursor still marks it, back on the page the link came
// from, so Forward landed there and not on the place left. Here the
// cursor never marks anything out of sight: around every step of the
// history it goes to the first character in sight, without scrolling,
// and Tab goes on from there.
class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    void backward() override
    {
        CursorIntoSight();
        QTextBrowser::backward();
        CursorIntoSight();
    }

    void forward() override
    {
        CursorIntoSight();
        QTextBrowser::forward();
        CursorIntoSight();
    }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        CursorIntoSight();
        QTextBrowser::doSetSource(name, type);
        CursorIntoSight();
    }

private:
    void CursorIntoSight()
    {
        if (viewport()->rect().intersects(cursorRect())) return;
        const int across = horizontalScrollBar()->value();
        const int down = verticalScrollBar()->value();
        setTextCursor(cursorForPosition(QPoint(0, 0)));
        horizontalScrollBar()->setValue(across);
        verticalScrollBar()->setValue(down);
    }
};

QPushButton* NavigationButton(QWidget* parent, const char* name, const char* text, QStyle::StandardPixmap icon)
{
    auto* button = new QPushButton(parent->style()->standardIcon(icon),
                                   QCoreApplication::translate("HelpWindow", text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(tr("GRIVA %1 Help").arg(QLatin1String(GrivaVersion)));
    backButton_ = NavigationButton(this, "BackButton", QT_TRANSLATE_NOOP("HelpWindow", "&Back"), QStyle::SP_ArrowBack);
    forwardButton_ = NavigationButton(this, "ForwardButton", QT_TRANSLATE_NOOP("HelpWindow", "&Forward"), QStyle::SP_ArrowForward);
    contentsButton_ = NavigationButton(this, "ContentsButton", QT_TRANSLATE_NOOP("HelpWindow", "&Contents"), QStyle::SP_DirHomeIcon);
    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setOpenExternalLinks(true);
    browser_->document()->setDocumentMargin(DocumentMargin);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton_);
    buttons->addWidget(forwardButton_);
    buttons->addWidget(contentsButton_);
    buttons->addStretch();
    aboutButton_ = NavigationButton(this, "AboutButton", QT_TRANSLATE_NOOP("HelpWindow", "&About GRIVA"),
                                    QStyle::SP_MessageBoxInformation);
    buttons->addWidget(aboutButton_);
    connect(aboutButton_, &QPushButton::clicked, this, [this] { ShowAboutBox(this); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QWidget::setEnabled);
    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contentsButton_, &QPushButton::clicked, this, &HelpWindow::GoToContents);
    resize(660, 580);
    // Escape closes the help, as it does any viewer window.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    KeepOnScreenWhenShown(*this);
}

void HelpWindow::ShowContents(const QString& document)
{
    if (!QFile::exists(document)) return;
    if (!isVisible()) PlaceBesideOwner();
    show();
    raise();
    activateWindow();
    const QUrl url = UrlOf(document);
    if (browser_->source().adjusted(QUrl::RemoveFragment) == url) {
        GoToContents();
        return;
    }
    QUrl atContents = url;
    atContents.setFragment(QString::fromLatin1(ContentsAnchor));
    browser_->setSource(atContents);
    browser_->clearHistory();  // a new document: nothing to go back to
}

// A step in the history, so Back returns to where the reader was.
void HelpWindow::GoToContents()
{
    QUrl atContents = browser_->source();
    atContents.setFragment(QString::fromLatin1(ContentsAnchor));
    browser_->setSource(atContents);
    browser_->scrollToAnchor(QString::fromLatin1(ContentsAnchor));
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
    resize(size().boundedTo(available.size() - decoration));
    const QSize frame = size() + decoration;
    int left = ownerFrame.right() + 1 + Gap;
    if (left + frame.width() > available.right() + 1) {
        const int onLeft = ownerFrame.left() - Gap - frame.width();
        left = onLeft >= available.left() ? onLeft : available.right() + 1 - frame.width();
    }
    const int top = std::min(ownerFrame.top(), available.bottom() + 1 - frame.height());
    move(std::max(left, available.left()), std::max(top, available.top()));
}
