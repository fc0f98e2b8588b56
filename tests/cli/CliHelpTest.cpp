// griva-convert's --help and --version: a help written for people, whose
// option list holds every option once and none of the parser's notation.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CliTestSupport.h"

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each long option with an entry in the "Options:" part, with its count.
std::map<std::string, int> OptionEntries(const std::vector<std::string>& lines)
{
    static const std::regex entry(R"(^  (?:-\w, |    )(--[\w-]+))");
    std::map<std::string, int> entries;
    bool inOptions = false;
    for (const auto& line : lines) {
        if (!line.empty() && line[0] != ' ') inOptions = line == "Options:";
        std::smatch match;
        if (inOptions && std::regex_search(line, match, entry)) ++entries[match[1]];
    }
    return entries;
}

TEST(CliHelp, WrittenForPeople)
{
    const ProgramResult help = RunConvert({"--help"});
    ASSERT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(RunConvert({"-h"}).out, help.out);

    const auto lines = Lines(help.out);
    for (const auto& line : lines) EXPECT_LE(line.size(), 79u) << line;
    for (const char* heading : {"Usage:", "Arguments:", "Options:", "Examples:", "Exit status:"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), heading), lines.end()) << heading;
    for (const char* notation : {"Excludes", "Needs", "REQUIRED", "(0x)", "x 2", "TEXT", "[Option", "files"})
        EXPECT_EQ(help.out.find(notation), std::string::npos) << notation;

    // Every option the help mentions anywhere (usage lines, examples) has
    // exactly one entry in the option list.
    const auto entries = OptionEntries(lines);
    for (const auto& [name, count] : entries) EXPECT_EQ(count, 1) << name;
    static const std::regex mentioned(R"((?:^|[ \[])(--[a-z][\w-]*))");
    for (std::sregex_iterator it(help.out.begin(), help.out.end(), mentioned), end; it != end; ++it)
        EXPECT_TRUE(entries.count((*it)[1])) << (*it)[1] << " is mentioned but has no entry";
    for (const char* name : {"--grid", "--meridian", "--point", "--inverse", "--help", "--version"})
        EXPECT_TRUE(entries.count(name)) << name;

    // Defaults stand beside the options they belong to.
    EXPECT_NE(help.out.find("finland (default: 1)"), std::string::npos);
    EXPECT_NE(help.out.find("  130  cancelled"), std::string::npos);
}

TEST(CliHelp, VersionFromTheBuild)
{
    const ProgramResult version = RunConvert({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("griva-convert (GRIVA) ") + GRIVA_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

}  // namespace
