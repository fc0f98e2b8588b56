// A file that lives in memory only, reachable by a path, for fuzzers that
// run the whole conversion on their input.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

class MemoryFile {
public:
    // memfd_create gives an anonymous file; its /proc/self/fd path lets code that opens files by
    // name reach it.
    explicit MemoryFile(const char* name) : fd_(memfd_create(name, 0))
    {
        Check(fd_ >= 0, "memfd_create failed");
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    const std::string& Path() const { return path_; }

    void Fill(std::string_view front, std::string_view rest) const
    {
        // Truncating first drops what a longer earlier fill left, so the file holds exactly front
        // then rest; a 10-byte fill after a 100-byte one leaves 10 bytes.
        Check(ftruncate(fd_, 0) == 0, "ftruncate failed");
        Check(pwrite(fd_, front.data(), front.size(), 0) == static_cast<ssize_t>(front.size()), "write failed");
        Check(pwrite(fd_, rest.data(), rest.size(), static_cast<off_t>(front.size())) ==
                  static_cast<ssize_t>(rest.size()),
              "write failed");
    }
    std::string Content() const
    {
        // Seeking to the end gives the size; pread reads from offset 0 whatever the file position.
        std::string content(static_cast<std::size_t>(lseek(fd_, 0, SEEK_END)), '\0');
        Check(pread(fd_, content.data(), content.size(), 0) == static_cast<ssize_t>(content.size()), "read failed");
        return content;
    }

private:
    // A failed file call aborts, so a fuzzer stops there rather than running on a half-written
    // file.
    static void Check(bool holds, const char* what)
    {
        if (holds) return;
        std::fprintf(stderr, "MemoryFile: %s\n", what);
        std::abort();
    }

    int fd_;
    std::string path_;
};
