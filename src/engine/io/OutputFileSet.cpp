#include "engine/io/OutputFileSet.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/io/FileReplacement.h"
#include "engine/io/InOutError.h"
#include "engine/io/StopSignals.h"

namespace {

// Holds the folder's lock while this run swaps its files in: two runs
// writing the same set of files (a Shapefile) then swap one after the
// other, and the set in place is always one run's whole. The lock is the
// folder's own, so no lock file is left behind; it goes with the
// descriptor, whatever ends the process. Where the file system has no
// such locks, the files are swapped without one.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Waits for the lock; a stop asked for meanwhile raises Interrupted.
    void Take(const std::string& folder)
    {
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) StopSignals::ThrowIfStopped();
    }

private:
    int fd_ = -1;
};

}  // namespace

OutputFileSet::~OutputFileSet()
{
    Abandon();
}

TextOutput& OutputFileSet::Add(const std::string& path)
{
    members_.push_back(std::make_unique<TextOutput>());
    members_.back()->Create(path);
    return *members_.back();
}

void OutputFileSet::RemoveWith(const std::string& path)
{
    removed_.push_back(path);
}

void OutputFileSet::Abandon() noexcept
{
    for (auto& member : members_) member->Abandon();
    members_.clear();
    removed_.clear();
}

// Each old file is renamed onto a fresh temporary name beside it; what is
// renamed is the file, so its links and its mode go with it and come back.
// The name has no mark: a run killed here leaves the old file to the user.
void OutputFileSet::SetOldFilesAside(std::vector<SetAside>& asides)
{
    std::vector<std::string> olds;
    for (const auto& member : members_)
        if (member->placement() == TextOutput::Placement::Replacing) olds.push_back(member->Target());
    for (const auto& path : removed_) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) olds.push_back(path);
    }
    for (const auto& original : olds) {
        TemporaryFile reserved = CreateTemporaryBeside(original, nullptr, original, Leftover::Kept);
        ::close(reserved.fd);
        reserved.fd = -1;
        if (::rename(original.c_str(), reserved.path.c_str()) != 0) {
            const int error = errno;
            Discard(reserved);
            PutBack(asides);
            RaiseInOutError(error, original);
        }
        asides.push_back({original, reserved.path});
    }
}

void OutputFileSet::PutBack(std::vector<SetAside>& asides) noexcept
{
    for (auto it = asides.rbegin(); it != asides.rend(); ++it) ::rename(it->aside.c_str(), it->original.c_str());
    asides.clear();
}

void OutputFileSet::Commit()
{
    try {
        for (auto& member : members_) member->Seal();
    } catch (...) {
        Abandon();
        throw;
    }
    if (members_.size() == 1 && removed_.empty()) {
        // One file: the rename over the old one is the whole change.
        try {
            members_.front()->MoveIn();
        } catch (...) {
            Abandon();
            throw;
        }
        members_.clear();
        return;
    }
    FolderLock lock;
    std::vector<SetAside> asides;
    try {
        for (const auto& member : members_)
            if (member->placement() != TextOutput::Placement::InPlace) {
                lock.Take(FolderOf(member->Target()));
                break;
            }
        SetOldFilesAside(asides);
    } catch (...) {
        // A stop while the old files are set aside brings them back too.
        PutBack(asides);
        Abandon();
        throw;
    }
    std::vector<std::string> movedIn;
    for (auto& member : members_) {
        try {
            member->MoveIn();
            if (member->placement() != TextOutput::Placement::InPlace) movedIn.push_back(member->Target());
        } catch (...) {
            // The new files go, the old ones come back over them.
            for (const auto& path : movedIn) ::unlink(path.c_str());
            PutBack(asides);
            Abandon();
            throw;
        }
    }
    for (const auto& each : asides) ::unlink(each.aside.c_str());
    members_.clear();
    removed_.clear();
}
