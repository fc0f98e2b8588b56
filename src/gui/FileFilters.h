// The file types the file dialogs offer, in Qt's form: "Description
// (*.EXT)" entries separated by ";;"; the first is chosen at first; the
// patterns match in any case. Every entry but "All files" is a kind of
// file of the engine's format table (FileFormats.h), so that a new format
// joins its dialogs there and nowhere else.
#pragma once

#include <QCoreApplication>
#include <string>

#include "engine/io/FileFormats.h"

// The descriptions of the format table's kinds, for the translators.
inline constexpr const char* FileKindDescriptions[] = {
    QT_TRANSLATE_NOOP("FileFilters", "KRYN Boundary"),
    QT_TRANSLATE_NOOP("FileFilters", "Picture"),
    QT_TRANSLATE_NOOP("FileFilters", "GIS file"),
    QT_TRANSLATE_NOOP("FileFilters", "GPS or GIS file"),
};

// A kind's entry in the user's language; the patterns stay as they are.
inline std::string WordedFilter(const FileKind& kind)
{
    const std::string description(kind.dialogDescription);
    return QCoreApplication::translate("FileFilters", description.c_str()).toStdString() + " (" +
           DialogPatterns(kind) + ")";
}

inline std::string AllFilesFilter()
{
    return QCoreApplication::translate("FileFilters", "All files (*)").toStdString();
}

inline std::string InputFilters()
{
    return WordedFilter(KrynBoundaryFiles) + ";;" + WordedFilter(GisInputFiles) + ";;" + AllFilesFilter();
}

inline std::string OutputFilters()
{
    return WordedFilter(KrynBoundaryFiles) + ";;" + AllFilesFilter();
}

// The preview window's Save Picture... and Export...
inline std::string PictureFilter()
{
    return WordedFilter(PictureFiles);
}

inline std::string ExportFilter()
{
    return WordedFilter(ExportFiles);
}
