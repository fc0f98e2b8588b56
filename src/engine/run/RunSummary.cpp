/*
 * Collects the finished box's notes in order: nothing read, source, transformation, report
 * paragraphs; empty ones are left out.
 */
#include "engine/run/RunSummary.h"

std::vector<std::string> FinishedNotes(const RunSummary& summary)
{
    std::vector<std::string> notes;
    for (std::string note :
         {summary.nothingRead, summary.source, summary.transformation, summary.report.Paragraphs()})
        if (!note.empty()) notes.push_back(std::move(note));
    return notes;
}
