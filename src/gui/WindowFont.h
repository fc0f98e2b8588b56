// The fonts of the program's windows. Their design names a bitmap face
// that does not exist here, so the desktop's default family stands in at
// the designed pixel height. Semi-condensed, because that family runs
// wider than the designed face and the captions must stay within the
// places the windows give them.
#pragma once

#include <QFont>

class QWidget;

QFont WindowFont(int pixelHeight, bool bold = false);

// The design's bold captions and boxes. Their colours are the desktop's,
// like every other text's, so they stay readable in a dark theme.
void SetBold(QWidget* widget, const QFont& bold);
