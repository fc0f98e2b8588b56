/*
 * Builds the engine's messages and their English text. MessageAbout turns a setting problem into a
 * message. EnglishText fills the message's row pattern from its fields. FinishedText wraps a
 * summary in the Finished message.
 */
#include "engine/run/RunMessage.h"

#include "engine/run/RunSummary.h"
#include "engine/text/TextPattern.h"

RunMessage MessageAbout(const SettingProblem& problem)
{
    RunMessage message{problem.reason};
    if (problem.field == SettingField::Input) message.file = problem.typed;
    message.setting = problem;
    return message;
}

std::string EnglishText(const RunMessage& message)
{
    // Names other than file, datum and why fill as empty text.
    std::string text = FillPattern(RowOf(message.id).english, [&](std::string_view name) -> std::string {
        if (name == "file") return message.file;
        if (name == "datum") return std::string(DatumName(message.datum));
        if (name == "why") return message.why;
        return {};
    });
    // Notes follow only a Finished message that has a summary, each after a blank line.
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
