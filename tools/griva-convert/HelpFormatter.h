// griva-convert's --help, laid out for people: what the program does, the
// usage line of each mode, every argument and option once with its meaning
// and default, examples and exit statuses. CLI11 still parses the command
// line; this formatter only replaces how its help reads, so an option
// added to the parser appears here by itself, without the parser's own
// notation (group names, "Excludes:", counts of values).
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <utility>
#include <vector>

// The prose the parser does not know.
struct HelpText {
    std::vector<std::string> usage;  // one line per mode, after the program's name
    struct Example {
        std::string what;
        std::string command;
    };
    std::vector<Example> examples;
    std::vector<std::pair<int, std::string>> exitStatuses;
};

class HelpFormatter : public CLI::FormatterBase {
public:
    explicit HelpFormatter(HelpText text) : text_(std::move(text)) {}

    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override;

private:
    HelpText text_;
};
