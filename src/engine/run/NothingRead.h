// What a run says when it wrote no point although its input held
// something: that no point was read, and, where what it held has the shape
// of the other direction's points, which way to convert instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/run/RunSettings.h"

// What a run that wrote no point holds in its input: its shape, so that
// each front end says in its own words which way to convert instead.
enum class NothingReadShape : std::uint8_t {
    None,             // points were written, or the input held nothing
    Unknown,          // something, of no direction's shape
    OtherDirection,   // the shape of the other direction's points
};

class NothingRead {
public:
    // A token of a latitude+longitude file, or a line of a grid-reference
    // file, that gave no point.
    void Saw(std::string_view text);

    // Empty unless something was seen and no point written.
    std::string Warning(RunDirection direction, std::int64_t pointsWritten) const;
    // The same, as a value.
    NothingReadShape Shape(RunDirection direction, std::int64_t pointsWritten) const;

private:
    bool any_ = false;
    bool gridShaped_ = false;      // "410.904,385.575", "410904"
    bool latLongShaped_ = false;   // "52.5+1.7"
};
