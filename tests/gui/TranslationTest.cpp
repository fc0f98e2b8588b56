// Every text the windows and boxes show goes through the translation:
// under a pseudo-translation of the translators' template (each text
// between ‹ and ›, built with the tests), a text shown without the
// brackets is one the template lacks. English's plural forms, and Qt's
// own translations for the standard buttons, load too.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTranslator>

#include "GuiTestSupport.h"
#include "engine/run/RunSummary.h"
#include "gui/AboutBox.h"
#include "gui/FileFilters.h"
#include "gui/InputRefusal.h"
#include "gui/MessageWords.h"
#include "gui/OutputRefusal.h"
#include "gui/QtMessageBoxes.h"
#include "gui/Translation.h"

namespace {

// Both brackets must appear somewhere in the text, though not necessarily around all of it.
bool Pseudo(const QString& text)
{
    return text.contains(QChar(0x2039)) && text.contains(QChar(0x203A));
}

// The texts a window shows of its own: its title, and its labels,
// buttons and tooltips; not what the user typed nor Qt's standard buttons.
QStringList ShownTexts(const QWidget& window)
{
    // The title always comes first, even when it is empty; callers drop empty entries where that
    // matters.
    QStringList texts{window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Skips hidden widgets and those that belong to another top-level window, since each
        // window is checked on its own.
        if (!widget->isVisibleTo(&window) || widget->window() != &window) continue;
        if (!widget->toolTip().isEmpty()) texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty())
            texts << label->text();
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        // A button inside a QDialogButtonBox with a standard role is skipped, because Qt's own
        // translations supply its text and the template does not.
        const auto* standard = button ? qobject_cast<const QDialogButtonBox*>(button->parentWidget()) : nullptr;
        if (button && !button->text().isEmpty() &&
            (!standard || standard->standardButton(const_cast<QAbstractButton*>(button)) == QDialogButtonBox::NoButton))
            texts << button->text();
    }
    return texts;
}

// QVERIFY2 returns from the test at the first failure and names the text that lacks the brackets.
#define VERIFY_ALL_PSEUDO(texts)                                                  \
    for (const QString& text : texts) QVERIFY2(Pseudo(text), qPrintable(text))

// What each modal box showed, answered at once.
QStringList ShownByBox(const std::function<void()>& open)
{
    QStringList texts;
    // The handler is registered before open() runs; closing the box ends the modal wait, so open()
    // returns.
    WhenModal([&texts](QWidget* box) {
        texts = ShownTexts(*box);
        box->close();
    });
    open();
    return texts;
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsShowOnlyTranslatedTexts();
    void boxesShowOnlyTranslatedTexts();
    void messagesAndFiltersTranslated();
    void englishPluralForms();
    void qtButtonsInTheUsersLanguage();

private:
    // A member, so it stays alive for as long as it is installed; the application keeps a pointer
    // to it, not a copy.
    QTranslator pseudo_;
};

void TranslationTest::initTestCase()
{
    // The .qm file is built with the tests and read from beside the test program.
    QVERIFY(pseudo_.load(QCoreApplication::applicationDirPath() + "/griva_pseudo.qm"));
    QVERIFY(QCoreApplication::installTranslator(&pseudo_));
}

void TranslationTest::windowsShowOnlyTranslatedTexts()
{
    TestWindows windows;
    QStringList shown = ShownTexts(windows.main);
    shown.removeAll(QString());
    // More than 20 nonempty texts must be found, so that an empty scan cannot pass the check
    // below.
    QVERIFY2(shown.size() > 20, qPrintable(shown.join("|")));  // the scan sees the window's texts
    VERIFY_ALL_PSEUDO(shown);

    windows.status.BeginProgress();
    windows.status.ShowProgress(ProgressLine::Reading("/data/IN.BDY"));
    windows.status.ShowProgress(ProgressLine::Writing("/data/OUT.BDY"));
    windows.status.ShowProgress(ProgressLine::SegmentConverted(1, 2));
    QTRY_VERIFY(!windows.status.Line(3).empty());
    VERIFY_ALL_PSEUDO(ShownTexts(windows.status));
    windows.status.HideProgress();

    windows.help.ShowContents();
    VERIFY_ALL_PSEUDO(ShownTexts(windows.help));
}

// Every kind's caption, Show Boundary, the About box.
void TranslationTest::boxesShowOnlyTranslatedTexts()
{
    TestWindows windows;
    // Every kind is shown, and Information gets OkShowBoundary so that its Show Boundary button is
    // checked too.
    for (const MsgKind kind : {MsgKind::Warning, MsgKind::Error, MsgKind::Information, MsgKind::Confirmation}) {
        const QStringList shown = ShownByBox([kind] {
            // The message is already bracketed, so the check falls on the caption and the buttons
            // that are not standard.
            QtMessageBoxes().MessageDlg(QStringLiteral("\u2039text\u203A"), kind,
                                        kind == MsgKind::Information ? MsgButtons::OkShowBoundary : MsgButtons::YesNo);
        });
        QVERIFY(!shown.isEmpty());
        VERIFY_ALL_PSEUDO(shown);
    }
    const QStringList about = ShownByBox([&windows] { ShowAboutBox(&windows.main); });
    // At least the title and one label must be shown.
    QVERIFY(about.size() >= 2);
    VERIFY_ALL_PSEUDO(about);
}

void TranslationTest::messagesAndFiltersTranslated()
{
    // Covers every MessageId from 0 to IdCount - 1.
    for (std::size_t id = 0; id < static_cast<std::size_t>(MessageId::IdCount); ++id)
        QVERIFY2(Pseudo(WordsOf(RunMessage(static_cast<MessageId>(id)))), qPrintable(QString::number(id)));
    RunSummary cancelled;
    cancelled.end = RunEnd::Cancelled;
    cancelled.markersWritten = 1;
    RunMessage finished(MessageId::Finished);
    finished.summary = &cancelled;
    // A cancelled Finished message is made of exactly two translated pieces, so it has two opening
    // brackets.
    QCOMPARE(WordsOf(finished).count(QChar(0x2039)), 2);
    QVERIFY(Pseudo(RunCaption()));
    QVERIFY(Pseudo(OutputRefusal("/data/IN.BDY", "", false)));
    // InputRefusal may return no refusal for this path, and an empty result is allowed.
    QVERIFY(Pseudo(InputRefusal("/dev/stdin")) || InputRefusal("/dev/stdin").isEmpty());
    // Each filter, split at ";;", must be translated on its own.
    for (const std::string& filters : {InputFilters(), OutputFilters(), PictureFilter(), ExportFilter()})
        for (const QString& filter : QString::fromStdString(filters).split(";;"))
            QVERIFY2(Pseudo(filter), qPrintable(filter));
}

void TranslationTest::englishPluralForms()
{
    // Removes the pseudo-translation so that only the English .qm answers.
    QCoreApplication::removeTranslator(&pseudo_);
    QTranslator english;
    QVERIFY(english.load(":/translations/griva_en"));
    QCoreApplication::installTranslator(&english);
    RunSummary cancelled;
    cancelled.end = RunEnd::Cancelled;
    cancelled.settings.outPath = "/data/OUT.BDY";
    RunMessage finished(MessageId::Finished);
    finished.summary = &cancelled;
    // WordsOf reads the summary through the pointer at call time, so this count can be set after
    // it is assigned.
    cancelled.markersWritten = 1;
    // A count of 1 must give "segment" and a count of 3 "segments", which only English's plural
    // forms produce.
    QVERIFY2(WordsOf(finished).endsWith("/data/OUT.BDY holds its 1 complete segment"), qPrintable(WordsOf(finished)));
    cancelled.markersWritten = 3;
    QVERIFY(WordsOf(finished).endsWith("/data/OUT.BDY holds its 3 complete segments"));
    QCoreApplication::removeTranslator(&english);
    // Puts the pseudo-translation back for the tests that follow.
    QCoreApplication::installTranslator(&pseudo_);
}

// The program's own start-up in German: Qt's buttons speak it.
void TranslationTest::qtButtonsInTheUsersLanguage()
{
    QCoreApplication::removeTranslator(&pseudo_);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // InstallTranslation runs after the German locale is set, since the translations it loads
    // follow the default locale.
    InstallTranslation(*qApp);
    QString yes;
    WhenModal([&yes](QWidget* modal) {
        yes = static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->text();
        modal->close();
    });
    QtMessageBoxes().MessageDlg("?", MsgKind::Confirmation, MsgButtons::YesNo);
    // Qt's German text for Yes keeps its mnemonic ampersand.
    QCOMPARE(yes, "&Ja");
    // Restores the C locale so that later tests are not left in German.
    QLocale::setDefault(QLocale::c());
}

GRIVA_GUI_TEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
