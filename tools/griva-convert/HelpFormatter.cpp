/*
 * Builds the --help text from CLI11's option list plus the HelpText prose: the description, the
 * usage lines, the arguments, the options, the examples and the exit statuses. Every block goes
 * through Wrap, which fills lines of at most 79 columns. Entries sets out a two-column list: the
 * names, then their meaning, which wraps under itself.
 */
#include "HelpFormatter.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr std::size_t LineWidth = 79;
constexpr std::size_t Indent = 2;
constexpr std::size_t WidestNameColumn = 18;  // wider names put their meaning on the next line

// Splits on whitespace, so runs of spaces and newlines in the source text collapse to single
// spaces.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Fills lines of at most LineWidth with `words`; the first line continues
// `lead`, the others start with `hang` spaces. A word never breaks.
std::string Wrap(const std::string& lead, const std::vector<std::string>& words, std::size_t hang)
{
    std::string out = lead;
    std::size_t column = lead.size();
    // lineEmpty starts true even after a non-empty lead, so the first word follows the lead with
    // no space added; the lead must bring its own spacing.
    bool lineEmpty = true;
    for (const std::string& word : words) {
        // A break comes only after a word is already on the line. A word wider than the line
        // therefore still sits alone on it. Example: at column 75, a 5-letter word needs 75+1+5=81
        // > 79, so it starts a new line at the hang.
        if (!lineEmpty && column + 1 + word.size() > LineWidth) {
            out += '\n' + std::string(hang, ' ');
            column = hang;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    return out + '\n';
}

std::string Wrap(const std::string& lead, const std::string& text, std::size_t hang)
{
    return Wrap(lead, Words(text), hang);
}

// The words of a usage line, an optional part in brackets kept as one.
std::vector<std::string> UsageWords(const std::string& usage)
{
    std::vector<std::string> words;
    // depth counts the brackets still open, so "[-o" followed by "FILE]" is joined into one word.
    // Nested brackets stay joined until depth is back to 0.
    int depth = 0;
    for (const std::string& word : Words(usage)) {
        if (depth > 0)
            words.back() += " " + word;
        else
            words.push_back(word);
        depth += static_cast<int>(std::count(word.begin(), word.end(), '[')) -
                 static_cast<int>(std::count(word.begin(), word.end(), ']'));
    }
    return words;
}

bool TakesValues(const CLI::Option* option)
{
    return option->get_items_expected_max() > 0;
}

// "-g, --grid G", "    --east METRES", or a positional's value names.
std::string NameColumn(const CLI::Option* option)
{
    // A positional shows only its value name.
    if (!option->nonpositional()) return option->get_type_name();
    std::string names;
    for (const std::string& shortName : option->get_snames()) names += "-" + shortName + ", ";
    // Four spaces stand in for "-g, ", so long names line up whether or not an option has a short
    // name.
    if (names.empty()) names = "    ";
    for (std::size_t i = 0; i < option->get_lnames().size(); ++i)
        names += (i == 0 ? "--" : ", --") + option->get_lnames()[i];
    if (TakesValues(option)) names += " " + option->get_type_name();
    return names;
}

// The description, then the default kept whole on one line.
std::vector<std::string> Meaning(const CLI::Option* option)
{
    std::vector<std::string> words = Words(option->get_description());
    // The default is pushed as a single word, so Wrap never splits it across lines.
    if (TakesValues(option) && option->nonpositional() && !option->get_default_str().empty())
        words.push_back("(default: " + option->get_default_str() + ")");
    return words;
}

std::string Entries(const std::vector<const CLI::Option*>& options)
{
    std::size_t column = 0;
    for (const auto* option : options) column = std::max(column, NameColumn(option).size());
    // The column is the widest name, capped at 18, plus the indent and a two-space gap. Example: a
    // widest name of 25 gives 18+2+2=22.
    column = std::min(column, WidestNameColumn) + Indent + 2;

    std::string out;
    for (const auto* option : options) {
        std::string lead = std::string(Indent, ' ') + NameColumn(option);
        // A name that leaves less than the two-space gap goes on its own line, and its meaning
        // starts on the next line at the column.
        if (lead.size() + 2 > column) {
            out += lead + '\n';
            lead.clear();
        }
        lead.resize(column, ' ');
        out += Wrap(lead, Meaning(option), column);
    }
    return out;
}

}  // namespace

std::string HelpFormatter::make_help(const CLI::App* app, std::string name, CLI::AppFormatMode) const
{
    std::string out = Wrap("", app->get_description(), 0);

    out += "\nUsage:\n";
    const std::string program = std::string(Indent, ' ') + name + " ";
    // Continuation lines hang under the first word after the program's name.
    for (const std::string& usage : text_.usage) out += Wrap(program, UsageWords(usage), program.size());

    // Help and version close the list, whatever order the parser holds them in.
    const auto isHelpOrVersion = [app](const CLI::Option* option) {
        return option == app->get_help_ptr() || option == app->get_version_ptr();
    };
    std::vector<const CLI::Option*> arguments, options, closing;
    for (const CLI::Option* option : app->get_options()) {
        if (option->get_group().empty()) continue;  // hidden
        if (isHelpOrVersion(option))
            closing.push_back(option);
        else
            (option->nonpositional() ? options : arguments).push_back(option);
    }
    options.insert(options.end(), closing.begin(), closing.end());

    if (!arguments.empty()) out += "\nArguments:\n" + Entries(arguments);
    out += "\nOptions:\n" + Entries(options);

    if (!text_.examples.empty()) {
        out += "\nExamples:\n";
        for (const auto& example : text_.examples) {
            out += Wrap(std::string(Indent, ' '), example.what, Indent);
            // The command is never wrapped; it prints whole at twice the indent.
            out += std::string(2 * Indent, ' ') + example.command + '\n';
        }
    }
    if (!text_.exitStatuses.empty()) {
        out += "\nExit status:\n";
        for (const auto& [status, meaning] : text_.exitStatuses) {
            std::string lead = std::string(Indent, ' ') + std::to_string(status);
            // The status number is padded to five columns after the indent, and its meaning wraps
            // under that point.
            lead.resize(Indent + 5, ' ');
            out += Wrap(lead, meaning, Indent + 5);
        }
    }
    return out;
}
