// The help window's history, by mouse and by keyboard (Alt+Left and
// Alt+Right in the document, Alt+B and Alt+F for the buttons), and Escape.
#include <QScrollBar>
#include <QTextBrowser>

#include "GrivaVersion.h"
#include "GuiTestSupport.h"
#include "gui/AboutBox.h"

enum class Way { Mouse, AltArrows, AltLetters };
Q_DECLARE_METATYPE(Way)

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
    QTest::addColumn<Way>("way");
    QTest::newRow("mouse") << Way::Mouse;
    QTest::newRow("Alt+arrows") << Way::AltArrows;
    QTest::newRow("Alt+B, Alt+F") << Way::AltLetters;
}

void HelpWindowTest::backAndForwardReturnToThePlaceLeft()
{
    QFETCH(Way, way);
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

    const auto step = [&](const char* button, Qt::Key arrow, Qt::Key letter) {
        if (way == Way::Mouse) {
            Click(Named<QPushButton>(help, button));
            return;
        }
        QApplication::setActiveWindow(&help);
        Named<QTextBrowser>(help, "Browser")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), way == Way::AltArrows ? arrow : letter, Qt::AltModifier);
        // A button's mnemonic shows the button pressed, then clicks it.
        QTRY_VERIFY(!Named<QPushButton>(help, button)->isDown());
    };
    step("BackButton", Qt::Key_Left, Qt::Key_B);
    QCOMPARE(browser->source().fragment(), "contents");
    step("ForwardButton", Qt::Key_Right, Qt::Key_F);
    QCOMPARE(browser->source().fragment(), "gps");
    QCOMPARE(browser->verticalScrollBar()->value(), sectionPlace);
    step("BackButton", Qt::Key_Left, Qt::Key_B);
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
