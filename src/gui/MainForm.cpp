/*
 * Builds the main conversion window with widgets at fixed pixel positions and drives a run from
 * it. Convert gathers the raw texts of the edits, combo and check boxes and passes them to a
 * ConversionRun, whose observers are a boundary collector and an observer that keeps the finished
 * box for this window. A completed or cancelled run then offers a preview of the boundary. While a
 * run is in progress, browsing, dropping and Convert do nothing, and closing asks whether to stop.
 * An application-wide event filter brings back a status window hidden during the run.
 */
#include "gui/MainForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QUrl>
#include <algorithm>
#include <exception>

#include "engine/boundary/BoundaryCollector.h"
#include "engine/run/ConversionRun.h"
#include "engine/io/OutputProposal.h"
#include "gui/RunInProgressLook.h"
#include "engine/run/RunObserverFanOut.h"
#include "gui/PreviewWindow.h"
#include "gui/StatusForm.h"
#include "engine/grid/GridSystems.h"
#include "engine/io/FileSystem.h"
#include "gui/FormFont.h"
#include "gui/GrivaApplication.h"
#include "gui/HelpViewer.h"

TMainForm* MainForm = nullptr;
// The working directory when the window is built; both file dialogs start there, and both path
// edits start with it.
Text80 StartDir;

namespace {

constexpr const char* Description =
    "A utility program which reads a latitude+longitude KRYN BDY file and creates a metric Grid Reference BDY "
    "file. The file produced is suitable for KRYN V5.0 or later";
constexpr const char* Notice = "Grid references are cut to whole metres";
constexpr const char* BoundaryFilter = "KRYN Boundary (*.BDY)";
constexpr const char* BoundaryPattern = "*.bdy";
// Appended to StartDir so that the default paths end in a folder separator, as in "/home/user/".
constexpr const char* Separator = "/";

// The window shows the finished box itself, with its Show Boundary button.
class FinishedHere final : public RunObserver {
public:
    // This is the only override, so every other notification keeps RunObserver's own behaviour.
    bool ReportsEnd() const override { return true; }
};

template <typename Widget>
Widget* Place(Widget* widget, int left, int top, int width, int height)
{
    // Widgets are placed by absolute geometry with no layout, which the window's fixed size relies
    // on.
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
    // Every edit is 24 pixels high; the tooltip is set only when a hint is given.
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
    // Guards against null data and drags without URLs; only the first URL counts, and a remote one
    // gives an empty path, which refuses the drag.
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
    const QUrl& url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

TMainForm::TMainForm(MessageBoxHost& messageBoxes, FileDialogHost& fileDialogs)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      messageBoxes_(messageBoxes),
      fileDialogs_(fileDialogs)
{
    setWindowTitle(QStringLiteral("GRIVA Version 3.0"));
    setFixedSize(526, 287);
    setFont(FormFont(14));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // The widgets must exist before the tab order is set. The Reverse box is added after the main
    // chain, so its setTabOrder slips it in between OutFileBrowse and Convert. FormCreate comes
    // last, because it fills widgets that must already exist.
    CreateComponents();
    SetTabOrder();
    CreateReverseCheck();
    ConnectHandlers();
    FormCreate();

    // Drops are taken by the window as a whole and handled in dropEvent.
    setAcceptDrops(true);
    // Dropped on an edit box, a file would become text typed into it.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setAcceptDrops(false);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &TMainForm::HelpButtonClick);

    AreaCombo->setFocus(Qt::TabFocusReason);
    // Centres the window on the primary screen's available area by moving it by the distance
    // between the two centres.
    move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
}

void TMainForm::CreateComponents()
{
    Label1 = Place(new QLabel(QString::fromLatin1(Description), this), 58, 6, 416, 46);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    // The stand-in face needs a few pixels more than the box for its third
    // line; there is room for them above the notice.
    Label1->resize(Label1->width(), std::max(Label1->height(), Label1->heightForWidth(Label1->width())));
    Label2 = Caption(this, "Geographical Area : ", 13, 83);
    AreaCombo = Place(new QComboBox(this), 160, 83, 167, 24);
    AreaCombo->setMaxVisibleItems(8);
    Label3 = Caption(this, "Central Meridian (UTM) : ", 13, 128);
    MeridianEdit = Edit(this, 179, 128, 65, "Central meridian of UTM projection zone; negative number for degrees west");
    Label4 = Caption(this, "Input File : ", 13, 173);
    InFileEdit = Edit(this, 115, 166, 315);
    InFileBrowse = Button(this, "Browse...", 442, 166, 71, 27);
    Label5 = Caption(this, "Output File : ", 13, 205);
    OutFileEdit = Edit(this, 115, 205, 315);
    OutFileBrowse = Button(this, "Browse...", 442, 205, 71, 26);
    ConvertBtn = Button(this, "&Convert", 115, 243, 71, 27);
    ExitBtn = Button(this, "E&xit", 358, 243, 72, 27);
    // Both dialogs share the boundary filter; their start folder and file name are filled in at
    // each browse.
    OpenFileDialog = {FileDialogKind::Open, BoundaryFilter, {}, {}};
    SaveFileDialog = {FileDialogKind::Save, BoundaryFilter, {}, {}};
    Label6 = Caption(this, Notice, 147, 58);
    EastEdit = Edit(this, 333, 128, 84, "Shift the projected co-ordinates east or west; negative number for shifting west");
    NorthEdit =
        Edit(this, 429, 128, 84, "Shift the projected co-ordinates north or south; negative number for shifting south");
    Label7 = Caption(this, "Adjustment (metres)", 358, 90);
    Label8 = Caption(this, "Easting", 352, 109);
    Label9 = Caption(this, "Northing", 442, 109);
    HelpButton = Button(this, "&Help", 442, 243, 71, 27);
    HelpButton->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    // In the free space of the button row, off at start: GPS latitudes and
    // longitudes go through PROJ to the grid's datum first.
    GpsCheck = Place(new QCheckBox(QStringLiteral("GPS (WGS 84) input"), this), 196, 245, 156, 23);
    GpsCheck->setObjectName(QStringLiteral("GpsCheck"));

    const QFont bold = FormFont(13, true);
    // Label1 and Label9 are not in this list, so they keep the window's own font.
    for (QWidget* widget : std::initializer_list<QWidget*>{Label2, Label3, Label4, Label5, Label6, Label7, Label8,
                                                           MeridianEdit, InFileEdit, OutFileEdit, EastEdit, NorthEdit})
        SetBoldBlack(widget, bold);
    for (QLabel* label : findChildren<QLabel*>()) {
        // Label1 keeps the width and height set above, so its wrapped text stays centred in the
        // box; every other label shrinks to fit its text.
        if (label != Label1) label->adjustSize();
    }
    // Object names let each widget be found by name with findChild.
    const std::pair<QWidget*, const char*> names[] = {
        {Label1, "Label1"},           {Label2, "Label2"},         {AreaCombo, "AreaCombo"},
        {Label3, "Label3"},           {MeridianEdit, "MeridianEdit"}, {Label4, "Label4"},
        {InFileEdit, "InFileEdit"},   {InFileBrowse, "InFileBrowse"}, {Label5, "Label5"},
        {OutFileEdit, "OutFileEdit"}, {OutFileBrowse, "OutFileBrowse"}, {ConvertBtn, "ConvertBtn"},
        {ExitBtn, "ExitBtn"},         {Label6, "Label6"},         {EastEdit, "EastEdit"},
        {NorthEdit, "NorthEdit"},     {Label7, "Label7"},         {Label8, "Label8"},
        {Label9, "Label9"},           {HelpButton, "HelpButton"},
    };
    for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));
}

// In the free corner left of Convert, so no control of the window moves;
// in the tab order just before Convert.
void TMainForm::CreateReverseCheck()
{
    ReverseCheck = Place(new QCheckBox(QStringLiteral("&Reverse"), this), 13, 246, 95, 22);
    ReverseCheck->setObjectName(QStringLiteral("ReverseCheck"));
    ReverseCheck->setToolTip(QStringLiteral(
        "Read a Grid Reference BDY file and create a latitude+longitude one, with the same area, meridian and "
        "adjustment"));
    setTabOrder(OutFileBrowse, ReverseCheck);
}

void TMainForm::SetTabOrder()
{
    // The shift boxes come after Exit, as they always have.
    QWidget* const order[] = {AreaCombo, MeridianEdit, InFileEdit, InFileBrowse, OutFileEdit, OutFileBrowse,
                              ConvertBtn, GpsCheck,    ExitBtn,    EastEdit,     NorthEdit,    HelpButton};
    // Chains each widget to the next in the list, from AreaCombo through to HelpButton.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TMainForm::ConnectHandlers()
{
    // An error escaping a handler is caught right here, so it never
    // unwinds through Qt's own frames; it ends that handler alone.
    const auto connectGuarded = [this](QPushButton* button, void (TMainForm::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] {
            try {
                (this->*handler)();
            } catch (const std::exception& error) {
                ShowErrorBox(error);
            }
        });
    };
    connectGuarded(InFileBrowse, &TMainForm::InFileBrowseClick);
    connectGuarded(OutFileBrowse, &TMainForm::OutFileBrowseClick);
    connectGuarded(ConvertBtn, &TMainForm::ConvertBtnClick);
    connectGuarded(ExitBtn, &TMainForm::ExitBtnClick);
    connectGuarded(HelpButton, &TMainForm::HelpButtonClick);
}

void TMainForm::FormCreate()
{
    StartDir = Text80(CurrentDirectory());
    MeridianEdit->setText(QStringLiteral("0"));
    // The combo lists the grid systems in GridSystems() order, so its current index is the
    // gridIndex that Convert passes on.
    for (const GridSystemParams& grid : GridSystems())
        AreaCombo->addItem(QString::fromUtf8(grid.name.data(), static_cast<qsizetype>(grid.name.size())));
    AreaCombo->setCurrentIndex(0);
    // For example, a start folder of "/home/user" gives "/home/user/" in both the input and output
    // edits.
    const QString defaultPath = QString::fromStdString(StartDir.str() + Separator);
    InFileEdit->setText(defaultPath);
    OutFileEdit->setText(defaultPath);
    EastEdit->setText(QStringLiteral("0"));
    NorthEdit->setText(QStringLiteral("0"));
}

void TMainForm::Browse(FileDialogRequest& dialog, QLineEdit* edit)
{
    // Ignored during a run, so no dialog opens over it.
    if (ConversionRun::InProgress()) return;
    dialog.initialDir = StartDir.str();
    dialog.fileName = BoundaryPattern;
    // A cancelled dialog returns no path and leaves the edit's text as it was.
    if (const auto path = fileDialogs_.Execute(dialog)) edit->setText(QString::fromStdString(*path));
}

void TMainForm::InFileBrowseClick()
{
    Browse(OpenFileDialog, InFileEdit);
}

void TMainForm::OutFileBrowseClick()
{
    Browse(SaveFileDialog, OutFileEdit);
}

void TMainForm::ConvertBtnClick()
{
    // A click during a run is ignored, so runs never overlap.
    if (ConversionRun::InProgress()) return;
    // Only raw texts are passed on here; parsing and checking them is left to the run.
    const SettingsTexts texts{
        .eastText = EastEdit->text().toStdString(),
        .northText = NorthEdit->text().toStdString(),
        .inPath = InFileEdit->text().toStdString(),
        .outPath = OutFileEdit->text().toStdString(),
        .gridIndex = AreaCombo->currentIndex(),
        .meridianText = MeridianEdit->text().toStdString(),
        .datum = GpsCheck->isChecked() ? Datum::Wgs84 : Datum::Local,
        .direction = ReverseCheck->isChecked() ? RunDirection::ToLatLong : RunDirection::ToGrid,
    };
    BoundaryCollector collector;
    FinishedHere finishedHere;
    // Every run notification goes to both the collector and the finished-box observer.
    RunObserverFanOut observers{&collector, &finishedHere};
    RunSummary summary;
    try {
        // Held only for the duration of Execute; its scope ends with the try block, also when an
        // exception leaves it.
        const RunInProgressLook look(*this);
        summary = ConversionRun(messageBoxes_, *StatusForm, &observers).Execute(texts);
    } catch (const RunAbandoned&) {
        // Returns at once after closing, so no finished box is shown.
        close();  // the user chose to stop and exit
        return;
    }
    // Any other end of a run shows no finished box here.
    if (summary.end == RunEnd::Complete || summary.end == RunEnd::Cancelled)
        ShowFinished(summary, collector.Take(FrameOf(summary.settings)));
}

// "Conversion Finished" with "Show Boundary" beside OK.
void TMainForm::ShowFinished(const RunSummary& summary, Boundary boundary)
{
    const std::string text = FinishedText(summary);
    // Only a ShowBoundary answer goes on; OK or closing the box leaves the boundary to be
    // destroyed here.
    if (messageBoxes_.MessageDlg(text, MsgKind::Information, MsgButtons::OkShowBoundary) != MsgAnswer::ShowBoundary)
        return;
    // The boundary is moved into the preview, which is parented to this window and shown without
    // blocking.
    auto* preview = new PreviewWindow(std::move(boundary), summary.settings.outPath, messageBoxes_, fileDialogs_, this);
    preview->show();
}

void TMainForm::ExitBtnClick()
{
    close();
}

void TMainForm::HelpButtonClick()
{
    ShowHelpContents(this);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // With no run in progress the window closes at once.
    if (!ConversionRun::InProgress()) {
        event->accept();
        return;
    }
    // Asked only while the run converts: a box of its own may be open
    // otherwise, and it ends as soon as that box is answered.
    event->ignore();
    // askingToStop_ stops a second close request from stacking another question on top of the
    // first. While the status form is not running, the close is ignored without asking.
    if (askingToStop_ || !StatusForm->Running()) return;
    askingToStop_ = true;
    const MsgAnswer answer = messageBoxes_.MessageDlg(StopRunQuestion, MsgKind::Confirmation, MsgButtons::YesNoDefaultNo);
    askingToStop_ = false;
    // Running is checked again because the run may have ended while the question was open.
    if (answer == MsgAnswer::Yes && StatusForm->Running()) StatusForm->Abandon();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first focus is drawn as keyboard focus is, so the user sees where
    // typing goes before touching the mouse.
    if (!event->spontaneous() && focusWidget() == AreaCombo) setAttribute(Qt::WA_KeyboardFocusChange);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag is accepted only outside a run and only when it carries a local file.
    if (!ConversionRun::InProgress() && !DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (ConversionRun::InProgress() || path.isEmpty()) return;
    InFileEdit->setText(path);
    // The output is replaced only when it names a folder alone, such as the default "/home/user/";
    // a file name already in the output edit is kept.
    if (NamesOnlyFolder(OutFileEdit->text().toStdString()))
        OutFileEdit->setText(QString::fromStdString(ProposedOutputPath(path.toStdString())));
    event->acceptProposedAction();
}

// Watches the whole application during a run, for a click into this
// window while the status window is hidden by its close box.
bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // All of these must hold: a mouse press, on a widget inside this window, during a running and
    // uncancelled run, with the status window hidden.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && StatusForm->Running() && !StatusForm->Cancelled() &&
        StatusForm->isHidden()) {
        StatusForm->show();
        StatusForm->raise();
    }
    // The event is never consumed here; it always goes on to its target.
    return QWidget::eventFilter(watched, event);
}
