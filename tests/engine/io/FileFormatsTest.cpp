// The formats a user names: a file's format known by its extension in any
// case and only among its own kind, and the lists every dialog, help text
// and message shows of each kind, word for word.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/io/FileFormats.h"

namespace {

TEST(FileFormats, FormatByExtensionInAnyCaseAmongItsKindOnly)
{
    const struct {
        const char* path;
        const FileKind& kind;
        std::optional<FileFormat> format;
    } cases[] = {
        {"a.svg", PictureFiles, FileFormat::Svg},
        {"dir.x/A.SVG", PictureFiles, FileFormat::Svg},
        {"a.Png", PictureFiles, FileFormat::Png},
        {"a.jpg", PictureFiles, std::nullopt},
        {"svg", PictureFiles, std::nullopt},
        {"a.svg.txt", PictureFiles, std::nullopt},
        {"a.gpkg", PictureFiles, std::nullopt},
        {"a.GPKG", ExportFiles, FileFormat::GeoPackage},
        {"dir.kml/a.Shp", ExportFiles, FileFormat::Shapefile},
        {"a.geojson", ExportFiles, FileFormat::GeoJson},
        {"a.JSON", ExportFiles, FileFormat::GeoJson},
        {"a.kml", ExportFiles, FileFormat::Kml},
        {"a.gpx", ExportFiles, FileFormat::Gpx},
        {"a.csv", ExportFiles, std::nullopt},
        {"gpkg", ExportFiles, std::nullopt},
        {"a.svg", ExportFiles, std::nullopt},
        {"a.gpkg/", ExportFiles, std::nullopt},
        {".gpkg", ExportFiles, std::nullopt},
        {"maps/.svg", PictureFiles, std::nullopt},
        {"maps/x.svg", PictureFiles, FileFormat::Svg},
        {"WALK.GPX", GisInputFiles, FileFormat::Gpx},
        {"areas.json", GisInputFiles, FileFormat::GeoJson},
        {"IN.BDY", GisInputFiles, std::nullopt},
        {"in.bdy", KrynBoundaryFiles, FileFormat::KrynBoundary},
        {"IN.BDY", KrynBoundaryFiles, FileFormat::KrynBoundary},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatOf(c.path, c.kind), c.format) << c.path;
    EXPECT_TRUE(IsGisInputName("maps/Parish.Shp"));
    EXPECT_FALSE(IsGisInputName("maps/PARISH.BDY"));
}

// What the dialogs, --help and the messages show; a format added to a
// kind shows in all of them.
TEST(FileFormats, ListsAsTheUserReadsThem)
{
    EXPECT_EQ(ExtensionList(PictureFiles), ".svg or .png");
    EXPECT_EQ(ExtensionList(ExportFiles), ".gpkg, .shp, .geojson, .json, .kml or .gpx");
    EXPECT_EQ(ExtensionList(GisInputFiles, ", "), ".gpx, .kml, .kmz, .geojson, .json, .shp, .zip, .gpkg");
    EXPECT_EQ(ExtensionList(KrynBoundaryFiles), ".BDY");
    EXPECT_EQ(DialogFilter(KrynBoundaryFiles), "KRYN Boundary (*.BDY)");
    EXPECT_EQ(DialogFilter(PictureFiles), "Picture (*.svg *.png)");
    EXPECT_EQ(DialogFilter(ExportFiles), "GIS file (*.gpkg *.shp *.geojson *.json *.kml *.gpx)");
    EXPECT_EQ(DialogFilter(GisInputFiles), "GPS or GIS file (*.gpx *.kml *.kmz *.geojson *.json *.shp *.zip *.gpkg)");
    EXPECT_EQ(GisInputPatterns(), "*.gpx *.kml *.kmz *.geojson *.json *.shp *.zip *.gpkg");
}

// GDAL reads and writes these, and finds its driver by the table's name.
TEST(FileFormats, EveryGisFormatNamesItsDriver)
{
    for (const FileKind* kind : {&ExportFiles, &GisInputFiles})
        for (const FileFormat format : kind->formats)
            EXPECT_FALSE(FactsOf(format).gdalDriver.empty()) << FactsOf(format).extensions.front();
    for (const FileFormat format : PictureFiles.formats) EXPECT_TRUE(FactsOf(format).gdalDriver.empty());
}

}  // namespace
