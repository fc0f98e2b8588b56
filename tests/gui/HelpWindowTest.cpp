// The help window's history, by mouse and by keyboard (Alt+Left and
// Alt+Right in the document, Alt+B and Alt+F for the buttons), and Escape.
#include <QScrollBar>
#include <QTextBlock>
#include <gdal_version.h>
#include <proj.h>
#include <QTextBrowser>

#include "GrivaVersion.h"
#include "GuiTestSupport.h"
#include "gui/AboutBox.h"

enum class Follow { Enter, Click };
enum class Way { Mouse, AltArrows, AltLetters };
Q_DECLARE_METATYPE(Follow)
Q_DECLARE_METATYPE(Way)

namespace {

// The link to `href` focused as Tab focuses it, from the top of the page.
bool TabToLink(QTextBrowser* browser, const QString& href)
{
    browser->setFocus();
    for (int tab = 0; tab < 60; ++tab) {
        QTest::keyClick(browser, Qt::Key_Tab);
        const QTextCursor cursor = browser->textCursor();
        if (cursor.hasSelection() && cursor.charFormat().anchorHref() == href) return true;
    }
    return false;
}

// Where a click lands on the first link to `href`, in the viewport's pixels.
QPoint LinkPoint(QTextBrowser* browser, const QString& href)
{
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorHref() != href) continue;
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.fragment().position() + 1);
            return browser->cursorRect(cursor).center();
        }
    }
    return {-1, -1};
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void backAndForwardReturnToThePlaceLeft_data();
    void backAndForwardReturnToThePlaceLeft();
    void escapeCloses();
    void aboutNamesVersionAndLicences();
};

void HelpWindowTest::backAndForwardReturnToThePlaceLeft_data()
{
    QTest::addColumn<Follow>("follow");
    QTest::addColumn<Way>("way");
    for (const auto& [followName, follow] : {std::pair{"Enter", Follow::Enter}, std::pair{"click", Follow::Click}}) {
        for (const auto& [wayName, way] : {std::pair{"buttons", Way::Mouse}, std::pair{"Alt+arrows", Way::AltArrows},
                                           std::pair{"Alt+B, Alt+F", Way::AltLetters}})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(followName, wayName))) << follow << way;
    }
}

// A link followed as the reader follows one, the section scrolled, then
// back and forth twice: each step lands where the reader left that page.
void HelpWindowTest::backAndForwardReturnToThePlaceLeft()
{
    QFETCH(Follow, follow);
    QFETCH(Way, way);
    TestWindows windows;
    HelpWindow& help = windows.help;
    help.ShowContents();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QApplication::setActiveWindow(&help);
    auto* browser = Named<QTextBrowser>(help, "Browser");
    QScrollBar* scroll = browser->verticalScrollBar();
    const QString link = QStringLiteral("#gps");
    if (follow == Follow::Enter) {
        QVERIFY(TabToLink(browser, link));
    }
    const int contentsPlace = scroll->value();
    if (follow == Follow::Enter) {
        QTest::keyClick(browser, Qt::Key_Return);
    } else {
        const QPoint at = LinkPoint(browser, link);
        QVERIFY(browser->viewport()->rect().contains(at));
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(browser->source().fragment(), "gps");
    QVERIFY(scroll->value() > contentsPlace);
    scroll->setValue(scroll->value() + 30);  // the reader reads on
    const int sectionPlace = scroll->value();

    const auto step = [&](const char* button, Qt::Key arrow, Qt::Key letter) {
        if (way == Way::Mouse) {
            Click(Named<QPushButton>(help, button));
            return;
        }
        browser->setFocus();
        QTest::keyClick(QApplication::focusWidget(), way == Way::AltArrows ? arrow : letter, Qt::AltModifier);
        // A button's mnemonic shows the button pressed, then clicks it.
        QTRY_VERIFY(!Named<QPushButton>(help, button)->isDown());
    };
    for (int round = 1; round <= 2; ++round) {
        step("BackButton", Qt::Key_Left, Qt::Key_B);
        QCOMPARE(browser->source().fragment(), "contents");
        QCOMPARE(scroll->value(), contentsPlace);
        step("ForwardButton", Qt::Key_Right, Qt::Key_F);
        QCOMPARE(browser->source().fragment(), "gps");
        QCOMPARE(scroll->value(), sectionPlace);
    }
}

void HelpWindowTest::escapeCloses()
{
    TestWindows windows;
    windows.help.ShowContents();
    QApplication::setActiveWindow(&windows.help);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!windows.help.isVisible());
    QVERIFY(windows.main.isVisible());
}

// The versions are the loaded libraries' own: this test links GDAL, and
// PROJ with it.
void HelpWindowTest::aboutNamesVersionAndLicences()
{
    const QString about = AboutText();
    for (const QString& needed :
         {QStringLiteral("GRIVA ") + QLatin1String(GrivaVersion), QStringLiteral("No licence for redistribution"),
          QStringLiteral("Qt ") + QLatin1String(qVersion()), QStringLiteral("PROJ ") + QString::number(PROJ_VERSION_MAJOR) + ".",
          QStringLiteral("GDAL ") + QLatin1String(GDAL_RELEASE_NAME), QStringLiteral("Derived from work by Ordnance Survey"),
          QStringLiteral("National Land Survey of Finland"), QStringLiteral("CC BY 4.0")})
        QVERIFY2(about.contains(needed), qPrintable(needed));
    QVERIFY(!about.contains("not loaded yet"));
    TestWindows windows;
    QVERIFY(Named<QPushButton>(windows.help, "AboutButton"));
}

GRIVA_GUI_TEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
