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

    MsgAnswer MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons) override
    {
        const bool yesNo = buttons == MsgButtons::YesNo;
        events.push_back("box " + KindName(kind) + (yesNo ? " yes/no: " : " ok: ") + text);
        return yesNo ? replaceAnswer : MsgAnswer::Ok;
    }

    void BeginProgress(std::string_view caption) override
    {
        events.push_back("begin: " + std::string(caption));
        cancelled = false;
    }

    void ShowProgress(std::uint8_t line, std::string_view text) override
    {
        events.push_back("show " + std::to_string(line) + ": " + std::string(text));
        if (onShow) onShow(line, text);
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
