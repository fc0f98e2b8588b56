// The output path proposed for a dropped input file, and when it is.
#include <gtest/gtest.h>

#include "engine/io/OutputProposal.h"
#include "support/TempDir.h"

namespace {

TEST(ProposedOutputPath, NameWithoutExtensionThenGridBesideTheInput)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"/data/WALKS.BDY", "/data/WALKS-GRID.BDY"},
        {"/data/walks.bdy", "/data/walks-GRID.BDY"},
        {"/data/two.dots.BDY", "/data/two.dots-GRID.BDY"},
        {"/data/NOEXT", "/data/NOEXT-GRID.BDY"},
        {"/da.ta/NOEXT", "/da.ta/NOEXT-GRID.BDY"},  // a dot in a folder's name is no extension
        {"/data/.hidden", "/data/.hidden-GRID.BDY"},
        {"WALKS.BDY", "WALKS-GRID.BDY"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProposedOutputPath(c.in), c.out) << c.in;
}

TEST(NamesOnlyFolder, EmptyTrailingSlashOrAnExistingFolder)
{
    TempDir dir;
    EXPECT_TRUE(NamesOnlyFolder(""));
    EXPECT_TRUE(NamesOnlyFolder("/no/such/folder/"));
    EXPECT_TRUE(NamesOnlyFolder(dir.path()));
    EXPECT_FALSE(NamesOnlyFolder(dir.path() + "/OUT.BDY"));
    EXPECT_FALSE(NamesOnlyFolder("/no/such/folder"));
}

}  // namespace
