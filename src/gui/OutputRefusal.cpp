/*
 * Tests the Output File path in a fixed order and returns the first refusal's message, or an empty
 * text. The order is: an empty or blank path, a path naming only a folder, the input file itself,
 * an existing read-only file, and then, for a file not yet there, a missing or unwritable folder.
 */
#include "gui/OutputRefusal.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/io/OutputProposal.h"

namespace {

// An example name for the message about a folder: the proposal for the
// input, else the plain one.
QString ExampleName(const QString& inPath, bool reverse)
{
    // An input path with no file name, such as an empty one, gives the example base NAME.
    const QString name = QFileInfo(inPath).fileName();
    const std::string base = name.isEmpty() ? std::string("NAME") : name.toStdString();
    return QString::fromStdString(
        ProposedOutputPath(base, reverse ? ProposalDirection::ToLatLong : ProposalDirection::ToGrid));
}

}  // namespace

QString OutputRefusal(const QString& inPath, const QString& outPath, bool reverse)
{
    if (outPath.trimmed().isEmpty())
        return QCoreApplication::translate("OutputRefusal", "Output File is empty.\nType the name of the file to write, or choose it with the Browse... "
                  "button beside Output File.");
    if (NamesOnlyFolder(outPath.toStdString()))
        return QCoreApplication::translate("OutputRefusal", "Output File names a folder, not a file: %1\nAdd the name of the file to write, such as %2, or "
                  "choose it with the Browse... button beside Output File.")
            .arg(outPath, ExampleName(inPath, reverse));
    const QFileInfo out(outPath);
    const QFileInfo in(inPath);
    // canonicalFilePath is empty for a path that does not exist, so both files must exist before
    // they are compared. The comparison also catches the same file reached through another
    // spelling or a link.
    if (out.exists() && in.exists() && out.canonicalFilePath() == in.canonicalFilePath())
        return QCoreApplication::translate("OutputRefusal", "Output File is the Input File: %1\nChoose another name for the output: the input cannot be "
                  "written over while it is read.")
            .arg(outPath);
    if (out.exists() && !out.isWritable())
        return QCoreApplication::translate("OutputRefusal", "The output file cannot be written: %1\nIt is read-only. Choose another name, or make the file "
                  "writable.")
            .arg(outPath);
    const QFileInfo folder(out.absolutePath());
    // The folder tests apply only to a new file; an existing one was already judged by its own
    // writability above.
    if (!out.exists() && !folder.isDir())
        return QCoreApplication::translate("OutputRefusal", "The output's folder does not exist: %1\nChoose an existing folder, or create this one first.")
            .arg(folder.filePath());
    if (!out.exists() && !folder.isWritable())
        return QCoreApplication::translate("OutputRefusal", "The output's folder cannot be written to: %1\nChoose a folder of your own for the output.")
            .arg(folder.filePath());
    return {};
}
