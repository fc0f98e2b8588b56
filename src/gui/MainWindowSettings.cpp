// What the main window remembers from one start to the next. Every value
// is checked as it comes back: a grid that no longer exists, a shift or
// meridian the settings' test refuses, a tick that is neither true nor
// false, a place off every screen or a folder since removed leaves the
// start value, without a word: the user typed none of them this time.
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>

#include "engine/grid/GridSystems.h"
#include "engine/grid/GridTypes.h"
#include "engine/run/SettingsVerdict.h"
#include "gui/HelpWindow.h"
#include "gui/MainWindow.h"
#include "gui/StatusWindow.h"

namespace {

bool OnSomeScreen(const QPoint& place)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(place)) return true;
    return false;
}

QString StoredText(const QSettings& store, const char* key, const QLineEdit* edit)
{
    return store.contains(QLatin1String(key)) ? store.value(QLatin1String(key)).toString() : edit->text();
}

// A text comes back where the run would take it; a meridian that is no
// zone's is only warned of, and comes back too.
void RestoreText(const SettingsVerdict& verdict, SettingField field, const std::string& text, QLineEdit* edit)
{
    const SettingProblem* problem = verdict.Problem(field);
    if (!problem || !problem->Refuses()) edit->setText(QString::fromStdString(text));
}

// The meridian is judged only for a UTM grid.
GridSystem SomeUtmGrid()
{
    for (const GridSystemParams& grid : GridSystems())
        if (grid.utm) return grid.code;
    return FirstGridSystem;
}

// Ticks as QSettings writes them; anything else leaves the box as it is.
void RestoreTick(const QSettings& store, const char* key, QCheckBox* box)
{
    const QVariant value = store.value(QLatin1String(key));
    if (value.typeId() == QMetaType::Bool) {
        box->setChecked(value.toBool());
        return;
    }
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) box->setChecked(true);
    if (text == QLatin1String("false") || text == QLatin1String("0")) box->setChecked(false);
}

QString ExistingFolder(const QSettings& store, const char* key)
{
    const QString folder = store.value(QLatin1String(key)).toString();
    return QFileInfo(folder).isDir() ? folder : QString();
}

}  // namespace

void MainWindow::Remember(QSettings& store)
{
    store_ = &store;
    const int code = store.value("grid", int{FirstGridSystem}).toInt();
    const int grid = code < 0 || code > 255 ? -1 : gridList_->findData(QVariant::fromValue(static_cast<GridSystem>(code)));
    if (grid >= 0) gridList_->setCurrentIndex(grid);
    const SettingsTexts stored{
        .eastText = StoredText(store, "east", eastEdit_).toStdString(),
        .northText = StoredText(store, "north", northEdit_).toStdString(),
        .inPath = {},
        .outPath = {},
        .gridSystem = SomeUtmGrid(),
        .meridianText = StoredText(store, "meridian", meridianEdit_).toStdString(),
    };
    const SettingsVerdict verdict = JudgeSettings(stored);
    RestoreText(verdict, SettingField::Meridian, stored.meridianText, meridianEdit_);
    RestoreText(verdict, SettingField::East, stored.eastText, eastEdit_);
    RestoreText(verdict, SettingField::North, stored.northText, northEdit_);
    RestoreTick(store, "gps", gpsCheck_);
    RestoreTick(store, "etrs89", etrsCheck_);
    RestoreTick(store, "reverse", reverseCheck_);
    lastInputFolder_ = ExistingFolder(store, "inputFolder");
    lastOutputFolder_ = ExistingFolder(store, "outputFolder");
    // The boxes name the folders last used, where the start folder stood.
    if (!lastInputFolder_.isEmpty()) inputEdit_->setText(lastInputFolder_ + QLatin1Char('/'));
    if (!lastOutputFolder_.isEmpty()) outputEdit_->setText(lastOutputFolder_ + QLatin1Char('/'));

    const QPoint mainPlace = store.value("mainWindow/position").toPoint();
    if (store.contains("mainWindow/position") && OnSomeScreen(mainPlace)) move(mainPlace);
    const QPoint statusPlace = store.value("statusWindow/position").toPoint();
    if (status_ && store.contains("statusWindow/position") && OnSomeScreen(statusPlace)) status_->move(statusPlace);
    if (help_ && store.contains("helpWindow/geometry")) help_->restoreGeometry(store.value("helpWindow/geometry").toByteArray());
}

void MainWindow::SaveChoices()
{
    if (!store_) return;
    QSettings& store = *store_;
    store.setValue("grid", int{gridList_->currentData().value<GridSystem>()});
    store.setValue("meridian", meridianEdit_->text());
    store.setValue("east", eastEdit_->text());
    store.setValue("north", northEdit_->text());
    store.setValue("gps", gpsCheck_->isChecked());
    store.setValue("etrs89", etrsCheck_->isChecked());
    store.setValue("reverse", reverseCheck_->isChecked());
    if (!lastInputFolder_.isEmpty()) store.setValue("inputFolder", lastInputFolder_);
    if (!lastOutputFolder_.isEmpty()) store.setValue("outputFolder", lastOutputFolder_);
    store.setValue("mainWindow/position", pos());
    // A window never shown has no place of its own to keep.
    if (status_ && status_->testAttribute(Qt::WA_Moved)) store.setValue("statusWindow/position", status_->pos());
    if (help_ && help_->testAttribute(Qt::WA_Moved)) store.setValue("helpWindow/geometry", help_->saveGeometry());
    store.sync();
    // Said once, at the end of the session whose choices are lost.
    if (store.status() == QSettings::AccessError && !settingsLossSaid_) {
        settingsLossSaid_ = true;
        messageBoxes_.MessageDlg(
            tr("The choices of this session could not be saved: the settings file %1 cannot be written.")
                .arg(QDir::toNativeSeparators(store.fileName())),
            MsgKind::Warning, MsgButtons::Ok);
    }
}
