// Renders the icon's sizes for launchers and software centres from
// src/gui/resources/icons/griva.svg, with Qt's own SVG renderer:
//   c++ -std=c++20 -fPIC render-icons.cpp $(pkg-config --cflags --libs Qt6Svg Qt6Gui) -o render-icons
//   QT_QPA_PLATFORM=offscreen ./render-icons ../src/gui/resources/icons
// The 32 px, 16-colour image the windows use is drawn by hand and stays.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer picture(folder + QStringLiteral("/griva.svg"));
    if (!picture.isValid()) return 1;
    for (const int size : {16, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        picture.render(&painter);
        painter.end();
        if (!image.save(folder + QStringLiteral("/griva-%1.png").arg(size))) return 1;
    }
    return 0;
}
