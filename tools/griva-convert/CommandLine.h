// griva-convert's command line: the options, read by CLI11, with every
// refusal in the program's own words (UsageError). A repeated option takes
// its last value, as GNU tools do.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Arguments {
    std::string grid = "1";
    std::string meridian = "0";
    std::string east = "0";
    std::string north = "0";
    std::string datum = "local";
    bool datumGiven = false;  // --datum was given: a GIS file without a CRS is on it
    std::string layer;
    bool yes = false;
    bool quiet = false;
    bool strict = false;
    bool listGrids = false;
    bool wide = false;
    bool reverse = false;
    std::vector<std::string> point;
    std::vector<std::string> inverse;
    std::optional<std::string> points;  // --points: a file, or "" for standard input
    std::string outputDir;
    std::string report;
    std::vector<std::string> files;
    std::string plot;
    std::string exportPath;
};

// What the command line asks for: the arguments, or only that the help
// or the version was printed (status is then the exit status).
struct CommandLine {
    Arguments args;
    std::optional<int> printed;
};

// Throws UsageError.
CommandLine ReadCommandLine(int argc, char** argv);

// "-" as a file argument: the standard stream.
inline constexpr const char* StandardStreamArgument = "-";
