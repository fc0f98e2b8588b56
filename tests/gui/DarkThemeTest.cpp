// Every text of the program's windows readable under a dark desktop
// palette: at least the 4.5:1 contrast that WCAG asks of body text.
#include <QApplication>
#include <QPalette>
#include <cmath>

#include "GuiTestSupport.h"

namespace {

double Luminance(const QColor& color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark theme as the desktops ship it: light text on #242424.
QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ToolTipBase, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ToolTipText, QColor(0xee, 0xee, 0xee));
    return dark;
}

// The colour a label's text stands on: that of the window behind it.
QColor BackgroundOf(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget)) return widget->palette().color(QPalette::Base);
    const QWidget* behind = widget->parentWidget();
    while (behind && !behind->autoFillBackground() && !behind->isWindow()) behind = behind->parentWidget();
    return behind->palette().color(behind->backgroundRole());
}

}  // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::setPalette(DarkPalette()); }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }
    void everyTextReadable();
};

void DarkThemeTest::everyTextReadable()
{
    TestWindows windows;
    windows.status.BeginProgress("GRIVA Status");
    windows.status.ShowProgress(1, "Reading: /tmp/in.bdy");
    int checked = 0;
    for (QWidget* window : std::initializer_list<QWidget*>{&windows.main, &windows.status}) {
        QList<QWidget*> texts;
        for (QLabel* label : window->findChildren<QLabel*>()) texts << label;
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) texts << edit;
        for (QWidget* text : texts) {
            const QColor ink = text->palette().color(text->foregroundRole());
            const double contrast = Contrast(ink, BackgroundOf(text));
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(text->objectName()).arg(contrast)));
            ++checked;
        }
    }
    QVERIFY(checked >= 17);  // nine labels and five edits in the main window, three lines in the status window
}

GRIVA_GUI_TEST_MAIN(DarkThemeTest)
#include "DarkThemeTest.moc"
