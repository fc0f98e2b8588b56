// What a fuzzer that runs the whole conversion on its input needs: a file
// in memory reachable by a path, and a host that never asks.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <optional>
#include <string_view>

#include "engine/run/ConversionRun.h"

// A file that lives in memory only, reachable by a path.
class MemoryFile {
public:
    explicit MemoryFile(const char* name) : fd_(memfd_create(name, 0))
    {
        Check(fd_ >= 0, "memfd_create failed");
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    const std::string& Path() const { return path_; }

    void Fill(std::string_view front, std::string_view rest) const
    {
        Check(ftruncate(fd_, 0) == 0, "ftruncate failed");
        Check(pwrite(fd_, front.data(), front.size(), 0) == static_cast<ssize_t>(front.size()), "write failed");
        Check(pwrite(fd_, rest.data(), rest.size(), static_cast<off_t>(front.size())) ==
                  static_cast<ssize_t>(rest.size()),
              "write failed");
    }
    std::string Content() const
    {
        std::string content(static_cast<std::size_t>(lseek(fd_, 0, SEEK_END)), '\0');
        Check(pread(fd_, content.data(), content.size(), 0) == static_cast<ssize_t>(content.size()), "read failed");
        return content;
    }

private:
    static void Check(bool holds, const char* what)
    {
        if (holds) return;
        std::fprintf(stderr, "MemoryFile: %s\n", what);
        std::abort();
    }

    int fd_;
    std::string path_;
};

// Says Yes to the replace question (the output file always exists), never
// cancels, and keeps the last message; a fuzzer checks more by overriding.
class YesHost : public RunHost {
public:
    MsgAnswer MessageDlg(const RunMessage& message) override
    {
        lastMessage = message.id;
        return RowOf(message.id).buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    void BeginProgress() override {}
    void ShowProgress(const ProgressLine&) override {}
    bool Cancelled() const override { return false; }
    void HideProgress() override {}
    void Reported(const OddInput&) override {}

    std::optional<MessageId> lastMessage;
};
