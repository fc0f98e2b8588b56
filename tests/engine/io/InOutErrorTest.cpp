// The input/output error: texts by code, the errno mapping, and the full
// stop the error box adds.
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/io/InOutError.h"

namespace {

// Codes 2 to 5 have named texts, and any other code falls back to "I/O error" and its number, as 1
// and 128 show.
TEST(InOutError, TextsByCode)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {2, "File not found"},      {3, "Invalid filename"}, {4, "Too many open files"},
        {5, "File access denied"},  {1, "I/O error 1"},      {128, "I/O error 128"},
    };
    // Each code is checked three ways: the free text function, the stored code, and what() of an
    // error built from that code alone.
    for (const auto& c : cases) {
        EXPECT_EQ(InOutErrorText(c.code), c.text);
        const InOutError error(c.code);
        EXPECT_EQ(error.code(), c.code);
        EXPECT_STREQ(error.what(), c.text);
    }
}

// Unnamed errno values keep their own number lifted by a fixed base: on this platform ENOSPC gives
// 128, and ESRCH, whose value is 3, gives 103 rather than colliding with code 3.
TEST(InOutError, ErrnoMapsOntoTheFourNamedKindsOrItsOwnNumber)
{
    const struct {
        int error;
        int code;
    } cases[] = {
        {ENOENT, 2},       {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EMFILE, 4},
        {ENFILE, 4},       {EACCES, 5},  {EPERM, 5},        {EROFS, 5},
        {EISDIR, 5},       {ENOSPC, 128},
        // the errno values 3, 4 and 5 are other failures than codes 3, 4 and 5
        {ESRCH, 103},      {EINTR, 104}, {EIO, 105},
    };
    for (const auto& c : cases) EXPECT_EQ(InOutCodeFromErrno(c.error), c.code) << "errno " << c.error;

    // FAIL only runs if RaiseInOutError returns instead of throwing.
    try {
        RaiseInOutError(ENOSPC);
        FAIL() << "no error raised";
    } catch (const InOutError& error) {
        EXPECT_STREQ(error.what(), "I/O error 128");
    }
}

// The stop is added only when the last byte, read as unsigned, sorts after '.'. An empty message
// stays empty.
TEST(ErrorBoxText, AddsAFullStopOnlyAfterACharacterSortingAfterThePoint)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"File access denied", "File access denied."},
        {"I/O error 128", "I/O error 128."},
        {"path/", "path/."},  // "/" sorts just after "."
        {"done.", "done."},
        {"what!", "what!"},
        {"a-", "a-"},
        {"", ""},
        {"caf\xe9", "caf\xe9."},  // compared as an unsigned byte
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << "message \"" << c.message << "\"";
}

// The one-line form the command line prints and the error box's lines
// beneath the design's text, each part only when it is known.
TEST(InOutError, NamesTheFileTheReasonAndWhatBecameOfTheOutput)
{
    const struct {
        InOutError error;
        const char* note;
        const char* line;
        const char* box;
    } cases[] = {
        {InOutError(128, "OUT.BDY", "No space left on device"), "OUT.BDY was not changed",
         "OUT.BDY: I/O error 128 (No space left on device); OUT.BDY was not changed",
         "I/O error 128.\n\nOUT.BDY: No space left on device\nOUT.BDY was not changed."},
        {InOutError(AccessDeniedCode, "IN.BDY", "it is the input file"), "",
         "IN.BDY: File access denied (it is the input file)", "File access denied.\n\nIN.BDY: it is the input file"},
        {InOutError(FileNotFoundCode, "OUT.BDY"), "", "OUT.BDY: File not found", "File not found.\n\nOUT.BDY"},
        {InOutError(FileNotFoundCode), "", "File not found", "File not found."},
    };
    // Copied because SetOutputNote changes the error and the case is const.
    for (const auto& c : cases) {
        InOutError error = c.error;
        // An empty note stands for no note, so SetOutputNote is not called and no note line
        // appears.
        if (*c.note) error.SetOutputNote(c.note);
        EXPECT_EQ(error.Detail(), c.line);
        EXPECT_EQ(ErrorBoxText(error), c.box);
    }

    try {
        // Given a path, the error carries the strerror reason for ENOSPC, and Detail puts it in
        // brackets after the code's text.
        RaiseInOutError(ENOSPC, "OUT.BDY");
    } catch (const InOutError& error) {
        EXPECT_EQ(error.Detail(), "OUT.BDY: I/O error 128 (No space left on device)");
    }
}

}  // namespace
