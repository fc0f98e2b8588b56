// Which message a run, or the question before a file is replaced, gives
// its host. The host words it from the message's fields (RunMessage.h);
// each has one English wording in the engine.
#pragma once

#include <cstdint>

enum class MessageId : std::uint8_t {
    InvalidEasting,   // the easting shift is no whole number
    InvalidNorthing,  // the northing shift is no whole number
    UnknownGrid,      // no grid system has this code or name
    InvalidMeridian,  // a UTM grid, and the meridian is no whole number in -180..180
    NotZoneMeridian,  // a UTM grid, and the meridian is no zone's: a warning, the run goes on
    UnknownDatum,     // no datum has this name
    FileNotFound,     // no file at the input path
    ReplaceFile,      // a file is at the output path: replace it?
    NoDatumShift,     // PROJ cannot take the input's datum to the grid's
    Finished,         // the run's end, with its notes
    // Not a message: how many there are. One added above it needs its row.
    IdCount,
};
