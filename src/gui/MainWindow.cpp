#include "gui/MainWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QUrl>
#include <algorithm>
#include <exception>

#include "GrivaVersion.h"
#include "engine/boundary/BoundaryCollector.h"
#include "engine/grid/GridSystems.h"
#include "engine/io/FileSystem.h"
#include "engine/io/GisInputName.h"
#include "engine/io/OutputProposal.h"
#include "engine/run/ConversionRun.h"
#include "engine/run/RunObserverFanOut.h"
#include "gui/GisInput.h"
#include "gui/GrivaApplication.h"
#include "gui/HelpWindow.h"
#include "gui/PreviewWindow.h"
#include "gui/RunInProgressLook.h"
#include "gui/StatusWindow.h"
#include "gui/WindowFont.h"

namespace {

constexpr const char* Description =
    "A utility program which reads a latitude+longitude KRYN BDY file and creates a metric Grid Reference BDY "
    "file. The file produced is suitable for KRYN V5.0 or later";
constexpr const char* Notice = "Grid references are cut to whole metres";
constexpr const char* BoundaryFilter = "KRYN Boundary (*.BDY)";
constexpr const char* BoundaryPattern = "*.bdy";
constexpr const char* Separator = "/";

// The window shows the finished box itself, with its Show Boundary button.
class FinishedHere final : public RunObserver {
public:
    bool ReportsEnd() const override { return true; }
};

template <typename Widget>
Widget* Place(Widget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A label that sizes itself to its text.
QLabel* Caption(QWidget* parent, const char* text, int left, int top)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->move(left, top);
    return label;
}

QLineEdit* Edit(QWidget* parent, int left, int top, int width, const char* hint = nullptr)
{
    auto* edit = Place(new QLineEdit(parent), left, top, width, 24);
    if (hint) edit->setToolTip(QString::fromLatin1(hint));
    return edit;
}

QPushButton* Button(QWidget* parent, const char* text, int left, int top, int width, int height)
{
    return Place(new QPushButton(QString::fromLatin1(text), parent), left, top, width, height);
}

// The first local file of a drag, if it carries one.
QString DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
    const QUrl& url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

MainWindow::MainWindow(MessageBoxHost& messageBoxes, FileDialogHost& fileDialogs)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      messageBoxes_(messageBoxes),
      fileDialogs_(fileDialogs)
{
    setWindowTitle(QStringLiteral("GRIVA Version %1").arg(QLatin1String(GrivaVersion)));
    setFixedSize(526, 287);
    setFont(WindowFont(14));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    CreateControls();
    SetTabOrder();
    CreateReverseCheck();
    ConnectHandlers();
    SetStartValues();

    setAcceptDrops(true);
    // Dropped on an edit box, a file would become text typed into it.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setAcceptDrops(false);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &MainWindow::OnHelpClicked);

    gridList_->setFocus(Qt::TabFocusReason);
    move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
}

void MainWindow::UseWindows(StatusWindow& status, HelpWindow& help)
{
    status_ = &status;
    help_ = &help;
}

void MainWindow::CreateControls()
{
    auto* introLabel = Place(new QLabel(QString::fromLatin1(Description), this), 58, 6, 416, 46);
    introLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    introLabel->setWordWrap(true);
    // The stand-in face needs a few pixels more than the box for its third
    // line; there is room for them above the notice.
    introLabel->resize(introLabel->width(),
                       std::max(introLabel->height(), introLabel->heightForWidth(introLabel->width())));
    QLabel* gridLabel = Caption(this, "Geographical Area : ", 13, 83);
    gridList_ = Place(new QComboBox(this), 160, 83, 167, 24);
    gridList_->setMaxVisibleItems(8);
    QLabel* meridianLabel = Caption(this, "Central Meridian (UTM) : ", 13, 128);
    meridianEdit_ =
        Edit(this, 179, 128, 65, "Central meridian of UTM projection zone; negative number for degrees west");
    QLabel* inputLabel = Caption(this, "Input File : ", 13, 173);
    inputEdit_ = Edit(this, 115, 166, 315);
    inputBrowseButton_ = Button(this, "Browse...", 442, 166, 71, 27);
    QLabel* outputLabel = Caption(this, "Output File : ", 13, 205);
    outputEdit_ = Edit(this, 115, 205, 315);
    outputBrowseButton_ = Button(this, "Browse...", 442, 205, 71, 26);
    convertButton_ = Button(this, "&Convert", 115, 243, 71, 27);
    exitButton_ = Button(this, "E&xit", 358, 243, 72, 27);
    openFileDialog_ = {FileDialogKind::Open, std::string(BoundaryFilter) + ";;GPS or GIS file (" + GisInputPatterns() + ")",
                       {}, {}};
    saveFileDialog_ = {FileDialogKind::Save, BoundaryFilter, {}, {}};
    QLabel* noticeLabel = Caption(this, Notice, 147, 58);
    eastEdit_ =
        Edit(this, 333, 128, 84, "Shift the projected co-ordinates east or west; negative number for shifting west");
    northEdit_ =
        Edit(this, 429, 128, 84, "Shift the projected co-ordinates north or south; negative number for shifting south");
    QLabel* shiftLabel = Caption(this, "Adjustment (metres)", 358, 90);
    QLabel* eastLabel = Caption(this, "Easting", 352, 109);
    QLabel* northLabel = Caption(this, "Northing", 442, 109);
    helpButton_ = Button(this, "&Help", 442, 243, 71, 27);
    helpButton_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    // In the free space of the button row, off at start: GPS latitudes and
    // longitudes go through PROJ to the grid's datum first.
    gpsCheck_ = Place(new QCheckBox(QStringLiteral("GPS (WGS 84) input"), this), 196, 245, 156, 23);

    const QFont bold = WindowFont(13, true);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{gridLabel, meridianLabel, inputLabel, outputLabel, noticeLabel, shiftLabel,
                                         eastLabel, meridianEdit_, inputEdit_, outputEdit_, eastEdit_, northEdit_})
        SetBoldBlack(widget, bold);
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label != introLabel) label->adjustSize();
    }
    // The names of the window's design, by which its controls are found.
    const std::pair<QWidget*, const char*> names[] = {
        {introLabel, "Label1"},           {gridLabel, "Label2"},
        {gridList_, "AreaCombo"},         {meridianLabel, "Label3"},
        {meridianEdit_, "MeridianEdit"},  {inputLabel, "Label4"},
        {inputEdit_, "InFileEdit"},       {inputBrowseButton_, "InFileBrowse"},
        {outputLabel, "Label5"},          {outputEdit_, "OutFileEdit"},
        {outputBrowseButton_, "OutFileBrowse"},
        {convertButton_, "ConvertBtn"},   {exitButton_, "ExitBtn"},
        {noticeLabel, "Label6"},          {eastEdit_, "EastEdit"},
        {northEdit_, "NorthEdit"},        {shiftLabel, "Label7"},
        {eastLabel, "Label8"},            {northLabel, "Label9"},
        {helpButton_, "HelpButton"},      {gpsCheck_, "GpsCheck"},
    };
    for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));
}

// In the free corner left of Convert, so no control of the window moves;
// in the tab order just before Convert.
void MainWindow::CreateReverseCheck()
{
    reverseCheck_ = Place(new QCheckBox(QStringLiteral("&Reverse"), this), 13, 246, 95, 22);
    reverseCheck_->setObjectName(QStringLiteral("ReverseCheck"));
    reverseCheck_->setToolTip(QStringLiteral(
        "Read a Grid Reference BDY file and create a latitude+longitude one, with the same area, meridian and "
        "adjustment"));
    setTabOrder(outputBrowseButton_, reverseCheck_);
}

void MainWindow::SetTabOrder()
{
    // The shift boxes come after Exit, as they always have.
    QWidget* const order[] = {gridList_,     meridianEdit_,       inputEdit_,     inputBrowseButton_,
                              outputEdit_,   outputBrowseButton_, convertButton_, gpsCheck_,
                              exitButton_,   eastEdit_,           northEdit_,     helpButton_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::ConnectHandlers()
{
    // An error escaping a handler is caught right here, so it never
    // unwinds through Qt's own frames; it ends that handler alone.
    const auto connectGuarded = [this](QPushButton* button, void (MainWindow::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] {
            try {
                (this->*handler)();
            } catch (const std::exception& error) {
                ShowErrorBox(error);
            }
        });
    };
    connectGuarded(inputBrowseButton_, &MainWindow::OnInputBrowseClicked);
    connectGuarded(outputBrowseButton_, &MainWindow::OnOutputBrowseClicked);
    connectGuarded(convertButton_, &MainWindow::OnConvertClicked);
    connectGuarded(exitButton_, &MainWindow::OnExitClicked);
    connectGuarded(helpButton_, &MainWindow::OnHelpClicked);
}

void MainWindow::SetStartValues()
{
    startDir_ = Text80(CurrentDirectory());
    meridianEdit_->setText(QStringLiteral("0"));
    for (const GridSystemParams& grid : GridSystems())
        gridList_->addItem(QString::fromUtf8(grid.name.data(), static_cast<qsizetype>(grid.name.size())),
                           QVariant::fromValue(grid.code));
    gridList_->setCurrentIndex(0);
    const QString defaultPath = QString::fromStdString(startDir_.str() + Separator);
    inputEdit_->setText(defaultPath);
    outputEdit_->setText(defaultPath);
    eastEdit_->setText(QStringLiteral("0"));
    northEdit_->setText(QStringLiteral("0"));
}

void MainWindow::Browse(FileDialogRequest& dialog, QLineEdit* edit)
{
    if (runInProgress_) return;
    dialog.initialDir = startDir_.str();
    dialog.fileName = BoundaryPattern;
    if (const auto path = fileDialogs_.Execute(dialog)) edit->setText(QString::fromStdString(*path));
}

void MainWindow::OnInputBrowseClicked()
{
    Browse(openFileDialog_, inputEdit_);
}

void MainWindow::OnOutputBrowseClicked()
{
    Browse(saveFileDialog_, outputEdit_);
}

void MainWindow::OnConvertClicked()
{
    if (runInProgress_) return;
    SettingsTexts texts{
        .eastText = eastEdit_->text().toStdString(),
        .northText = northEdit_->text().toStdString(),
        .inPath = inputEdit_->text().toStdString(),
        .outPath = outputEdit_->text().toStdString(),
        .gridSystem = gridList_->currentData().value<GridSystem>(),
        .meridianText = meridianEdit_->text().toStdString(),
        .datum = gpsCheck_->isChecked() ? Datum::Wgs84 : Datum::Local,
        .direction = reverseCheck_->isChecked() ? RunDirection::ToLatLong : RunDirection::ToGrid,
    };
    PointSource source;
    if (texts.direction == RunDirection::ToGrid && IsGisInputName(texts.inPath) &&
        !ReadGisInput(this, messageBoxes_, texts, source))
        return;
    BoundaryCollector collector;
    FinishedHere finishedHere;
    RunObserverFanOut observers{&collector, &finishedHere};
    RunSummary summary;
    try {
        const QScopedValueRollback running(runInProgress_, true);
        const RunInProgressLook look(*this, {convertButton_, inputBrowseButton_, outputBrowseButton_});
        summary = ConversionRun(messageBoxes_, *status_, &observers).Execute(texts);
    } catch (const RunAbandoned&) {
        close();  // the user chose to stop and exit
        return;
    }
    if (summary.end == RunEnd::Complete || summary.end == RunEnd::Cancelled)
        ShowFinished(summary, collector.Take(FrameOf(summary.settings)));
}

// "Conversion Finished" with "Show Boundary" beside OK.
void MainWindow::ShowFinished(const RunSummary& summary, Boundary boundary)
{
    const std::string text = FinishedText(summary);
    if (messageBoxes_.MessageDlg(text, MsgKind::Information, MsgButtons::OkShowBoundary) != MsgAnswer::ShowBoundary)
        return;
    auto* preview = new PreviewWindow(std::move(boundary), summary.settings.outPath, messageBoxes_, fileDialogs_, this);
    preview->show();
}

void MainWindow::OnExitClicked()
{
    close();
}

void MainWindow::OnHelpClicked()
{
    help_->ShowContents();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!runInProgress_) {
        event->accept();
        return;
    }
    // Asked only while the run converts: a box of its own may be open
    // otherwise, and it ends as soon as that box is answered.
    event->ignore();
    if (askingToStop_ || !status_->Running()) return;
    askingToStop_ = true;
    const MsgAnswer answer = messageBoxes_.MessageDlg(StopRunQuestion, MsgKind::Confirmation, MsgButtons::YesNoDefaultNo);
    askingToStop_ = false;
    if (answer == MsgAnswer::Yes && status_->Running()) status_->Abandon();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first focus is drawn as keyboard focus is, so the user sees where
    // typing goes before touching the mouse.
    if (!event->spontaneous() && focusWidget() == gridList_) setAttribute(Qt::WA_KeyboardFocusChange);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!runInProgress_ && !DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (runInProgress_ || path.isEmpty()) return;
    inputEdit_->setText(path);
    if (NamesOnlyFolder(outputEdit_->text().toStdString()))
        outputEdit_->setText(QString::fromStdString(ProposedOutputPath(path.toStdString())));
    event->acceptProposedAction();
}

// Watches the whole application during a run, for a click into this
// window while the status window is hidden by its close box.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && status_->Running() && !status_->Cancelled() &&
        status_->isHidden()) {
        status_->show();
        status_->raise();
    }
    return QWidget::eventFilter(watched, event);
}
