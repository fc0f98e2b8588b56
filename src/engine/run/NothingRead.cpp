/*
 * Gathers, from each token or line that gave no point, whether anything was seen and whether it
 * had the shape of grid references or of latitude+longitude points. The flags only turn on, and a
 * set flag's test is not run again for later text. At the run's end, Shape picks the flag of the
 * direction the run did not take, and Warning words it for the run's direction.
 */
#include "engine/run/NothingRead.h"

#include <algorithm>
#include <cctype>

namespace {

bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// One number of a grid-reference file: kilometres with three decimals
// ("410.904") or whole metres ("410904"); a latitude has neither shape.
bool GridNumber(std::string_view part)
{
    // With no dot, find gives npos, and substr keeps the whole text.
    const std::size_t dot = part.find('.');
    const std::string_view whole = part.substr(0, dot);
    if (whole.empty()) return false;
    for (const char c : whole)
        if (!Digit(c)) return false;
    // Whole metres need four digits or more: "410904" passes, "52" fails.
    if (dot == std::string_view::npos) return whole.size() >= 4;
    const std::string_view fraction = part.substr(dot + 1);
    // "410.904" passes; "52.5" fails on its single decimal.
    if (fraction.size() != 3) return false;
    for (const char c : fraction)
        if (!Digit(c)) return false;
    return true;
}

// Every number, between commas and blanks, of a grid-reference file's shape.
bool GridShaped(std::string_view text)
{
    bool any = false;
    std::size_t start = 0;
    // The <= lets a last token reach the text's end: with no separator left, end becomes the size
    // and start goes one past it, which ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(", \t", start), text.size());
        // Separators in a row give empty spans, which are skipped.
        if (end > start) {
            if (!GridNumber(text.substr(start, end - start))) return false;
            any = true;
        }
        start = end + 1;
    }
    return any;
}

// A "+" after a digit or a hemisphere letter, before a digit or a sign.
bool LatLongShaped(std::string_view text)
{
    // "52.5+1.7" and "52N+1W" pass at their '+'; a '+' at either end of the text is never judged.
    for (std::size_t at = text.find('+'); at != std::string_view::npos; at = text.find('+', at + 1))
        if (at > 0 && at + 1 < text.size() && (Digit(text[at - 1]) || std::string_view("NSns").find(text[at - 1]) != std::string_view::npos) &&
            (Digit(text[at + 1]) || text[at + 1] == '-'))
            return true;
    return false;
}

}  // namespace

void NothingRead::Saw(std::string_view text)
{
    if (text.empty()) return;  // what is left of a token after a comment
    any_ = true;
    gridShaped_ = gridShaped_ || GridShaped(text);
    latLongShaped_ = latLongShaped_ || LatLongShaped(text);
}

std::string NothingRead::Warning(RunDirection direction, std::int64_t pointsWritten) const
{
    const NothingReadShape shape = Shape(direction, pointsWritten);
    if (shape == NothingReadShape::None) return {};
    const bool other = shape == NothingReadShape::OtherDirection;
    if (direction == RunDirection::ToGrid)
        return std::string("No point was read: the input holds no latitude+longitude point") +
               (other ? "; it looks like a grid-reference file: to convert it to latitude and longitude, "
                        "use --reverse (the Reverse box)"
                      : "");
    return std::string("No point was read: the input holds no grid reference") +
           (other ? "; it looks like a latitude+longitude file: to convert it to grid references, "
                    "leave out --reverse (untick the Reverse box)"
                  : "");
}

NothingReadShape NothingRead::Shape(RunDirection direction, std::int64_t pointsWritten) const
{
    if (!any_ || pointsWritten > 0) return NothingReadShape::None;
    // Going to the grid, the other direction's input is grid references; coming back, it is
    // latitude+longitude points.
    const bool other = direction == RunDirection::ToGrid ? gridShaped_ : latLongShaped_;
    return other ? NothingReadShape::OtherDirection : NothingReadShape::Unknown;
}
