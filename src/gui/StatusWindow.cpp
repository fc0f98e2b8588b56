#include "gui/StatusWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "engine/text/Text80.h"
#include "engine/text/TextRoutines.h"
#include "gui/MessageWords.h"
#include "gui/WindowFont.h"
#include "gui/WindowPlacement.h"

namespace {

// The window was laid out at 120 pixels per inch; Qt's logical pixels are
// 96 per inch, four fifths of the designed values.
constexpr int At96Dpi(int designed)
{
    return (designed * 4 + 2) / 5;
}

constexpr int FontHeight = At96Dpi(17);

// A handler that keeps posting events would hold the run here forever.
constexpr int PumpLimitMs = 500;

QLabel* MakeLine(QWidget* parent, const char* name, int top)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->move(At96Dpi(16), At96Dpi(top));
    label->resize(0, At96Dpi(20));
    return label;
}

// The run's lines that name a file with its folders: "Reading: PATH" and
// "Writing: PATH". Such a line is kept whole and shown with its folders
// elided in the middle, so the file's name stays in sight; the tooltip
// has it all.
bool IsPathLine(const ProgressLine& line)
{
    return (line.step == ProgressStep::Reading || line.step == ProgressStep::Writing) &&
           line.path.find('/') != std::string_view::npos;
}

// The path within `room` pixels, its folders elided in the middle; the
// file name stays whole, even where it alone is wider than the room.
QString FoldersElided(const QString& path, const QFontMetrics& metrics, int room)
{
    if (metrics.horizontalAdvance(path) <= room) return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash);
    const QString folders = metrics.elidedText(path.left(slash), Qt::ElideMiddle,
                                               std::max(room - metrics.horizontalAdvance(name), 0));
    return (folders.isEmpty() ? QString(QChar(0x2026)) : folders) + name;
}

// The first 80 bytes, without a character cut in two.
QString Cut80(std::string_view text)
{
    const std::string_view kept = Utf8Prefix(text, Text80::Capacity);
    return QString::fromUtf8(kept.data(), static_cast<qsizetype>(kept.size()));
}

}  // namespace

StatusWindow::StatusWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint)
{
    setWindowTitle(tr("Status"));
    setFixedSize(At96Dpi(427), At96Dpi(156));
    setFont(WindowFont(FontHeight));
    // Closing this window never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    lineLabels_ = {MakeLine(this, "Label1", 16), MakeLine(this, "Label2", 48), MakeLine(this, "Label3", 80)};
    SetBold(lineLabels_[0], WindowFont(FontHeight, true));

    cancelButton_ =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    cancelButton_->setGeometry(At96Dpi(312), At96Dpi(112), At96Dpi(97), At96Dpi(33));
    connect(cancelButton_, &QPushButton::clicked, this, &StatusWindow::OnCancelClicked);

    latePaint_.setSingleShot(true);
    connect(&latePaint_, &QTimer::timeout, this, &StatusWindow::PaintLines);
    sincePaint_.start();
    KeepOnScreenWhenShown(*this);
}

void StatusWindow::BeginProgress(std::string_view caption)
{
    cancelled_ = false;
    abandoned_ = false;
    discarded_ = false;
    running_ = true;
    setWindowTitle(Cut80(caption));
    for (std::string& line : lines_) line.clear();
    for (QString& path : paths_) path.clear();
    for (QLabel* label : lineLabels_) label->clear();
    latePaint_.stop();
    linesPainted_ = true;
    // Centred the first time only; later it comes back where the user left it.
    if (!testAttribute(Qt::WA_Moved)) {
        const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
        move(where->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void StatusWindow::BeginProgress()
{
    BeginProgress(RunCaption().toStdString());
}

void StatusWindow::ShowProgress(const ProgressLine& line)
{
    SetLine(line.Number(), WordsOf(line).toStdString(), IsPathLine(line) ? &line : nullptr);
}

void StatusWindow::ShowProgress(std::uint8_t line, std::string_view text)
{
    SetLine(line, text, nullptr);
}

void StatusWindow::SetLine(std::uint8_t line, std::string_view text, const ProgressLine* path)
{
    if (line >= 1 && line <= lines_.size()) {
        const QLabel* label = lineLabels_[line - 1u];
        std::string& held = lines_[line - 1u];
        const std::string_view kept = path ? text : Utf8Prefix(text, Text80::Capacity);
        paths_[line - 1u] = path ? QString::fromUtf8(path->path.data(), static_cast<qsizetype>(path->path.size()))
                                 : QString();
        if (path) pathSteps_[line - 1u] = path->step;
        if (held != kept) {
            held.assign(kept);
            linesPainted_ = false;
            const qint64 since = sincePaint_.elapsed();
            if (label->text().isEmpty() || since >= RepaintEveryMs)
                PaintLines();
            else if (!latePaint_.isActive())
                latePaint_.start(static_cast<int>(RepaintEveryMs - since));
        }
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, PumpLimitMs);
    // Thrown here, after the pump, never from inside one of Qt's handlers.
    if (abandoned_) throw RunAbandoned();
    if (discarded_) throw RunDiscarded();
}

void StatusWindow::PaintLines()
{
    latePaint_.stop();
    if (linesPainted_) return;
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        QLabel* label = lineLabels_[line];
        const QString text = QString::fromStdString(lines_[line]);
        if (!paths_[line].isEmpty()) {
            const int room = width() - label->x() - At96Dpi(16);
            const QFontMetrics metrics(label->font());
            const int around = metrics.horizontalAdvance(PathLineWords(pathSteps_[line], QString()));
            label->setText(PathLineWords(pathSteps_[line], FoldersElided(paths_[line], metrics, room - around)));
            label->setToolTip(label->text() == text ? QString() : text);
        } else {
            label->setText(text);
            label->setToolTip({});
        }
        label->adjustSize();  // no wrap: the window's edge cuts a long line
    }
    repaint();
    sincePaint_.start();
    linesPainted_ = true;
}

void StatusWindow::HideProgress()
{
    running_ = false;
    PaintLines();
    hide();
}

void StatusWindow::OnCancelClicked()
{
    if (cancelled_ || discarded_) return;
    hide();
    // The run waits in this window's pump while the question is open.
    if (running_ && partQuestion_ && !partQuestion_())
        discarded_ = true;
    else
        cancelled_ = true;
}

void StatusWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every showing brings back a Cancel button hidden in any way.
    cancelButton_->setVisible(true);
}

void StatusWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OnCancelClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}
