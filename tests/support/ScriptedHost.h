// A RunHost for tests: records every call the run makes as one line of
// text, answers the replace question from a script, and lets a test act
// inside ShowProgress the way a user's click would.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/ConversionRun.h"

class ScriptedHost : public RunHost {
public:
    // "box <kind> <buttons>: <text>", "begin: <caption>", "show <line>: <text>",
    // "cancelled?", "hide", "reported: <case>", "transformation: <text>",
    // in call order.
    mutable std::vector<std::string> events;

    MsgAnswer replaceAnswer = MsgAnswer::Yes;
    bool cancelled = false;
    // Runs inside ShowProgress, after the call is recorded.
    std::function<void(std::uint8_t line, std::string_view text)> onShow;

    // Every message as the program's English words it.
    MsgAnswer MessageDlg(const RunMessage& message) override
    {
        const bool yesNo = RowOf(message.id).buttons == MsgButtons::YesNo;
        events.push_back("box " + KindName(RowOf(message.id).kind) + (yesNo ? " yes/no: " : " ok: ") +
                         EnglishText(message));
        return yesNo ? replaceAnswer : MsgAnswer::Ok;
    }

    void BeginProgress() override
    {
        events.push_back("begin: " + std::string(ProgressCaption));
        cancelled = false;
    }

    void ShowProgress(const ProgressLine& line) override
    {
        const std::string text = EnglishText(line);
        events.push_back("show " + std::to_string(line.Number()) + ": " + text);
        if (onShow) onShow(line.Number(), text);
    }

    bool Cancelled() const override
    {
        events.push_back("cancelled?");
        return cancelled;
    }

    void HideProgress() override { events.push_back("hide"); }

    void Reported(const OddInput& odd) override { events.push_back("reported: " + DescribeCase(odd)); }

    void TransformationUsed(const std::string& text) override { events.push_back("transformation: " + text); }

    // The message boxes alone, in order.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> boxes;
        for (const auto& e : events)
            if (e.rfind("box ", 0) == 0) boxes.push_back(e);
        return boxes;
    }

private:
    static std::string KindName(MsgKind kind)
    {
        switch (kind) {
        case MsgKind::Warning: return "warning";
        case MsgKind::Error: return "error";
        case MsgKind::Information: return "information";
        case MsgKind::Confirmation: return "confirmation";
        }
        return "?";
    }
};
