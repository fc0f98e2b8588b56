// A message box as the engine asks for it: which message, the fields its
// text is made of, and how the box asks (its kind and buttons, fixed by
// the message). Hosts word it themselves: the desktop program through its
// translations, the command line for a terminal, tests in English. No
// host reads meaning back out of a text.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/datum/DatumSetting.h"
#include "engine/run/MessageId.h"
#include "engine/run/SettingsVerdict.h"

struct RunSummary;

enum class MsgKind { Warning, Error, Information, Confirmation };
// With Yes and No, Escape answers No; YesNo has Yes as the default button,
// YesNoDefaultNo has No, for a question whose Yes loses work.
// OkShowBoundary is the finished box's OK with "Show Boundary" beside it;
// OK is the default and answers Escape.
enum class MsgButtons { Ok, YesNo, YesNoDefaultNo, OkShowBoundary };
enum class MsgAnswer { Ok, Yes, No, Dismissed, ShowBoundary };

struct RunMessage {
    explicit RunMessage(MessageId messageId) : id(messageId) {}

    MessageId id;
    // FileNotFound: the input path; ReplaceFile: the file to replace.
    std::string file;
    // The settings' messages: the problem as the verdict found it.
    std::optional<SettingProblem> setting;
    // NoDatumShift: the input's datum and why PROJ cannot take it.
    Datum datum = Datum::Local;
    std::string why;
    // Finished: what the run did; valid for the call. Without it the
    // message is "Conversion Finished" alone.
    const RunSummary* summary = nullptr;
};

// The message that tells of a setting's problem.
RunMessage MessageAbout(const SettingProblem& problem);

struct MessageRow {
    MessageId id;
    MsgKind kind;
    MsgButtons buttons;
    // The English wording: "{file}", "{datum}" and "{why}" stand for the
    // fields; the finished box's notes follow it, a paragraph each.
    std::string_view english;
};

inline constexpr std::array MessageRows{
    MessageRow{MessageId::InvalidEasting, MsgKind::Warning, MsgButtons::Ok, "Invalid value for Easting Adjustment"},
    MessageRow{MessageId::InvalidNorthing, MsgKind::Error, MsgButtons::Ok, "Invalid value for Northing Adjustment"},
    MessageRow{MessageId::UnknownGrid, MsgKind::Error, MsgButtons::Ok, "Unknown grid system"},
    MessageRow{MessageId::InvalidMeridian, MsgKind::Error, MsgButtons::Ok, "Invalid value for Central Meridian"},
    MessageRow{MessageId::NotZoneMeridian, MsgKind::Warning, MsgButtons::Ok,
               "Central Meridian is not a UTM Zone Central Meridian"},
    MessageRow{MessageId::UnknownDatum, MsgKind::Error, MsgButtons::Ok, "Unknown datum"},
    MessageRow{MessageId::FileNotFound, MsgKind::Warning, MsgButtons::Ok, "File not found : {file}"},
    MessageRow{MessageId::ReplaceFile, MsgKind::Confirmation, MsgButtons::YesNo, "Replace existing file {file}?"},
    MessageRow{MessageId::NoDatumShift, MsgKind::Error, MsgButtons::Ok, "Cannot convert from {datum}: {why}"},
    MessageRow{MessageId::Finished, MsgKind::Information, MsgButtons::Ok, "Conversion Finished"},
};

inline constexpr bool MessagesInOrder = [] {
    for (std::size_t i = 0; i < MessageRows.size(); ++i)
        if (static_cast<std::size_t>(MessageRows[i].id) != i) return false;
    return true;
}();
static_assert(MessageRows.size() == static_cast<std::size_t>(MessageId::IdCount), "every MessageId needs its row");
static_assert(MessagesInOrder, "MessageRows must list every MessageId once, in order");

constexpr const MessageRow& RowOf(MessageId id)
{
    return MessageRows[static_cast<std::size_t>(id)];
}

// The message in the program's English: "File not found : /data/IN.BDY".
std::string EnglishText(const RunMessage& message);

// The box that ends a run: "Conversion Finished", then its notes.
std::string FinishedText(const RunSummary& summary);
