/*
 * Answers questions about a path with stat(), which follows symbolic links; an empty path or any
 * stat failure (missing file, no permission) gives false, never an error.
 */
#include "engine/io/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

bool FileExists(const std::string& path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return false;
    // Anything but a directory counts, so a pipe, a device or a socket exists here.
    return !S_ISDIR(info.st_mode);
}

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsDirectory(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsSameFile(const std::string& path, dev_t device, ino_t inode)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return false;
    return S_ISREG(info.st_mode) && info.st_dev == device && info.st_ino == inode;
}

std::string CurrentDirectory()
{
    std::vector<char> buffer(4096);
    // Each failed getcwd doubles the buffer, from 4096 bytes up to a last try of 2 MiB; after that
    // the result is empty.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (buffer.size() > (1u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}
