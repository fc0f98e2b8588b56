#include "engine/run/RunMessage.h"

#include "engine/run/RunSummary.h"

RunMessage MessageAbout(const SettingProblem& problem)
{
    RunMessage message{problem.reason};
    if (problem.field == SettingField::Input) message.file = problem.typed;
    message.setting = problem;
    return message;
}

std::string EnglishText(const RunMessage& message)
{
    std::string text;
    std::string_view pattern = RowOf(message.id).english;
    // Only the pattern is read for names: a path may hold braces.
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        text += pattern.substr(0, open);
        if (open == std::string_view::npos) break;
        const std::size_t close = pattern.find('}', open);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        pattern.remove_prefix(close + 1);
        if (name == "file")
            text += message.file;
        else if (name == "datum")
            text += DatumName(message.datum);
        else if (name == "why")
            text += message.why;
    }
    if (message.id == MessageId::Finished && message.summary)
        for (const std::string& note : FinishedNotes(*message.summary)) text += "\n\n" + note;
    return text;
}

std::string FinishedText(const RunSummary& summary)
{
    RunMessage finished{MessageId::Finished};
    finished.summary = &summary;
    return EnglishText(finished);
}
