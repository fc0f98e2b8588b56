// One table of points for every door a point comes in by: a KRYN file
// run, a GIS layer, --point, --points, the desktop run and the exports.
// Each door's test runs the cases it can carry and checks the same
// numbers, warnings and --strict exit statuses, so a rule judged one way
// at one door and another way at the next shows here.
//
// Warnings are told apart by a phrase the line a terminal prints and the
// paragraph the finished box shows have in common.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace every_door {

enum class Warning { Unreadable, Digitless, Outside, Ballpark, NotZoneMeridian };

inline const char* PhraseOf(Warning warning)
{
    switch (warning) {
    case Warning::Unreadable: return "converted as 361 degrees";
    case Warning::Digitless: return "converted as 0 degrees";
    case Warning::Outside: return "outside the area where the grid is meant to be used";
    case Warning::Ballpark: return "converted by a ballpark one";
    case Warning::NotZoneMeridian: return "Central Meridian is not a UTM Zone Central Meridian";
    }
    return "";
}

inline constexpr Warning AllWarnings[] = {Warning::Unreadable, Warning::Digitless, Warning::Outside,
                                          Warning::Ballpark, Warning::NotZoneMeridian};

struct Case {
    const char* name;
    const char* grid;   // as --grid takes it
    int gridIndex;      // the same grid's place in the desktop program's list
    const char* meridian;
    bool wgs84;         // the point is on WGS 84 (--datum wgs84, the GPS box); else on the grid's datum
    const char* latitude;
    const char* longitude;
    int pointsInSegment;  // how often the point stands in its one segment: 1 makes a one-point segment
    // Whole metres of the point's line in the converted file ("EASTING NORTHING").
    const char* metres;
    // A point is no place when a half of it gave none: the point modes
    // refuse it, the exports leave it out.
    bool place;
    std::vector<Warning> warnings;  // whatever the door, the meridian's included
    // What every export of the converted boundary says it left out.
    std::vector<std::string> exportNotes;
    // A GIS layer can hold the point: plain degrees on WGS 84, which a
    // GeoJSON file's points are.
    bool inGisLayer;
};

inline const std::vector<Case>& Cases()
{
    // The worked example's point (651409 313177) and the true origin of
    // the British grid (400000 -100000), as the design gives them; 1.2.3
    // is converted as 361 degrees (400000 34572012); the others are the
    // converter's own figures, which every door must repeat.
    static const std::vector<Case> cases = {
        {"worked point", "britain", 0, "0", false, "52:39:27.2531N", "1:43:4.5177E", 2, "651409 313177", true, {}, {},
         false},
        {"unreadable half", "britain", 0, "0", false, "1.2.3", "-2", 2, "400000 34572012", false,
         {Warning::Unreadable},
         {"2 points whose latitude or longitude could not be read left out of the export (not a place)"}, false},
        {"digitless half", "britain", 0, "0", false, "N", "-2", 2, "400000 -5527063", false, {Warning::Digitless},
         {"2 points with a latitude or longitude without a digit left out of the export (not a place)"}, false},
        {"outside the area", "britain", 0, "0", false, "49", "-2", 2, "400000 -100000", true, {Warning::Outside}, {},
         false},
        {"GPS point", "britain", 0, "0", true, "52.5", "-1.5", 2, "434038 289237", true, {}, {}, true},
        {"ballpark datum", "britain", 0, "0", true, "40", "0", 2, "570709 -1097700", true,
         {Warning::Outside, Warning::Ballpark}, {}, true},
        {"wrong meridian", "utm-wgs84", 3, "4", true, "45", "2", 2, "342369 4984896", true,
         {Warning::NotZoneMeridian}, {}, true},
        {"one-point segment", "britain", 0, "0", false, "52:39:27.2531N", "1:43:4.5177E", 1, "651409 313177", true,
         {}, {"segment 1 has a single point, which no GIS line can hold: left out of the export"}, false},
    };
    return cases;
}

// The case's boundary file: its point as often as the case says, one segment.
inline std::string KrynFile(const Case& c)
{
    std::string text;
    for (int i = 0; i < c.pointsInSegment; ++i) text += std::string(c.latitude) + "+" + c.longitude + "\r\n";
    return text + "-1\r\n";
}

// The line a converted file holds for "EASTING NORTHING": "651.409,313.177".
inline std::string GridLine(const std::string& metres)
{
    const auto kilometres = [](long long value) {
        const long long magnitude = value < 0 ? -value : value;
        std::string rest = std::to_string(magnitude % 1000);
        return (value < 0 ? "-" : "") + std::to_string(magnitude / 1000) + "." + std::string(3 - rest.size(), '0') +
               rest;
    };
    const std::size_t blank = metres.find(' ');
    return kilometres(std::stoll(metres.substr(0, blank))) + "," + kilometres(std::stoll(metres.substr(blank + 1)));
}

// The warnings whose phrases the text holds.
inline std::vector<Warning> WarningsIn(const std::string& text)
{
    std::vector<Warning> found;
    for (const Warning warning : AllWarnings)
        if (text.find(PhraseOf(warning)) != std::string::npos) found.push_back(warning);
    return found;
}

// The case's warnings in the order WarningsIn finds them.
inline std::vector<Warning> Sorted(std::vector<Warning> warnings)
{
    std::vector<Warning> sorted;
    for (const Warning warning : AllWarnings)
        for (const Warning each : warnings)
            if (each == warning) sorted.push_back(warning);
    return sorted;
}

}  // namespace every_door
