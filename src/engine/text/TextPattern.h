// A text made from a pattern: "{name}" stands for a value the caller
// gives by name. Only the pattern is read for names, so a value may hold
// braces of its own; a "{" that is never closed stands as it is.
#pragma once

#include <string>
#include <string_view>

template <typename ValueOf>
std::string FillPattern(std::string_view pattern, ValueOf valueOf)
{
    std::string text;
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            text += pattern;
            break;
        }
        text += pattern.substr(0, open);
        text += valueOf(pattern.substr(open + 1, close - open - 1));
        pattern.remove_prefix(close + 1);
    }
    return text;
}
