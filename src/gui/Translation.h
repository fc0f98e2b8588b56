// The program's texts in the user's language: English's plural forms,
// always; a translation for the locale when one is installed (beside
// the program in "translations", in the installed data folder, or inside
// the program); and Qt's own for its standard buttons and dialogs.
// Without one, English stays.
#pragma once

class QCoreApplication;

void InstallTranslation(QCoreApplication& application);
