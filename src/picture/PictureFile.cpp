#include "picture/PictureFile.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "picture/BoundaryPainter.h"
#include "picture/PictureView.h"

namespace {

bool EndsWithNoCase(const std::string& text, const char* end)
{
    return QString::fromStdString(text).endsWith(QLatin1String(end), Qt::CaseInsensitive);
}

void Paint(QPaintDevice& device, const Boundary& boundary, QSize size)
{
    QPainter painter(&device);
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    PaintBoundary(painter, boundary, picture, PictureView::Fit(boundary, picture));
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(const std::string& path)
{
    if (EndsWithNoCase(path, ".svg")) return PictureFormat::Svg;
    if (EndsWithNoCase(path, ".png")) return PictureFormat::Png;
    return std::nullopt;
}

std::string SavePicture(const Boundary& boundary, const std::string& path, QSize size)
{
    const auto format = PictureFormatOf(path);
    if (!format) return "the picture's name must end in .svg or .png";

    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    if (*format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QString::fromStdString(BoundaryTitle(boundary)));
        svg.setDescription(QStringLiteral("Boundary drawn by GRIVA, in grid metres"));
        Paint(svg, boundary, size);
    } else {
        QImage image(size, QImage::Format_RGB32);
        Paint(image, boundary, size);
        if (!image.save(&file, "PNG")) return "the PNG image could not be written";
    }
    if (!file.commit()) return file.errorString().toStdString();
    return {};
}
