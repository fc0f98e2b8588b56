// Where the program's windows and boxes go on the screen.
//
// A window's whole frame stays within the available area of the screen
// it lands on: when it is shown (a place remembered at another scale or
// on a screen since removed) and when it moves to another screen or its
// screen's area changes. Where the frame is larger than the area, its
// top-left corner stays in, so the title bar can still be grabbed.
// Boxes and dialogs open over the window they belong to: the active
// window, else the main window, never centred on an empty screen.
#pragma once

class QWidget;

// The window a box or dialog opens over: the active window, else the
// program's visible main window; null before any is shown.
QWidget* DialogOwner();

// Moves `window` so its frame is within its screen's available area,
// shrinking it first where it can be resized.
void KeepOnScreen(QWidget& window);

// KeepOnScreen at every showing of `window` and whenever its screen
// changes or that screen's available area does.
void KeepOnScreenWhenShown(QWidget& window);
