/*
 * Writes a boundary's picture through an OutputDevice into an OutputFileSet. SVG is written by
 * QSvgGenerator painting straight to the device; PNG by painting a QImage and saving it there.
 * Device failures are kept and raised by Rethrow after Qt returns, so Commit is reached only when
 * none was raised. SavePicture wraps WritePicture, returning an InOutError as text and letting
 * Interrupted through.
 */
#include "picture/PictureFile.h"

#include <QImage>
#include <QPainter>
#include <cerrno>
#include <QSvgGenerator>

#include "engine/io/InOutError.h"
#include "engine/io/OutputFileSet.h"
#include "engine/io/StopSignals.h"
#include "picture/BoundaryPainter.h"
#include "picture/OutputDevice.h"
#include "picture/PictureView.h"

namespace {

void Paint(QPaintDevice& device, const Boundary& boundary, QSize size)
{
    QPainter painter(&device);
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    // A stop asked for by a signal ends the drawing between segments.
    PaintBoundary(painter, boundary, picture, PictureView::Fit(boundary, picture),
                  [] { StopSignals::ThrowIfStopped(true); });
}

}  // namespace

std::string SavePicture(const Boundary& boundary, const std::string& path, QSize size)
{
    const auto format = FormatOf(path, PictureFiles);
    if (!format) return "the picture's name must end in " + ExtensionList(PictureFiles);
    try {
        WritePicture(boundary, path, *format, size);
    } catch (const Interrupted&) {
        throw;
    } catch (const InOutError& error) {
        return error.reason().empty() ? error.what() : std::string(error.what()) + " (" + error.reason() + ")";
    }
    return {};
}

void WritePicture(const Boundary& boundary, const std::string& path, FileFormat format, QSize size)
{
    OutputFileSet files;
    OutputDevice device(files.Add(path));
    if (format == FileFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QString::fromStdString(BoundaryTitle(boundary)));
        svg.setDescription(QStringLiteral("Boundary drawn by GRIVA, in grid metres"));
        Paint(svg, boundary, size);  // the painter's end writes the last of it
    } else {
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) throw InOutError(InvalidFilenameCode, path, "no memory for the picture");
        Paint(image, boundary, size);
        const bool saved = image.save(&device, "PNG");
        // The device's own error is raised first, so it is reported rather than the general EIO
        // below.
        device.Rethrow();
        if (!saved) throw InOutError(SystemCodeBase + EIO, path, "the PNG image could not be written");
    }
    // For SVG the last bytes are written when Paint's painter ends, so a failure there shows up
    // only here.
    device.Rethrow();
    files.Commit();
}
