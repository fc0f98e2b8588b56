// One line of a run's progress display, as a value: what the run is
// reading, what it is writing, and how far it has got. The host words it;
// EnglishText gives the program's own words ("Reading: IN.BDY",
// "Segment 2.. 17 Grid References converted").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class ProgressStep : std::uint8_t {
    Reading,           // line 1: the input path
    Writing,           // line 2: the output path
    SegmentStarted,    // line 3: the first segment, before any is done
    SegmentConverted,  // line 3: a segment ended, with its points
};

struct ProgressLine {
    ProgressStep step = ProgressStep::Reading;
    std::string_view path;     // Reading, Writing; valid for the call
    std::int64_t segment = 0;  // the segment lines
    std::int64_t points = 0;   // SegmentConverted: the segment's points

    static ProgressLine Reading(std::string_view path) { return {ProgressStep::Reading, path, 0, 0}; }
    static ProgressLine Writing(std::string_view path) { return {ProgressStep::Writing, path, 0, 0}; }
    static ProgressLine SegmentStarted(std::int64_t segment) { return {ProgressStep::SegmentStarted, {}, segment, 0}; }
    static ProgressLine SegmentConverted(std::int64_t segment, std::int64_t points)
    {
        return {ProgressStep::SegmentConverted, {}, segment, points};
    }

    // The status window's line: 1, 2 or 3.
    std::uint8_t Number() const;
};

// The caption of the progress display while a run works.
inline constexpr std::string_view ProgressCaption = "GRIVA Status";

std::string EnglishText(const ProgressLine& line);
