// The shipped grids as DatumShift uses them: the operation each datum
// takes through them, named as a user looks it up, and what is said when
// a grid is missing. Expected values from cs2cs given the same grids
// (PROJ_DATA=data/proj-grids:/usr/share/proj).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/datum/DatumShift.h"
#include "engine/grid/GridSystems.h"

namespace {

const std::vector<std::string> Shipped = {GRIVA_SHIPPED_GRIDS};

std::string DescriptionAfter(GridSystem grid, Datum datum, const std::vector<std::string>& folders, LatLon& point)
{
    DatumShift shift(*FindGridSystem(grid), datum, folders);
    shift.ToGridDatum({&point, 1});
    return shift.Description();
}

TEST(ShippedGrids, EachDatumTakesTheOfficialOperationNamedByItsCode)
{
    const struct {
        GridSystem grid;
        Datum datum;
        LatLon point;
        LatLon expected;  // cs2cs -f %.10f with the shipped grids
        std::string description;
    } cases[] = {
        {1, Datum::Etrs89, {52.65757, 1.71791}, {52.6571340748, 1.7197565161},
         "ETRS89 to OSGB36 by \"Inverse of OSGB36 to ETRS89 (2)\" (EPSG:7709), accuracy 0.03 m"},
        {1, Datum::Wgs84, {52.65757, 1.71791}, {52.6571340748, 1.7197565161},
         "WGS 84 to OSGB36 by \"Inverse of OSGB36 to WGS 84 (9)\" (EPSG:7710), accuracy 1 m"},
        {8, Datum::Etrs89, {60.17, 24.94}, {60.1698293695, 24.9431536578},
         "ETRS89 to KKJ by \"Inverse of KKJ to ETRS89 (using PROJ:YKJ_TO_ETRS35FIN)\" (PROJ:KKJ_TO_ETRS89), "
         "accuracy 0.1 m"},
    };
    for (const auto& c : cases) {
        LatLon point = c.point;
        EXPECT_EQ(DescriptionAfter(c.grid, c.datum, Shipped, point), c.description);
        EXPECT_NEAR(point.latitude, c.expected.latitude, 1e-9) << c.description;
        EXPECT_NEAR(point.longitude, c.expected.longitude, 1e-9) << c.description;
    }
}

// A broken install: PROJ takes its next choice, and the line says which
// shipped grid it lacked.
TEST(ShippedGrids, AMissingGridIsNamedAndPROJsNextChoiceUsed)
{
    const struct {
        GridSystem grid;
        Datum datum;
        LatLon point;
        std::string operation;
        std::string missing;
    } cases[] = {
        {1, Datum::Etrs89, {52.65757, 1.71791}, "\"ETRS89 to WGS 84 (1) + Inverse of OSGB36 to WGS 84 (6)\" (EPSG:1149 + EPSG:1314), accuracy 3 m",
         "uk_os_OSTN15_NTv2_OSGBtoETRS.tif"},
        {1, Datum::Wgs84, {52.65757, 1.71791}, "(EPSG:1314), accuracy 2 m", "uk_os_OSTN15_NTv2_OSGBtoETRS.tif"},
        {8, Datum::Etrs89, {60.17, 24.94}, "(EPSG:10098), accuracy 0.5 m", "fi_nls_ykj_etrs35fin.json"},
    };
    for (const auto& c : cases) {
        LatLon point = c.point;
        const std::string text = DescriptionAfter(c.grid, c.datum, {}, point);
        EXPECT_NE(text.find(c.operation), std::string::npos) << text;
        EXPECT_NE(text.find("; the grid " + c.missing + ", shipped with GRIVA, was not found, so PROJ took its next "
                            "choice"),
                  std::string::npos)
            << text;
    }
}

// The list the code names a missing grid by is the folder the build ships.
TEST(ShippedGrids, TheListIsTheShippedFolder)
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(GRIVA_SHIPPED_GRIDS))
        if (entry.path().extension() != ".md") files.insert(entry.path().filename().string());
    EXPECT_EQ(files, std::set<std::string>(std::begin(ShippedGrids), std::end(ShippedGrids)));
}

}  // namespace
