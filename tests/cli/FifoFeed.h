// Feeding griva-convert its input through a named pipe, so a test decides
// how much of it the program has seen when something happens to it.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

inline void WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        ASSERT_GT(put, 0);
        done += static_cast<std::size_t>(put);
    }
}

// The writing end of a named pipe, once a reader has opened it; -1 if
// none does within the time.
inline int OpenWhenRead(const std::string& fifo)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

// True once the child sleeps and, with pipeFd given, has taken every byte
// out of that pipe: it waits for more and has handled all it was given.
inline bool WaitsForInput(pid_t child, int pipeFd = -1)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        int unread = 0;
        if (pipeFd >= 0) ::ioctl(pipeFd, FIONREAD, &unread);
        std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
        std::string pid, name, state;
        stat >> pid >> name >> state;
        if (unread == 0 && state == "S") return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// A segment of points, different for each number, ended by no marker.
inline std::string Segment(int number, int points)
{
    std::string text;
    for (int i = 0; i < points; ++i)
        text += "5" + std::to_string(i % 10) + ":" + std::to_string(number % 60) + "N+1:2:3W ";
    return text;
}
