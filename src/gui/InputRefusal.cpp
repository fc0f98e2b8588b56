/*
 * Gives the refusal message for an input path that exists but is not a regular file, with the path
 * in the translatable text.
 */
#include "gui/InputRefusal.h"

#include <QCoreApplication>

#include "engine/io/FileSystem.h"

QString InputRefusal(const QString& inPath)
{
    const std::string path = inPath.toStdString();
    // A missing path or a regular file gives an empty text; any other existing path gets the
    // message.
    if (!FileExists(path) || IsRegularFile(path)) return {};
    return QCoreApplication::translate("InputRefusal",
                                       "%1 is not a file but a pipe, socket or device, which the window cannot "
                                       "read without waiting on it.\nSave what it gives to a file and convert "
                                       "that, or give it to griva-convert, which reads pipes.")
        .arg(inPath);
}
