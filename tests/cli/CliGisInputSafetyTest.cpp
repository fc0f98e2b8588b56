// griva-convert with hostile GIS files as INPUT: files that name other
// files or URLs, coordinates that are no place, files that never end or
// hold ten thousand layers. Each must be refused or reported, stop at a
// signal, and fetch nothing.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "CliTestSupport.h"
#include "support/TempDir.h"

namespace {

// A local HTTP server that logs every request it gets on its standard
// error, on a port of its choosing.
class LoggingServer {
public:
    explicit LoggingServer(const TempDir& dir)
        : portFile_(dir.Path("port")),
          server_("/usr/bin/python3", {"-c", Script, portFile_}, -1, -1)
    {
        for (int i = 0; i < 100 && port_.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (std::filesystem::exists(portFile_)) port_ = ReadBytes(portFile_);
        }
        if (port_.empty()) throw std::runtime_error("the HTTP server did not start");
    }

    const std::string& port() const { return port_; }

    // Everything the server logged.
    std::string Requests()
    {
        server_.Signal(SIGTERM);
        return server_.Wait(10).err;
    }

private:
    static constexpr const char* Script = R"py(
import http.server, os, sys
server = http.server.HTTPServer(("127.0.0.1", 0), http.server.SimpleHTTPRequestHandler)
with open(sys.argv[1] + ".part", "w") as f:
    f.write(str(server.server_port))
os.rename(sys.argv[1] + ".part", sys.argv[1])
server.serve_forever()
)py";
    std::string portFile_;
    ChildProcess server_;
    std::string port_;
};

// An OGR VRT, the text GDAL would follow wherever it points.
std::string Vrt(const std::string& source, const std::string& layer)
{
    return "<OGRVRTDataSource><OGRVRTLayer name=\"x\"><SrcDataSource>" + source +
           "</SrcDataSource><SrcLayer>" + layer + "</SrcLayer></OGRVRTLayer></OGRVRTDataSource>\n";
}

ProgramResult Convert(const TempDir& dir, const std::string& input, std::vector<std::string> options = {})
{
    std::vector<std::string> args = {"-g", "britain"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {input, dir.Path("OUT.BDY")});
    return RunConvert(args);
}

void RunPython(const std::string& script, const std::vector<std::string>& args)
{
    std::vector<std::string> all = {"-c", script};
    all.insert(all.end(), args.begin(), args.end());
    const ProgramResult result = RunProgram("/usr/bin/python3", all);
    if (result.status != 0) throw std::runtime_error("python: " + result.err);
}

// A GeoPackage made by ogr2ogr with one line layer "base" in WGS 84.
std::string BaseGeoPackage(const TempDir& dir)
{
    const std::string json = dir.Write(
        "base.geojson", R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
                        R"("geometry":{"type":"LineString","coordinates":[[-1.84,53.36],[-1.80,53.39]]}}]})");
    const std::string gpkg = dir.Path("BASE.gpkg");
    const ProgramResult made = RunProgram("/usr/bin/ogr2ogr", {"-f", "GPKG", "-nln", "base", gpkg, json});
    if (made.status != 0) throw std::runtime_error("ogr2ogr: " + made.err);
    return gpkg;
}

// Adds a view that never ends to the GeoPackage: row after row of the
// base layer's line, counted by a recursive query.
constexpr const char* AddEndlessView = R"py(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE VIEW endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
           "SELECT n.i AS fid, (SELECT geom FROM base LIMIT 1) AS geom FROM n")
db.execute("INSERT INTO gpkg_contents (table_name, data_type, identifier, srs_id) "
           "VALUES ('endless', 'features', 'endless', 4326)")
db.execute("INSERT INTO gpkg_geometry_columns VALUES ('endless', 'geom', 'LINESTRING', 4326, 0, 0)")
db.commit()
)py";

// Registers the base table again under many more names, as layers.
constexpr const char* AddManyLayers = R"py(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for i in range(int(sys.argv[2])):
    db.execute(f"CREATE VIEW v{i} AS SELECT * FROM base")
    db.execute(f"INSERT INTO gpkg_contents (table_name, data_type, identifier, srs_id) "
               f"VALUES ('v{i}', 'features', 'v{i}', 4326)")
    db.execute(f"INSERT INTO gpkg_geometry_columns VALUES ('v{i}', 'geom', 'LINESTRING', 4326, 0, 0)")
db.commit()
)py";

}  // namespace

// A .gpx, .kml or .geojson whose text is a VRT is read by its own
// format's driver alone, which cannot read it: refused with GDAL's
// reason, and nothing is fetched or read through it.
TEST(CliGisInputSafety, AVrtInDisguiseIsRefusedAndFetchesNothing)
{
    TempDir dir;
    LoggingServer server(dir);
    const std::string url = "/vsicurl/http://127.0.0.1:" + server.port() + "/remote.geojson";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"WALK.gpx", Vrt(url, "remote")},
        {"WALK.kml", Vrt(url, "remote")},
        {"WALK.geojson", Vrt(url, "remote")},
        {"PASSWD.gpx", Vrt("CSV:/etc/passwd", "passwd")},
        {"PASSWD.geojson", Vrt("CSV:/etc/passwd", "passwd")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramResult result = Convert(dir, dir.Write(c.name, c.text));
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("driver cannot read it"), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(dir.Path("OUT.BDY")));
    }
    EXPECT_EQ(server.Requests().find("HTTP/1"), std::string::npos);
}

// Names GDAL would take for a connection string or a virtual file system
// are read as the files they name, if at all.
TEST(CliGisInputSafety, NamesAreFilesNotConnectionStrings)
{
    TempDir dir;
    const std::string gpkg = BaseGeoPackage(dir);
    std::filesystem::copy_file(gpkg, dir.Path("GPKG:BASE.gpkg:base.gpkg"));
    std::vector<std::string> args = {"-q", "-g", "britain", "--datum", "wgs84", "GPKG:BASE.gpkg:base.gpkg",
                                     "OUT.BDY"};
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const ProgramResult result = RunConvert(args);
    std::filesystem::current_path(was);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(dir.Path("OUT.BDY")));
}

// NaN, infinities and 1e308 in a Garmin-style GPX track, and a latitude
// of 300000 (metres taken for degrees): each told as what it is and left
// out, never written as the grid's false origin.
TEST(CliGisInputSafety, CoordinatesThatNameNoPlaceAreLeftOut)
{
    TempDir dir;
    const std::string gpx = dir.Write("TRACK.gpx", R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="eTrex 30" xmlns="http://www.topografix.com/GPX/1/1">
 <trk><name>Edale</name><trkseg>
  <trkpt lat="53.36" lon="-1.84"><ele>300</ele></trkpt>
  <trkpt lat="nan" lon="-1.80"></trkpt>
  <trkpt lat="53.39" lon="inf"></trkpt>
  <trkpt lat="1e308" lon="-1.80"></trkpt>
  <trkpt lat="300000" lon="400000"></trkpt>
  <trkpt lat="53.39" lon="-1.84"></trkpt>
 </trkseg></trk>
</gpx>
)");
    WriteBytes(dir.Path("GOOD.BDY"), "53.360000N+1.840000W\n53.390000N+1.840000W\n-1\n");
    const ProgramResult good =
        RunConvert({"-q", "-g", "britain", "--datum", "wgs84", dir.Path("GOOD.BDY"), dir.Path("GOOD-OUT.BDY")});
    ASSERT_EQ(good.status, 0) << good.err;

    const ProgramResult result = Convert(dir, gpx);
    EXPECT_EQ(result.status, 0) << result.err;
    for (const char* token : {"(-1.8, nan)", "(inf, 53.39)", "(-1.8, 1e+308)", "(400000, 300000)"})
        EXPECT_NE(result.err.find(std::string("warning: feature 0: ") + token + " names no place"), std::string::npos)
            << token << "\n" << result.err;
    EXPECT_NE(result.err.find("Read 2 points in 1 segment"), std::string::npos) << result.err;
    EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), ReadBytes(dir.Path("GOOD-OUT.BDY")));
}

// A GeoPackage whose layer is a view that never ends: SIGTERM, SIGHUP and
// Ctrl-C are each heard within a second, with their status and nothing
// written.
TEST(CliGisInputSafety, ASignalStopsTheReadingOfAnEndlessLayer)
{
    TempDir dir;
    const std::string gpkg = BaseGeoPackage(dir);
    RunPython(AddEndlessView, {gpkg});
    const struct {
        int signal;
        int status;
        const char* said;
    } cases[] = {
        {SIGTERM, 128 + SIGTERM, "error: stopped by SIGTERM while "},
        {SIGHUP, 128 + SIGHUP, "error: stopped by SIGHUP while "},
        {SIGINT, 130, "warning: cancelled while "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        ChildProcess child(GRIVA_CONVERT, {"-g", "britain", "--layer", "endless", gpkg, dir.Path("OUT.BDY")});
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const auto sent = std::chrono::steady_clock::now();
        child.Signal(c.signal);
        const ProgramResult result = child.Wait(20);
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(1));
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(dir.Path("OUT.BDY")));
    }
}

// A GeoPackage of more layers than a boundary could need is refused at
// once, naming how many it has.
TEST(CliGisInputSafety, AFileOfTooManyLayersIsRefused)
{
    TempDir dir;
    const std::string gpkg = BaseGeoPackage(dir);
    RunPython(AddManyLayers, {gpkg, "1200"});
    const auto start = std::chrono::steady_clock::now();
    const ProgramResult result = Convert(dir, gpkg, {"--layer", "base"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(" layers, more than the 1000 read from one file"), std::string::npos)
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir.Path("OUT.BDY")));
}
