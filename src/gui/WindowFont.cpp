#include "gui/WindowFont.h"

#include <QApplication>
#include <QWidget>

QFont WindowFont(int pixelHeight, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    // Takes a condensed face where one is installed, else stretches the glyphs.
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void SetBold(QWidget* widget, const QFont& bold)
{
    widget->setFont(bold);
}
