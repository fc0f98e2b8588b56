// Text files of single-byte characters, as the conversion run reads and
// writes them. Every failing operation raises InOutError naming the file;
// a stop asked for by a signal raises Interrupted (StopSignals.h).
//
// Input is read once from its start through a buffer; the character 26
// ends the input, and what follows it is only counted, so that a run can
// tell of text it left unread. A UTF-8 byte-order mark at the start is
// passed over; a UTF-16 one refuses the input (InOutError) at its first
// read, since every second byte of such text would be read as a NUL.
// Output is buffered
// and every line ends with carriage return and line feed. An output that
// is a regular file, or is not there yet, is written beside its path and
// put in place whole when it is closed (FileReplacement.h); any other
// (a pipe, a terminal, /dev/null) is written in place as it goes.
//
// The paths StandardInputPath and StandardOutputPath name the process's
// own standard streams, whatever they lead to: the input reads the open
// descriptor 0 from where it stands, the output writes descriptor 1 in
// place, even when the shell pointed it at a regular file.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "engine/io/FileReplacement.h"

inline constexpr std::string_view StandardInputPath = "/dev/stdin";
inline constexpr std::string_view StandardOutputPath = "/dev/stdout";

// What a text's first bytes say of it: a UTF-8 byte-order mark, passed
// over by every reader, or UTF-16, which none of them can take.
struct TextStart {
    std::size_t markLength = 0;  // bytes of a UTF-8 mark
    bool utf16 = false;
};
TextStart InspectTextStart(std::string_view start);
// Why a UTF-16 text is refused, and what to do.
inline constexpr std::string_view Utf16Refusal =
    "it is UTF-16 text; save it as plain text (ASCII or UTF-8) and convert that";

class TextInput {
public:
    static constexpr int EndOfInput = -1;
    static constexpr char EndOfFileChar = 26;

    TextInput() = default;
    ~TextInput();
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    void Open(const std::string& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    // The next character (0..255) without consuming it, or EndOfInput.
    int Peek()
    {
        if (pos_ < end_) return static_cast<unsigned char>(buffer_[pos_]);
        return Refill() ? static_cast<unsigned char>(buffer_[pos_]) : EndOfInput;
    }
    // Consumes and returns the next character, or EndOfInput.
    int Get()
    {
        const int c = Peek();
        if (c != EndOfInput) ++pos_;
        return c;
    }
    // Passes over every character of code 32 or less; false at the end.
    bool SkipBlanks()
    {
        for (;;) {
            const int c = Peek();
            if (c == EndOfInput) return false;
            if (c > ' ') return true;
            ++pos_;
        }
    }
    // The characters read ahead and not yet consumed, refilling the buffer
    // when none are left; empty at the end. Lets a reader scan a whole
    // token at once instead of a character at a time.
    std::string_view Ahead()
    {
        if (pos_ >= end_ && !Refill()) return {};
        return {buffer_ + pos_, end_ - pos_};
    }
    // Consumes count characters of Ahead().
    void Skip(std::size_t count) { pos_ += count; }

    std::uint64_t BytesConsumed() const { return consumedBefore_ + pos_; }
    // The line the next character stands on, from 1. A line ends at a line
    // feed, or at a carriage return in a file without line feeds. Counted
    // only when asked, from where the last count stopped, so reading pays
    // nothing for it and many calls cost no more than one.
    std::uint64_t LineNumber() const;
    std::uint64_t FileSize() const { return fileSize_; }
    dev_t Device() const { return device_; }
    ino_t Inode() const { return inode_; }

    // When the character 26 ended the input with anything but blanks
    // (space, tab, CR, LF, more 26s) after it: how many bytes followed it,
    // and the line it stands on. Known once the input was read up to the
    // mark; 0 before, and when only blanks followed it.
    std::uint64_t BytesAfterEndMark() const { return bytesAfterMark_; }
    std::uint64_t EndMarkLine() const { return endMarkLine_; }

private:
    bool Refill();
    std::size_t ReadSome(char* into, std::size_t room);
    std::size_t ReadStart(std::size_t got);
    void CountPastMark();
    void CountLineEnds(std::size_t upTo) const;

    static constexpr std::size_t BufferSize = 64 * 1024;
    int fd_ = -1;
    std::string path_;
    bool started_ = false;  // the first bytes were looked at for a byte-order mark
    bool ended_ = false;
    // The mark's place and the bytes read past it, in buffer_, until they
    // are counted.
    bool markPending_ = false;
    std::size_t pastMarkFrom_ = 0, pastMarkTo_ = 0;
    std::uint64_t bytesAfterMark_ = 0;
    std::uint64_t endMarkLine_ = 0;
    char buffer_[BufferSize];
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t consumedBefore_ = 0;
    // Line ends before buffer_[countedTo_], in this buffer and those before.
    mutable std::uint64_t lineFeeds_ = 0;
    mutable std::uint64_t returns_ = 0;
    mutable std::size_t countedTo_ = 0;
    std::uint64_t fileSize_ = 0;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

class TextOutput {
public:
    TextOutput() = default;
    ~TextOutput();
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    // How the output reaches its path.
    enum class Placement {
        None,       // nothing created yet
        Creating,   // a new file, put in place when closed
        Replacing,  // over an existing file, put in place when closed
        InPlace,    // not a regular file: written as it goes
    };

    // Starts the file anew; one already at the path is replaced when the
    // output is closed.
    void Create(const std::string& path);
    // Writes what is buffered, closes and puts the file in place; raises
    // on a failure, leaving what was at the path as it was.
    void Close();
    // Close() in two steps, for outputs that go in together: Seal writes
    // what is buffered and syncs and closes the file (raising, and leaving
    // the path as it was, on any failure); MoveIn then puts it in place.
    // An output written in place is complete once sealed.
    void Seal();
    void MoveIn();
    // Makes a whole file another library wrote by name the output's
    // content, before anything else is written. A file on the temporary
    // file's file system (CreateTemporaryFolderBeside) becomes it by a
    // rename, taking its mode and owner; otherwise, and for an output
    // written in place, its bytes are copied. `written` is gone after.
    void Take(const std::string& written);
    // The file a replacing output is put in place of, past links.
    const std::string& Target() const { return target_; }
    // Gives the output up without raising: a file that was to be put in
    // place is removed, and what was at the path stays as it was; an
    // output written in place keeps what reached it.
    void Abandon() noexcept;
    bool IsOpen() const { return fd_ >= 0; }
    Placement placement() const { return placement_; }

    void Write(std::string_view text)
    {
        if (text.size() > BufferSize - used_) Flush();
        if (text.size() > BufferSize) {
            WriteThrough(text);
            return;
        }
        // One copy, not a loop: the loop stores used_ back at every character.
        if (!text.empty()) std::memcpy(buffer_ + used_, text.data(), text.size());
        used_ += text.size();
    }
    void WriteLine(std::string_view text)
    {
        Write(text);
        Write("\r\n");
    }
    // Room for count characters (a line's worth, far below the buffer's
    // size) straight in the buffer, and then how many of them were
    // written: a writer builds its line in place, with no copy between.
    char* Reserve(std::size_t count)
    {
        if (count > BufferSize - used_) Flush();
        return buffer_ + used_;
    }
    void Commit(std::size_t count) { used_ += count; }
    void Flush();

private:
    void WriteThrough(std::string_view text);
    bool Adopt(const std::string& written);
    void CopyIn(const std::string& written);

    static constexpr std::size_t BufferSize = 64 * 1024;
    int fd_ = -1;
    std::string path_;     // as given, for messages
    std::string target_;   // the file it leads to, past symbolic links
    TemporaryFile temporary_;
    Placement placement_ = Placement::None;
    char buffer_[BufferSize];
    std::size_t used_ = 0;
};
