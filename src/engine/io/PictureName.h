// The picture formats, known by their names alone so that a run can test
// a picture's name without loading Qt to ask.
#pragma once

#include <optional>
#include <string>

#include "engine/io/NameExtension.h"

enum class PictureFormat { Svg, Png };

// The format of ".svg" or ".png" in any case; nothing for any other name.
inline std::optional<PictureFormat> PictureFormatOf(const std::string& path)
{
    const std::string extension = LowerExtension(path);
    if (extension == ".svg") return PictureFormat::Svg;
    if (extension == ".png") return PictureFormat::Png;
    return std::nullopt;
}
