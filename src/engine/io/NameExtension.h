// A file name's extension, for the checks that know a format by its name.
#pragma once

#include <string>
#include <string_view>

// The path's extension with its dot, "A".."Z" made small letters: the text
// from the last "." of its last part. Empty when that part has no dot.
inline std::string LowerExtension(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return {};
    std::string extension(path.substr(dot));
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}
