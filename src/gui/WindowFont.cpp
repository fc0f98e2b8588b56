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

void SetBoldBlack(QWidget* widget, const QFont& bold)
{
    widget->setFont(bold);
    QPalette black = widget->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Text, Qt::black);
    widget->setPalette(black);
}
