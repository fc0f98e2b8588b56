// File-system questions the program asks.
#pragma once

#include <string>
#include <sys/types.h>

// True when an entry that is not a directory exists at the path.
bool FileExists(const std::string& path);

// True when the path names a regular file (after links are followed).
bool IsRegularFile(const std::string& path);

// True when the path names an existing directory.
bool IsDirectory(const std::string& path);

// True when the path names the regular file with this device and inode
// (after links and ".." are followed). A pipe or a terminal is never the
// same file: reading and writing one cannot overwrite what is read.
bool IsSameFile(const std::string& path, dev_t device, ino_t inode);

// The process's working directory.
std::string CurrentDirectory();
