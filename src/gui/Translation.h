// The program's texts in the user's language: a translation for the
// locale is loaded when one is installed (beside the program in
// "translations", or in the installed data folder), together with Qt's
// own for its standard buttons and dialogs. Without one, English stays.
#pragma once

class QCoreApplication;

void InstallTranslation(QCoreApplication& application);
