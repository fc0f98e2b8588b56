/*
 * Decides once, when built, which written points an export leaves out and how many places each
 * segment keeps, then words the notes an export shows. The constructor fills noPlace_, counts_ and
 * places_; every other method only reads them. It keeps a reference to the boundary, which must
 * outlive it.
 */
#include "engine/boundary/BoundaryPlaces.h"

#include <algorithm>

#include "engine/run/PointJudgement.h"

BoundaryPlaces::BoundaryPlaces(const Boundary& boundary) : boundary_(boundary)
{
    for (const BoundaryMark& mark : boundary.marks) {
        // Skips marks of unwritten points, marks of kinds that still give a place, and a second
        // mark on a point already in the set, so each point is counted and subtracted once.
        if (!mark.written || !IsNoPlace(mark.kind) || !noPlace_.insert({mark.segment, mark.index}).second) continue;
        const auto kind =
            std::find_if(counts_.begin(), counts_.end(), [&](const auto& count) { return count.first == mark.kind; });
        if (kind == counts_.end())
            counts_.emplace_back(mark.kind, 1);
        else
            ++kind->second;
    }
    // In the order of the report kinds, as a run's end lists them.
    std::sort(counts_.begin(), counts_.end());
    for (std::size_t i = 0; i < boundary.segments.size(); ++i) {
        std::size_t places = boundary.segments[i].points.size();
        // The set orders by segment and then index, so lower_bound({i, 0}) lands on segment i's
        // first entry. For example, 5 points with 2 of them no place leaves 3.
        for (auto at = noPlace_.lower_bound({i, 0}); at != noPlace_.end() && at->first == i; ++at) --places;
        places_.push_back(places);
    }
}

std::string BoundaryPlaces::OnePointNote() const
{
    std::vector<std::int64_t> numbers;
    // Segments with zero places are not listed here, and neither are those with two or more.
    for (std::size_t i = 0; i < places_.size(); ++i)
        if (places_[i] == 1) numbers.push_back(boundary_.segments[i].number);
    if (numbers.empty()) return {};
    std::string list;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        list += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[i]);
    return (numbers.size() == 1 ? "segment " + list + " has" : "segments " + list + " have") +
           " a single point, which no GIS line can hold: left out of the export";
}

std::vector<std::string> BoundaryPlaces::NoPlaceNotes() const
{
    std::vector<std::string> notes;
    for (const auto& [kind, count] : counts_)
        notes.push_back(DescribeCount(kind, count) + " left out of the export (not a place)");
    return notes;
}
