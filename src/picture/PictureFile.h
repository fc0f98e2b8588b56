// A boundary's picture saved as a file, SVG or PNG by the name's
// extension, the whole boundary fitted in. The file appears whole or not
// at all: it is written beside its place and moved there only once every
// byte is on disk (OutputFileSet).
#pragma once

#include <QSize>
#include <optional>
#include <string>

#include "engine/boundary/Boundary.h"
#include "engine/io/FileFormats.h"

inline constexpr QSize DefaultPictureSize{1200, 900};

// An empty text when saved, else why it was not: the file and the
// system's reason. A stop asked for by a signal raises Interrupted.
std::string SavePicture(const Boundary& boundary, const std::string& path, QSize size = DefaultPictureSize);

// The same, raising InOutError, in one of PictureFiles' formats. An
// existing file is replaced keeping its mode, owner and links; a pipe or
// device is written in place.
void WritePicture(const Boundary& boundary, const std::string& path, FileFormat format,
                  QSize size = DefaultPictureSize);
