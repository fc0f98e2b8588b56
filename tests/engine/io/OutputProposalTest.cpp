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

TEST(ProposedOutputPath, ReverseTagsLatLongAndARoundTripDropsTheOtherTag)
{
    const struct {
        const char* in;
        ProposalDirection direction;
        const char* out;
    } cases[] = {
        {"/data/WALKS.BDY", ProposalDirection::ToLatLong, "/data/WALKS-LATLON.BDY"},
        {"/data/WALKS-GRID.BDY", ProposalDirection::ToLatLong, "/data/WALKS-LATLON.BDY"},
        {"/data/walks-grid.bdy", ProposalDirection::ToLatLong, "/data/walks-LATLON.BDY"},
        {"/data/WALKS-LATLON.BDY", ProposalDirection::ToGrid, "/data/WALKS-GRID.BDY"},
        // The same direction's tag stays, so the proposal never names the input.
        {"/data/WALKS-GRID.BDY", ProposalDirection::ToGrid, "/data/WALKS-GRID-GRID.BDY"},
        // A name that is only the tag keeps it: no empty name.
        {"/data/-GRID.BDY", ProposalDirection::ToLatLong, "/data/-GRID-LATLON.BDY"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProposedOutputPath(c.in, c.direction), c.out) << c.in;
}

TEST(WithBoundaryExtension, AddedOnlyToANameWithoutOne)
{
    EXPECT_EQ(WithBoundaryExtension("/data/OUT"), "/data/OUT.BDY");
    EXPECT_EQ(WithBoundaryExtension("/data/OUT.bdy"), "/data/OUT.bdy");
    EXPECT_EQ(WithBoundaryExtension("/data/OUT.txt"), "/data/OUT.txt");
    EXPECT_EQ(WithBoundaryExtension("/da.ta/OUT"), "/da.ta/OUT.BDY");
    EXPECT_EQ(WithBoundaryExtension("/data/.hidden"), "/data/.hidden.BDY");
    EXPECT_EQ(WithBoundaryExtension("/data/"), "/data/");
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
