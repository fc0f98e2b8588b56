#include "engine/io/FileReplacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <chrono>
#include <climits>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/InOutError.h"
#include "engine/io/ProcessMark.h"
#include "engine/io/StopSignals.h"

namespace {

constexpr int MaxLinksFollowed = 40;  // as the kernel does
constexpr int NameAttempts = 100;
constexpr std::size_t SuffixLength = 6;
// "." before the name, "." and the suffix after it, within NAME_MAX.
constexpr std::size_t MaxNameKept = NAME_MAX - 2 - SuffixLength;

// Six letters or digits that differ from run to run and call to call;
// O_EXCL settles any clash.
std::string RandomSuffix()
{
    static std::uint64_t counter = 0;
    std::uint64_t x = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                      (static_cast<std::uint64_t>(::getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15u);
    // splitmix64's finaliser spreads neighbouring inputs over all bits.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    x ^= x >> 31;
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (std::size_t i = 0; i < SuffixLength; ++i) {
        suffix += Alphabet[x % (sizeof Alphabet - 1)];
        x /= sizeof Alphabet - 1;
    }
    return suffix;
}

bool IsSuffixLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "." + a name + "." + six letters: a temporary name for any target.
bool IsTemporaryName(std::string_view name)
{
    if (name.size() < 3 + SuffixLength || name[0] != '.' || name[name.size() - SuffixLength - 1] != '.') return false;
    for (std::size_t i = name.size() - SuffixLength; i < name.size(); ++i)
        if (!IsSuffixLetter(name[i])) return false;
    return true;
}

// ".griva-PID-NAMESPACE-BOOT" after a temporary name: what lets a later
// run prove the file or folder a killed run's (ProcessMark.h). Empty
// when /proc does not tell; such a name is then never removed.
std::string MarkTail()
{
    const std::optional<std::string> mark = ThisProcessMark();
    return mark ? "." + *mark : "";
}

void SyncFolder(const std::string& folder) noexcept
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The rename has happened: a folder that cannot be synced (some file
    // systems refuse) changes nothing the user could act on.
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void RemoveLeftTemporaries(const std::string& target) noexcept
{
    RemoveLeftovers(FolderOf(target));
}

void RefuseUnfollowableLink(const std::string& path, int statError)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return;
    std::error_code ignored;
    const std::string target = std::filesystem::read_symlink(path, ignored).string();
    throw InOutError(InOutCodeFromErrno(statError), path,
                     "a symbolic link to " + target + " that cannot be followed: " + std::strerror(statError));
}

std::optional<std::string> FollowLinks(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path current = path;
    for (int i = 0; i < MaxLinksFollowed; ++i) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error)) || error) return current.string();
        // The folder may itself be reached through links (/dev/fd is one).
        const fs::path folder = fs::canonical(current.parent_path().empty() ? "." : current.parent_path(), error);
        if (!error && folder.string().starts_with("/proc/")) return std::nullopt;
        const fs::path next = fs::read_symlink(current, error);
        if (error) return current.string();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current.string();  // a loop: creating through it fails with ELOOP
}

TemporaryFile CreateTemporaryBeside(const std::string& target, const struct stat* existing,
                                    const std::string& reportedPath, Leftover leftover)
{
    const std::string tail = leftover == Leftover::Removable ? MarkTail() : "";
    const std::string stem = FolderOf(target) + "/." + NameOf(target).substr(0, MaxNameKept - tail.size()) + ".";
    const mode_t mode = existing ? 0600 : 0666;
    TemporaryFile temporary;
    for (int attempt = 0; temporary.fd < 0; ++attempt) {
        StopSignals::ThrowIfStopped(true);
        temporary.path = stem + RandomSuffix() + tail;
        temporary.fd = ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (temporary.fd >= 0) break;
        const int error = errno;
        // The folder is there and takes no new file (/proc, /sys): no file is missing.
        if (error == ENOENT && IsDirectory(FolderOf(target)))
            throw InOutError(AccessDeniedCode, reportedPath, "no file can be created in " + FolderOf(target));
        if (error != EINTR && !(error == EEXIST && attempt < NameAttempts)) RaiseInOutError(error, reportedPath);
    }
    if (existing) {
        // The owner first: changing it clears set-user-ID bits that the
        // mode then puts back. Only root may give a file away; for anyone
        // else this fails and the file becomes theirs, as with any editor.
        [[maybe_unused]] const int owned = ::fchown(temporary.fd, existing->st_uid, existing->st_gid);
        if (::fchmod(temporary.fd, existing->st_mode & 07777) != 0) {
            const int error = errno;
            Discard(temporary);
            RaiseInOutError(error, reportedPath);
        }
    }
    return temporary;
}

std::string CreateTemporaryFolderBeside(const std::string& target, const std::string& reportedPath)
{
    RemoveLeftovers(FolderOf(target));
    const std::string tail = MarkTail();
    const std::string stem = FolderOf(target) + "/." + NameOf(target).substr(0, MaxNameKept - tail.size()) + ".";
    for (int attempt = 0;; ++attempt) {
        StopSignals::ThrowIfStopped(true);
        std::string folder = stem + RandomSuffix() + tail;
        if (::mkdir(folder.c_str(), 0700) == 0) return folder;
        if (errno != EINTR && !(errno == EEXIST && attempt < NameAttempts)) RaiseInOutError(errno, reportedPath);
    }
}

void RemoveLeftovers(const std::string& folder) noexcept
{
    namespace fs = std::filesystem;
    const std::optional<std::string> mark = ThisProcessMark();
    if (!mark) return;
    std::vector<std::string> files, folders;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::size_t dot = name.rfind('.');
        if (dot == std::string::npos || !IsTemporaryName(std::string_view(name).substr(0, dot)) ||
            !MarkedProcessIsGone(std::string_view(name).substr(dot + 1)))
            continue;
        struct stat status {};
        if (::lstat(entry.path().c_str(), &status) != 0 || status.st_uid != ::geteuid()) continue;
        if (S_ISDIR(status.st_mode)) folders.push_back(name);
        if (S_ISREG(status.st_mode)) files.push_back(name);
    }
    // A file is judged and removed by its name alone: unlink removes the
    // entry, never what a link leads to.
    for (const auto& name : files) ::unlink((folder + "/" + name).c_str());
    for (const auto& name : folders) {
        // Made ours by a rename first, so that what is removed is what was
        // judged, and a run killed while removing it leaves it to the next.
        const std::string stem = name.substr(0, name.rfind('.') - SuffixLength);
        const std::string ours = folder + "/" + stem + RandomSuffix() + "." + *mark;
        if (::rename((folder + "/" + name).c_str(), ours.c_str()) == 0) RemoveTemporaryFolder(ours);
    }
}

void RemoveTemporaryFolder(const std::string& folder) noexcept
{
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

void PutInPlace(TemporaryFile& temporary, const std::string& target, const std::string& reportedPath)
{
    Seal(temporary, reportedPath);
    MoveIn(temporary, target, reportedPath);
}

void Seal(TemporaryFile& temporary, const std::string& reportedPath)
{
    if (temporary.fd < 0) return;
    int error = 0;
    if (::fsync(temporary.fd) != 0) error = errno;
    const int fd = temporary.fd;
    temporary.fd = -1;
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) {
        Discard(temporary);
        RaiseInOutError(error, reportedPath);
    }
}

void MoveIn(TemporaryFile& temporary, const std::string& target, const std::string& reportedPath)
{
    if (::rename(temporary.path.c_str(), target.c_str()) != 0) {
        const int error = errno;
        Discard(temporary);
        RaiseInOutError(error, reportedPath);
    }
    temporary.path.clear();
    SyncFolder(FolderOf(target));
}

void Discard(TemporaryFile& temporary) noexcept
{
    if (temporary.fd >= 0) ::close(temporary.fd);
    temporary.fd = -1;
    if (!temporary.path.empty()) ::unlink(temporary.path.c_str());
    temporary.path.clear();
}
