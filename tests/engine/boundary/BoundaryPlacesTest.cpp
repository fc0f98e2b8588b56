// Which written points an export holds: every one but those whose halves
// gave no place, and what it says of those it leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/boundary/BoundaryPlaces.h"

TEST(BoundaryPlaces, NoPlaceIsAnUnreadableOrDigitlessHalfWrittenAsAPoint)
{
    Boundary boundary;
    boundary.segments = {
        {1, {{1, 1}, {2, 2}, {3, 3}}, true},
        {2, {{4, 4}, {5, 5}}, true},  // one place left: no line
        {3, {{6, 6}}, true},          // one point: no line
        {4, {{7, 7}}, false},         // no place at all: told as such, not as a one-point segment
    };
    boundary.marks = {
        {ReportKind::UnreadableAngle, 0, 1, true, 2, "1.2.3+0"},
        {ReportKind::OutsideArea, 0, 2, true, 3, "49+-2"},     // a place all the same
        {ReportKind::DigitlessAngle, 1, 0, true, 4, "N+1"},
        {ReportKind::LostPoint, 1, 1, false, 5, "1111"},       // never written: shown here, no point of its own
        {ReportKind::UnreadableAngle, 3, 0, true, 7, "+"},
    };
    const BoundaryPlaces places(boundary);
    EXPECT_TRUE(places.IsPlace(0, 0));
    EXPECT_FALSE(places.IsPlace(0, 1));
    EXPECT_TRUE(places.IsPlace(0, 2));
    EXPECT_FALSE(places.IsPlace(1, 0));
    EXPECT_TRUE(places.IsPlace(1, 1));
    EXPECT_EQ((std::vector<bool>{places.IsLine(0), places.IsLine(1), places.IsLine(2), places.IsLine(3)}),
              (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(places.OnePointNote(),
              "segments 2 and 3 have a single point, which no GIS line can hold: left out of the export");
    EXPECT_EQ(places.NoPlaceNotes(),
              (std::vector<std::string>{
                  "2 points whose latitude or longitude could not be read left out of the export (not a place)",
                  "1 point with a latitude or longitude without a digit left out of the export (not a place)"}));
    EXPECT_EQ(BoundaryPlaces(Boundary{}).OnePointNote(), "");
    EXPECT_TRUE(BoundaryPlaces(Boundary{}).NoPlaceNotes().empty());
}
