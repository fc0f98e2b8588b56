// The names a run reads and writes are one file when the kernel would
// make them one: by path once links and ".." are followed, before either
// exists, and by inode.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/WrittenFiles.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Runs in the folder, so that relative names are tried as a user types them.
class InFolder {
public:
    explicit InFolder(const std::string& folder) : before_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(before_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path before_;
};

}  // namespace

TEST(WrittenFiles, NamesOfOneFileAreFoundBeforeAndAfterItExists)
{
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"./o.geojson", "o.geojson", true},  // neither exists yet
        {"sub/../o.geojson", "o.geojson", true},
        {"sub/../sub/x", "./sub/x", true},
        {"link.svg", "OUT.svg", true},  // a link to a file not made yet
        {"hard.BDY", "IN.BDY", true},   // a second name of one inode
        {"IN.BDY", "in.BDY", false},    // case counts, as the kernel's does
        {"o.geojson", "sub/o.geojson", false},
        // Written in place, never replaced: any number of names may lead there.
        {"/dev/null", "/dev/null", false},
        {"fifo", "./fifo", false},
        {"/dev/stdout", "/dev/stdout", false},
    };
    TempDir dir;
    const InFolder here(dir.path());
    fs::create_directory("sub");
    WriteBytes("IN.BDY", "in");
    fs::create_hard_link("IN.BDY", "hard.BDY");
    fs::create_symlink("OUT.svg", "link.svg");
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    for (const auto& c : cases) {
        EXPECT_EQ(AreSameFile(c.a, c.b), c.same) << c.a << " " << c.b;
        if (c.a[0] != '/') {
            EXPECT_EQ(AreSameFile(dir.Path(c.a), c.b), c.same) << dir.Path(c.a) << " " << c.b;
        }
    }
}

// GDAL's own names for a Shapefile's files are small letters; the export
// puts each where the user's name says, and the check judges those names.
TEST(WrittenFiles, AShapefileWritesItsSideFilesInTheCaseOfItsName)
{
    EXPECT_EQ(FilesWrittenFor("d/C.SHP"), (std::vector<std::string>{"d/C.SHP", "d/C.SHX", "d/C.DBF", "d/C.PRJ",
                                                                     "d/C.CPG", "d/C.QIX", "d/C.SBN", "d/C.SBX"}));
    EXPECT_EQ(FilesWrittenFor("c.Shp"), (std::vector<std::string>{"c.Shp", "c.shx", "c.dbf", "c.prj", "c.cpg",
                                                                   "c.qix", "c.sbn", "c.sbx"}));
    EXPECT_EQ(FilesWrittenFor("c.geojson"), std::vector<std::string>{"c.geojson"});
}

TEST(WrittenFiles, EachClashIsToldOnceNamingBothRoles)
{
    TempDir dir;
    const InFolder here(dir.path());
    WriteBytes("keep.BDY", "in");
    EXPECT_EQ(NameClashes({{"INPUT", "keep.BDY"}, {"OUTPUT", "out.BDY"}, {"--report", "./keep.BDY"}}),
              std::vector<std::string>{"--report: ./keep.BDY is the same file as INPUT"});
    EXPECT_EQ(NameClashes({{"INPUT", "in.BDY"},
                           {"OUTPUT", "c.dbf"},
                           {"--plot", "r.svg"},
                           {"--export", "c.shp"},
                           {"--report", "r.svg"}}),
              (std::vector<std::string>{"--export: c.shp writes c.dbf, which is the same file as OUTPUT",
                                        "--report: r.svg is the same file as --plot r.svg"}));
    // Each input and output of a folder run is only compared with the report.
    EXPECT_EQ(NameClashes({{"INPUT", "a.BDY"}, {"INPUT", "a.BDY"}, {"OUTPUT", "o/a.BDY"}, {"OUTPUT", "o/a.BDY"},
                           {"--report", "r.json"}}),
              std::vector<std::string>{});
    EXPECT_EQ(NameClashes({{"INPUT", "C.SHP"}, {"OUTPUT", "C.dbf"}, {"--export", "C.SHP"}}),
              std::vector<std::string>{"--export: C.SHP is the same file as INPUT"});
}

// A folder run's output that is another of its inputs would destroy it
// before it is read; one that is its own input is the run's to tell.
TEST(WrittenFiles, AFolderRunsOutputOverAnotherInputIsFound)
{
    TempDir dir;
    const InFolder here(dir.path());
    fs::create_directories("d");
    fs::create_directories("x");
    WriteBytes("x/a.BDY", "in");
    WriteBytes("d/a.BDY", "in");
    EXPECT_EQ(OutputsOverInputs({"x/a.BDY", "d/a.BDY"}, {"d/a.BDY", "d/a.BDY"}),
              std::vector<std::string>{"--output-dir: d/a.BDY, the output of x/a.BDY, is the same file as INPUT d/a.BDY"});
    EXPECT_EQ(OutputsOverInputs({"d/a.BDY", "./d/a.BDY"}, {"d/a.BDY", "d/a.BDY"}), std::vector<std::string>{});
    EXPECT_EQ(OutputsOverInputs({"x/a.BDY", "x/b.BDY"}, {"d/a.BDY", "d/b.BDY"}), std::vector<std::string>{});
}
