// What the main window remembers from one start to the next. Every value
// is checked as it comes back: a grid that no longer exists, a place off
// every screen or a folder since removed leaves the start value.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>

#include "engine/grid/GridTypes.h"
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

void RestoreText(const QSettings& store, const char* key, QLineEdit* edit)
{
    if (store.contains(QLatin1String(key))) edit->setText(store.value(QLatin1String(key)).toString());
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
    RestoreText(store, "meridian", meridianEdit_);
    RestoreText(store, "east", eastEdit_);
    RestoreText(store, "north", northEdit_);
    gpsCheck_->setChecked(store.value("gps", false).toBool());
    etrsCheck_->setChecked(store.value("etrs89", false).toBool());
    reverseCheck_->setChecked(store.value("reverse", false).toBool());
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

void MainWindow::SaveChoices() const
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
}
