// Pictures and GIS files are as safe as the converted file: whole or
// absent after a failed write, a Shapefile's files replaced together, a
// GeoPackage's other layers kept, and the replaced file's mode, links and
// kind (a pipe is written in place) kept.
#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <set>

#include "gis/BoundaryExport.h"
#include "gis/ShapefileCheck.h"
#include "picture/PictureFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A few thousand points on UTM zone 31: every format writes more than the
// few kilobytes the size limit below allows.
Boundary LargeBoundary()
{
    Boundary boundary;
    boundary.frame = {4, 3, 0, 0};
    BoundarySegment segment{1, {}, true};
    for (int i = 0; i < 5000; ++i) segment.points.push_back({500000 + i * 13, 5000000 + (i * 7919) % 20000});
    boundary.segments = {segment};
    return boundary;
}

std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A file size limit for this process while it lives: a write past it
// fails with EFBIG, as a full disk fails with ENOSPC.
class SizeLimit {
public:
    explicit SizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    SizeLimit(const SizeLimit&) = delete;
    SizeLimit& operator=(const SizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

std::string Save(const Boundary& boundary, const std::string& path)
{
    if (FormatOf(path, PictureFiles)) return SavePicture(boundary, path);
    return ExportBoundary(boundary, path);
}

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

}  // namespace

TEST(OutputSafety, AFailedWriteInEveryFormatLeavesTheOldFilesAndNothingElse)
{
    for (const char* name : {"b.svg", "b.png", "b.gpkg", "b.shp", "b.geojson", "b.kml", "b.gpx"}) {
        SCOPED_TRACE(name);
        for (const bool existed : {true, false}) {
            TempDir dir;
            const std::string path = dir.Path(name);
            std::set<std::string> old;
            if (existed) {
                WriteBytes(path, "old");
                old.insert(name);
                if (fs::path(name).extension() == ".shp")
                    for (const char* side : {"b.shx", "b.dbf", "b.qix"}) {
                        WriteBytes(dir.Path(side), "old");
                        old.insert(side);
                    }
            }
            std::string error;
            {
                const SizeLimit limit(2048);
                error = Save(LargeBoundary(), path);
            }
            EXPECT_EQ(error, "I/O error 127 (File too large)");
            EXPECT_EQ(Entries(dir.path()), old);
            for (const auto& each : old) EXPECT_EQ(ReadBytes(dir.Path(each)), "old");
        }
    }
}

// GeoJSON, KML and GPX are written through a buffer of a megabyte: here
// the disk fills while the features are written, not at the close. The
// export stops there, tells why (not taken in by the point before it that
// could not reach WGS 84), and the old file stays.
TEST(OutputSafety, ADiskFullPartWayThroughATextFormatKeepsTheOldFile)
{
    Boundary boundary = LargeBoundary();
    boundary.segments[0].points.insert(boundary.segments[0].points.begin() + 1, {900000000000LL, 5000000});
    for (int i = 0; i < 60000; ++i) boundary.segments[0].points.push_back({400000 + i, 5100000 + i % 997});
    for (const char* name : {"b.geojson", "b.kml", "b.gpx"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string path = dir.Write(name, "old");
        std::string error;
        {
            const SizeLimit limit(1100 * 1024);
            error = ExportBoundary(boundary, path);
        }
        EXPECT_EQ(error, "I/O error 127 (File too large)");
        EXPECT_EQ(Entries(dir.path()), std::set<std::string>{name});
        EXPECT_EQ(ReadBytes(path), "old");
    }
}

TEST(OutputSafety, AShapefilesFilesAreReplacedTogetherAndOldIndexesGo)
{
    TempDir dir;
    const std::string shp = dir.Path("b.shp");
    ASSERT_EQ(ExportBoundary(LargeBoundary(), shp), "");
    const std::set<std::string> written = Entries(dir.path());
    EXPECT_TRUE(written.count("b.dbf") && written.count("b.shx") && written.count("b.prj")) << written.size();

    // An index another program made goes with the file it described.
    WriteBytes(dir.Path("b.qix"), "stale");
    WriteBytes(dir.Path("b.sbn"), "stale");
    ASSERT_EQ(ExportBoundary(LargeBoundary(), shp), "");
    EXPECT_EQ(Entries(dir.path()), written);

    // One side file cannot be written (a folder stands at its name): none
    // is replaced, and the indexes stay with the files they describe.
    const std::string shx = ReadBytes(dir.Path("b.shx"));
    WriteBytes(dir.Path("b.qix"), "index");
    fs::remove(dir.Path("b.prj"));
    fs::create_directory(dir.Path("b.prj"));
    Boundary other = LargeBoundary();
    other.segments[0].points.resize(10);
    EXPECT_NE(ExportBoundary(other, shp), "");
    EXPECT_EQ(ReadBytes(dir.Path("b.shx")), shx);
    EXPECT_EQ(ReadBytes(dir.Path("b.qix")), "index");
}

// A full disk can cut a Shapefile's last buffered bytes off as GDAL
// closes it, without a word: each file's own header tells.
TEST(OutputSafety, AShapefileCutShortIsNotTakenForWhole)
{
    TempDir dir;
    ASSERT_EQ(ExportBoundary(LargeBoundary(), dir.Path("b.shp")), "");
    const std::vector<std::string> names{"b.shp", "b.shx", "b.dbf", "b.prj"};
    ASSERT_EQ(ShapefileGap(dir.path(), names), "");
    for (const auto& [name, keep] : {std::pair<std::string, std::size_t>{"b.shp", 4096}, {"b.shx", 100},
                                     {"b.dbf", 40}, {"b.prj", 0}}) {
        SCOPED_TRACE(name);
        TempDir copy;
        for (const auto& each : names) fs::copy_file(dir.Path(each), copy.Path(each));
        fs::resize_file(copy.Path(name), keep);
        EXPECT_EQ(ShapefileGap(copy.path(), names), name + " was not written whole (is the disk full?)");
    }
}

TEST(OutputSafety, AGeoPackageKeepsItsOtherLayersAndReplacesItsOwn)
{
    TempDir dir;
    const std::string path = dir.Path("b.gpkg");
    GDALAllRegister();
    {
        Dataset dataset(GetGDALDriverManager()->GetDriverByName("GPKG")->Create(path.c_str(), 0, 0, 0,
                                                                                 GDT_Unknown, nullptr));
        ASSERT_TRUE(dataset);
        OGRLayer* layer = dataset->CreateLayer("parcels", nullptr, wkbPoint, nullptr);
        ASSERT_TRUE(layer);
        OGRFeature feature(layer->GetLayerDefn());
        OGRPoint point(1, 2);
        feature.SetGeometry(&point);
        ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
    }
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(ExportBoundary(LargeBoundary(), path), "");
        Dataset dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
        ASSERT_TRUE(dataset);
        EXPECT_EQ(dataset->GetLayerCount(), 2);
        ASSERT_TRUE(dataset->GetLayerByName("parcels"));
        EXPECT_EQ(dataset->GetLayerByName("parcels")->GetFeatureCount(), 1);
        ASSERT_TRUE(dataset->GetLayerByName("b"));
        EXPECT_EQ(dataset->GetLayerByName("b")->GetFeatureCount(), 1);  // replaced, not added to
    }
}

TEST(OutputSafety, AReplacedFileKeepsItsModeAndLinksAndAPipeIsWrittenInPlace)
{
    for (const char* name : {"b.geojson", "b.svg", "b.gpkg", "b.shp"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string real = dir.Path(std::string("real-") + name);
        WriteBytes(real, "old");
        ::chmod(real.c_str(), 0640);
        const std::string link = dir.Path(name);
        fs::create_symlink(fs::path(real).filename(), link);
        ASSERT_EQ(Save(LargeBoundary(), link), "");
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_NE(ReadBytes(real), "old");
        struct stat info {};
        ASSERT_EQ(::stat(real.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0640u);

        const std::string fifo = dir.Path(std::string("fifo-") + name);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        auto reader = std::async(std::launch::async, [&] { return ReadBytes(fifo); });
        ASSERT_EQ(Save(LargeBoundary(), fifo), "");
        EXPECT_GT(reader.get().size(), 1000u);
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
}

TEST(OutputSafety, APointThatCannotReachWgs84IsLeftOutAndTheRestExported)
{
    TempDir dir;
    Boundary boundary = LargeBoundary();
    boundary.segments[0].points.resize(3);
    boundary.segments[0].points.insert(boundary.segments[0].points.begin() + 1, {900000000000LL, 5000000});
    const std::string path = dir.Path("b.geojson");
    std::vector<std::string> warnings;
    ASSERT_EQ(ExportBoundary(boundary, path, &warnings), "");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "segment 1: 1 point(s) cannot be taken to WGS 84 and are left out");
    Dataset dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    ASSERT_TRUE(dataset);
    std::unique_ptr<OGRFeature> feature(dataset->GetLayer(0)->GetNextFeature());
    ASSERT_TRUE(feature);
    EXPECT_EQ(feature->GetGeometryRef()->toLineString()->getNumPoints(), 3);
}
