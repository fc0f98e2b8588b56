#include "gui/MainWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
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
#include "engine/io/InOutError.h"
#include "engine/io/FileFormats.h"
#include "engine/io/OutputProposal.h"
#include "engine/run/ConversionRun.h"
#include "engine/run/RunObserverFanOut.h"
#include "gui/GisInput.h"
#include "gui/GrivaApplication.h"
#include "gui/AboutBox.h"
#include "gui/FileFilters.h"
#include "gui/HelpWindow.h"
#include "gui/InputRefusal.h"
#include "gui/OutputRefusal.h"
#include "gui/MessageWords.h"
#include "gui/WordedMessageBoxes.h"
#include "gui/PreviewWindow.h"
#include "gui/RunInProgressLook.h"
#include "gui/StatusWindow.h"
#include "gui/WindowFont.h"
#include "gui/WindowPlacement.h"

namespace {

constexpr const char* Description = QT_TRANSLATE_NOOP(
    "MainWindow", "A utility program which reads a latitude+longitude KRYN BDY file and creates a metric Grid Reference BDY "
    "file. The file produced is suitable for KRYN V5.0 or later");
constexpr const char* Notice = QT_TRANSLATE_NOOP("MainWindow", "Grid references are cut to whole metres");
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
// The window's texts, through its translation.
QString Tr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QLabel* Caption(QWidget* parent, const char* text, int left, int top)
{
    auto* label = new QLabel(Tr(text), parent);
    label->move(left, top);
    return label;
}

QLineEdit* Edit(QWidget* parent, int left, int top, int width, const char* hint = nullptr)
{
    auto* edit = Place(new QLineEdit(parent), left, top, width, 24);
    if (hint) edit->setToolTip(Tr(hint));
    return edit;
}

QPushButton* Button(QWidget* parent, const char* text, int left, int top, int width, int height)
{
    return Place(new QPushButton(Tr(text), parent), left, top, width, height);
}

// The first local file of a drag, if it carries one.
QString DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
    const QUrl& url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

MainWindow::MainWindow(MessageBoxes& messageBoxes, FileDialogHost& fileDialogs)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      messageBoxes_(messageBoxes),
      fileDialogs_(fileDialogs)
{
    setWindowTitle(tr("GRIVA Version %1").arg(QLatin1String(GrivaVersion)));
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
    CreateKeyboardAccess();

    gridList_->setFocus(Qt::TabFocusReason);
    move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
    KeepOnScreenWhenShown(*this);
}

// The edits outlive this part of the window: while QWidget's destructor
// takes them down, Input File losing the focus would still call
// ProposeOutput on a window that is no longer one.
MainWindow::~MainWindow()
{
    disconnect(inputEdit_, nullptr, this, nullptr);
    disconnect(reverseCheck_, nullptr, this, nullptr);
}

void MainWindow::UseWindows(StatusWindow& status, HelpWindow& help)
{
    status_ = &status;
    help_ = &help;
}

void MainWindow::CreateControls()
{
    auto* introLabel = Place(new QLabel(Tr(Description), this), 58, 6, 416, 46);
    introLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    introLabel->setWordWrap(true);
    // The stand-in face needs a few pixels more than the box for its third
    // line; there is room for them above the notice.
    introLabel->resize(introLabel->width(),
                       std::max(introLabel->height(), introLabel->heightForWidth(introLabel->width())));
    QLabel* gridLabel = Caption(this, QT_TRANSLATE_NOOP("MainWindow", "&Geographical Area : "), 13, 83);
    gridList_ = Place(new QComboBox(this), 160, 83, 167, 24);
    gridList_->setMaxVisibleItems(8);
    QLabel* meridianLabel = Caption(this, QT_TRANSLATE_NOOP("MainWindow", "Central &Meridian (UTM) : "), 13, 128);
    meridianEdit_ =
        Edit(this, 179, 128, 65, QT_TRANSLATE_NOOP("MainWindow", "Central meridian of UTM projection zone; negative number for degrees west"));
    QLabel* inputLabel = Caption(this, QT_TRANSLATE_NOOP("MainWindow", "&Input File : "), 13, 173);
    inputEdit_ = Edit(this, 115, 166, 315);
    inputBrowseButton_ = Button(this, QT_TRANSLATE_NOOP("MainWindow", "&Browse..."), 442, 166, 71, 27);
    QLabel* outputLabel = Caption(this, QT_TRANSLATE_NOOP("MainWindow", "&Output File : "), 13, 205);
    outputEdit_ = Edit(this, 115, 205, 315);
    outputBrowseButton_ = Button(this, QT_TRANSLATE_NOOP("MainWindow", "Bro&wse..."), 442, 205, 71, 26);
    convertButton_ = Button(this, QT_TRANSLATE_NOOP("MainWindow", "&Convert"), 115, 243, 71, 27);
    exitButton_ = Button(this, QT_TRANSLATE_NOOP("MainWindow", "E&xit"), 358, 243, 72, 27);
    openFileDialog_ = {FileDialogKind::Open, InputFilters(), {}, {}};
    saveFileDialog_ = {FileDialogKind::Save, OutputFilters(), {}, {}};
    QLabel* noticeLabel = Caption(this, Notice, 147, 58);
    eastEdit_ =
        Edit(this, 333, 128, 84, QT_TRANSLATE_NOOP("MainWindow", "Shift the projected co-ordinates east or west; negative number for shifting west"));
    northEdit_ =
        Edit(this, 429, 128, 84, QT_TRANSLATE_NOOP("MainWindow", "Shift the projected co-ordinates north or south; negative number for shifting south"));
    QLabel* shiftLabel = Caption(this, QT_TRANSLATE_NOOP("MainWindow", "Adjustment (metres)"), 358, 90);
    QLabel* eastLabel = Caption(this, QT_TRANSLATE_NOOP("MainWindow", "&Easting"), 352, 109);
    QLabel* northLabel = Caption(this, QT_TRANSLATE_NOOP("MainWindow", "&Northing"), 442, 109);
    helpButton_ = Button(this, QT_TRANSLATE_NOOP("MainWindow", "&Help"), 442, 243, 71, 27);
    helpButton_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    // In the free space of the button row, off at start: GPS latitudes and
    // longitudes go through PROJ to the grid's datum first.
    gpsCheck_ = Place(new QCheckBox(tr("GP&S (WGS 84) input"), this), 196, 245, 156, 23);
    // In the free strip under the area list, the same for survey data on
    // ETRS89; at most one of the two boxes is ticked.
    etrsCheck_ = Place(new QCheckBox(tr("E&TRS89 (survey) input"), this), 160, 107, 167, 20);
    etrsCheck_->setToolTip(tr("Latitudes and longitudes from GNSS survey equipment or an RTK network on ETRS89; "
                              "in Britain and Finland converted through the official national transformations"));
    connect(gpsCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) etrsCheck_->setChecked(false);
    });
    connect(etrsCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) gpsCheck_->setChecked(false);
    });

    const QFont bold = WindowFont(13, true);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{gridLabel, meridianLabel, inputLabel, outputLabel, noticeLabel, shiftLabel,
                                         eastLabel, meridianEdit_, inputEdit_, outputEdit_, eastEdit_, northEdit_})
        SetBold(widget, bold);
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
        {etrsCheck_, "EtrsCheck"},
    };
    for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));
}

// In the free corner left of Convert, so no control of the window moves;
// in the tab order just before Convert.
void MainWindow::CreateReverseCheck()
{
    reverseCheck_ = Place(new QCheckBox(tr("&Reverse"), this), 13, 246, 95, 22);
    reverseCheck_->setObjectName(QStringLiteral("ReverseCheck"));
    reverseCheck_->setToolTip(tr(
        "Read a Grid Reference BDY file and create a latitude+longitude one, with the same area, meridian and "
        "adjustment"));
    setTabOrder(outputBrowseButton_, reverseCheck_);
}

// Ctrl+O and Ctrl+Q as in every desktop program. Every field, Browse
// button and check box has its Alt letter in its caption, shown as the
// platform's style shows mnemonics (many underline them only while Alt is
// held); a label gives its letter to the field beside it. Alt+A opens the
// About box, as it does in the help window. Labels name their fields for
// screen readers, as buddies and as accessible names.
void MainWindow::CreateKeyboardAccess()
{
    // Only while the focus is in this window: the help window, a window
    // of this one, has its own Alt keys (Back, Forward).
    const auto onKey = [this](const QKeySequence& key, auto handler) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    onKey(QKeySequence::HelpContents, [this] { OnHelpClicked(); });
    onKey(QKeySequence(Qt::ALT | Qt::Key_A), [this] { ShowAboutBox(this); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { inputBrowseButton_->click(); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { exitButton_->click(); });
    const std::pair<const char*, QWidget*> labelled[] = {
        {"Label2", gridList_}, {"Label3", meridianEdit_}, {"Label4", inputEdit_},
        {"Label5", outputEdit_}, {"Label8", eastEdit_}, {"Label9", northEdit_},
    };
    for (const auto& [name, field] : labelled) {
        auto* label = findChild<QLabel*>(QString::fromLatin1(name));
        label->setBuddy(field);
        label->adjustSize();  // the mnemonic's "&" takes no room once it is one
        field->setAccessibleName(label->text().remove(QLatin1Char(':')).remove(QLatin1Char('&')).trimmed());
    }
    eastEdit_->setAccessibleName(tr("Easting adjustment (metres)"));
    northEdit_->setAccessibleName(tr("Northing adjustment (metres)"));
    inputBrowseButton_->setAccessibleName(tr("Browse for the input file"));
    outputBrowseButton_->setAccessibleName(tr("Browse for the output file"));
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text().remove(QLatin1Char('&')));
}

void MainWindow::SetTabOrder()
{
    // The shift boxes come after Exit, as they always have.
    QWidget* const order[] = {gridList_,     etrsCheck_,          meridianEdit_,  inputEdit_,     inputBrowseButton_,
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
            } catch (const Interrupted&) {
                // SIGTERM or SIGHUP: the run left no output behind, and the
                // program ends (see StopSignalWatch); no box to answer.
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
    connect(inputEdit_, &QLineEdit::editingFinished, this, &MainWindow::ProposeOutput);
    connect(reverseCheck_, &QCheckBox::toggled, this, &MainWindow::ProposeOutput);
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

// The dialog opens in the folder the box names, else in the one last
// used from this box, else in StartDir; a file the box names is preset.
bool MainWindow::Browse(FileDialogRequest& dialog, QLineEdit* edit, QString& lastFolder)
{
    if (runInProgress_) return false;
    const QString typed = edit->text();
    const QFileInfo named(typed);
    const bool namesFolder = NamesOnlyFolder(typed.toStdString());
    const QString folder = namesFolder ? typed : named.absolutePath();
    dialog.fileName = BoundaryPattern;
    if (!typed.isEmpty() && QFileInfo(folder).isDir()) {
        dialog.initialDir = QDir::cleanPath(folder).toStdString();
        if (!namesFolder) dialog.fileName = named.fileName().toStdString();
    } else if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) {
        dialog.initialDir = lastFolder.toStdString();
    } else {
        dialog.initialDir = startDir_.str();
    }
    auto path = fileDialogs_.Execute(dialog);
    if (!path) return false;
    // A name typed without an extension is a boundary file's.
    if (dialog.kind == FileDialogKind::Save) *path = WithBoundaryExtension(*path);
    const QString chosen = QString::fromStdString(*path);
    edit->setText(chosen);
    lastFolder = QFileInfo(chosen).absolutePath();
    return true;
}

void MainWindow::OnInputBrowseClicked()
{
    if (Browse(openFileDialog_, inputEdit_, lastInputFolder_)) ProposeOutput();
}

void MainWindow::OnOutputBrowseClicked()
{
    Browse(saveFileDialog_, outputEdit_, lastOutputFolder_);
}

void MainWindow::OpenInput(const QString& path)
{
    SetInput(path);
    // Its folder is where the next Browse... for an input starts.
    lastInputFolder_ = QFileInfo(path).absolutePath();
}

void MainWindow::SetInput(const QString& path)
{
    inputEdit_->setText(path);
    ProposeOutput();
}

void MainWindow::ProposeOutput()
{
    const std::string in = inputEdit_->text().toStdString();
    if (!OutputFollowsInput() || NamesOnlyFolder(in)) return;
    const auto direction = reverseCheck_->isChecked() ? ProposalDirection::ToLatLong : ProposalDirection::ToGrid;
    proposedOutput_ = QString::fromStdString(ProposedOutputPath(in, direction));
    outputEdit_->setText(proposedOutput_);
}

bool MainWindow::OutputFollowsInput() const
{
    const QString out = outputEdit_->text();
    return (!proposedOutput_.isEmpty() && out == proposedOutput_) || NamesOnlyFolder(out.toStdString());
}

// An input the window would wait on, and output paths no run could
// write, are refused here: once the settings and input the run tests
// first have passed (the run tells their problems itself, as always),
// before its replace question.
bool MainWindow::RefusePaths()
{
    QLineEdit* field = inputEdit_;
    QString refusal = InputRefusal(inputEdit_->text());
    if (refusal.isEmpty()) {
        field = outputEdit_;
        refusal = OutputRefusal(inputEdit_->text(), outputEdit_->text(), reverseCheck_->isChecked());
    }
    if (refusal.isEmpty()) return false;
    messageBoxes_.MessageDlg(refusal, MsgKind::Warning, MsgButtons::Ok);
    FocusField(field);
    return true;
}

void MainWindow::FocusField(SettingField field)
{
    switch (field) {
    case SettingField::East: FocusField(eastEdit_); break;
    case SettingField::North: FocusField(northEdit_); break;
    case SettingField::Meridian: FocusField(meridianEdit_); break;
    case SettingField::Input: FocusField(inputEdit_); break;
    case SettingField::Grid: gridList_->setFocus(Qt::OtherFocusReason); break;
    case SettingField::Datum: break;  // the GPS and ETRS89 boxes cannot be wrong
    }
}

void MainWindow::FocusField(QLineEdit* edit)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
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
        .datum = gpsCheck_->isChecked() ? Datum::Wgs84 : etrsCheck_->isChecked() ? Datum::Etrs89 : Datum::Local,
        .direction = reverseCheck_->isChecked() ? RunDirection::ToLatLong : RunDirection::ToGrid,
    };
    // Judged once: the run tells the problems, the window focuses the field.
    const SettingsVerdict verdict = JudgeSettings(texts);
    if (verdict.Passes() && RefusePaths()) return;
    PointSource source;
    const PointSource* read = nullptr;
    if (verdict.Passes() && texts.direction == RunDirection::ToGrid && IsGisInputName(texts.inPath)) {
        if (!ReadGisInput(this, messageBoxes_, verdict, source)) return;
        read = &source;
    }
    WordedMessageBoxes boxes(messageBoxes_, inputEdit_->text());
    BoundaryCollector collector;
    FinishedHere finishedHere;
    RunObserverFanOut observers{&collector, &finishedHere};
    RunSummary summary;
    AskBeforeReplacingWithPart(texts.outPath);
    try {
        const QScopedValueRollback running(runInProgress_, true);
        const RunInProgressLook look(*this, {convertButton_, inputBrowseButton_, outputBrowseButton_});
        summary = ConversionRun(boxes, *status_, &observers).Execute(verdict, read);
    } catch (const RunAbandoned&) {
        close();  // the user chose to stop and exit
        return;
    } catch (const RunDiscarded&) {
        messageBoxes_.MessageDlg(tr("Conversion cancelled: %1 was not changed.").arg(outputEdit_->text()),
                                 MsgKind::Information, MsgButtons::Ok);
        return;
    }
    if (const SettingProblem* refusal = verdict.Refusal()) FocusField(refusal->field);
    if (summary.end == RunEnd::Complete || summary.end == RunEnd::Cancelled)
        ShowFinished(summary, collector.Take(FrameOf(summary.settings)));
}

// A complete file the run replaces is given up for the part converted
// before Cancel only on the user's word; No, Escape or the close box keep it.
void MainWindow::AskBeforeReplacingWithPart(const std::string& outPath)
{
    if (!IsRegularFile(outPath)) {
        status_->AskBeforeReplacingWithPart({});
        return;
    }
    status_->AskBeforeReplacingWithPart([this, path = QString::fromStdString(outPath)] {
        return messageBoxes_.MessageDlg(
                   tr("Replace the earlier %1 with the part converted before Cancel?\n\nNo keeps the earlier "
                      "file as it was and discards the part.")
                       .arg(path),
                   MsgKind::Confirmation, MsgButtons::YesNoDefaultNo) == MsgAnswer::Yes;
    });
}

// "Conversion Finished" with "Show Boundary" beside OK.
void MainWindow::ShowFinished(const RunSummary& summary, Boundary boundary)
{
    RunMessage finished(MessageId::Finished);
    finished.summary = &summary;
    if (messageBoxes_.MessageDlg(WordsOf(finished), MsgKind::Information, MsgButtons::OkShowBoundary) !=
        MsgAnswer::ShowBoundary)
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
        SaveChoices();
        event->accept();
        return;
    }
    // Asked only while the run converts: a box of its own may be open
    // otherwise, and it ends as soon as that box is answered.
    event->ignore();
    if (askingToStop_ || !status_->Running()) return;
    askingToStop_ = true;
    const MsgAnswer answer = messageBoxes_.MessageDlg(QString::fromLatin1(StopRunQuestion), MsgKind::Confirmation,
                                                      MsgButtons::YesNoDefaultNo);
    askingToStop_ = false;
    if (answer == MsgAnswer::Yes && status_->Running()) {
        status_->Abandon();
    } else if (status_->Running() && status_->isVisible()) {
        // Back to the status window, so Escape cancels again.
        status_->raise();
        status_->activateWindow();
    }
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
    if (outputEdit_->geometry().contains(event->position().toPoint()))
        outputEdit_->setText(path);
    else
        SetInput(path);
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
