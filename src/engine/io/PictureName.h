// The picture formats, known by their names alone so that a run can test
// a picture's name without loading Qt to ask.
#pragma once

#include <optional>
#include <string>

enum class PictureFormat { Svg, Png };

// The format of ".svg" or ".png" in any case; nothing for any other name.
inline std::optional<PictureFormat> PictureFormatOf(const std::string& path)
{
    const auto endsWith = [&path](const char* end) {
        const std::string extension(end);
        if (path.size() < extension.size()) return false;
        for (std::size_t i = 0; i < extension.size(); ++i) {
            char c = path[path.size() - extension.size() + i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != extension[i]) return false;
        }
        return true;
    };
    if (endsWith(".svg")) return PictureFormat::Svg;
    if (endsWith(".png")) return PictureFormat::Png;
    return std::nullopt;
}
