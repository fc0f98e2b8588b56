#include "platform/qt/FormFont.h"

#include <QApplication>

QFont FormFont(int pixelHeight, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    // Takes a condensed face where one is installed, else stretches the glyphs.
    font.setStretch(QFont::SemiCondensed);
    return font;
}
