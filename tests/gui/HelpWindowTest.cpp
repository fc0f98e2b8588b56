// The help window's history, by mouse and by keyboard (Alt+Left and
// Alt+Right in the document), and Escape.
#include <QScrollBar>
#include <QTextBrowser>

#include "GrivaVersion.h"
#include "GuiTestSupport.h"
#include "gui/AboutBox.h"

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
    QTest::addColumn<bool>("byKey");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void HelpWindowTest::backAndForwardReturnToThePlaceLeft()
{
    QFETCH(bool, byKey);
    TestWindows windows;
    HelpWindow& help = windows.help;
    help.ShowContents();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    auto* browser = Named<QTextBrowser>(help, "Browser");
    const int contentsPlace = browser->verticalScrollBar()->value();
    QUrl section = browser->source();
    section.setFragment("gps");
    browser->setSource(section);  // as a link of the contents does
    const int sectionPlace = browser->verticalScrollBar()->value();
    QVERIFY(sectionPlace > contentsPlace);

    const auto step = [&](const char* button, Qt::Key key) {
        if (byKey) {
            QApplication::setActiveWindow(&help);
            Named<QTextBrowser>(help, "Browser")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        } else {
            Click(Named<QPushButton>(help, button));
        }
    };
    step("BackButton", Qt::Key_Left);
    QCOMPARE(browser->source().fragment(), "contents");
    step("ForwardButton", Qt::Key_Right);
    QCOMPARE(browser->source().fragment(), "gps");
    QCOMPARE(browser->verticalScrollBar()->value(), sectionPlace);
    step("BackButton", Qt::Key_Left);
    QCOMPARE(browser->source().fragment(), "contents");
    QCOMPARE(browser->verticalScrollBar()->value(), contentsPlace);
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

void HelpWindowTest::aboutNamesVersionAndLicences()
{
    const QString about = AboutText();
    for (const QString& needed : {QStringLiteral("GRIVA ") + QLatin1String(GrivaVersion), QStringLiteral("Qt "),
                                  QStringLiteral("PROJ"), QStringLiteral("GDAL"),
                                  QStringLiteral("Derived from work by Ordnance Survey"),
                                  QStringLiteral("National Land Survey of Finland"), QStringLiteral("CC BY 4.0")})
        QVERIFY2(about.contains(needed), qPrintable(needed));
    TestWindows windows;
    QVERIFY(Named<QPushButton>(windows.help, "AboutButton"));
}

GRIVA_GUI_TEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
