// Putting a new file in an old one's place whole, or not at all.
//
// The new content goes into a temporary file in the same folder (a hidden
// name made from the target's and this process's mark), which is synced to
// disk and then renamed over the target: a reader, a crash or a second
// run writing the same path sees either the old file or the new one,
// never a part. The folder is synced after the rename, as careful tools
// do, so the new name survives a power cut too.
#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>

// The file a path leads to once symbolic links are followed, so that
// replacing it keeps the links. A path that leads nowhere yet is its own
// target, as is one whose links cannot be read. Nothing when the links
// pass through /proc (/dev/stdout, /dev/fd/3): such a path names a file
// the program was handed open, which must be written where it is.
std::optional<std::string> FollowLinks(const std::string& path);

struct TemporaryFile {
    int fd = -1;
    std::string path;
};

// What a later run may do with a temporary file a killed run left.
enum class Leftover {
    Removable,  // named with the maker's mark: removed once it is gone
    Kept,       // holds the user's old file while files are swapped: never removed
};

// Creates the temporary file beside target:
// ".NAME.xxxxxx.griva-PID-NAMESPACE-BOOT" (ProcessMark.h), or without
// the mark when it is to be kept. With existing set, it takes that
// file's permission bits and, where allowed, its owner; otherwise the
// permissions a new file gets (0666 less the umask). Raises InOutError,
// naming reportedPath.
TemporaryFile CreateTemporaryBeside(const std::string& target, const struct stat* existing,
                                    const std::string& reportedPath, Leftover leftover = Leftover::Removable);

// Syncs and closes the temporary file and renames it onto target. On
// failure the temporary file is removed and InOutError raised, naming
// reportedPath; the target is then as it was.
void PutInPlace(TemporaryFile& temporary, const std::string& target, const std::string& reportedPath);

// The two halves of PutInPlace, for files that must all be complete
// before any is moved in: Seal syncs and closes (a full disk shows here
// at the latest), MoveIn renames. Both remove the temporary file and
// raise on failure.
void Seal(TemporaryFile& temporary, const std::string& reportedPath);
void MoveIn(TemporaryFile& temporary, const std::string& target, const std::string& reportedPath);

// A folder of its own beside target, for a library that writes files by
// name: they are then taken in whole (TextOutput::Take) by a rename on the
// same file system instead of a copy. Named as a temporary file is, mark
// and all. Leftovers in the same folder are removed first
// (RemoveLeftovers). Raises InOutError, naming reportedPath.
std::string CreateTemporaryFolderBeside(const std::string& target, const std::string& reportedPath);

// Removes from folder what killed runs left: the temporary files and
// folders (for any name) this user owns whose mark proves their maker
// gone. Nothing without such a mark is ever touched, however old or
// however like ours its name (".out.BDY.backup", rsync's
// ".report.json.Ab3dEf"); nor one another run is still using, nor a link.
void RemoveLeftovers(const std::string& folder) noexcept;

// Removes the folder and all it holds; never raises.
void RemoveTemporaryFolder(const std::string& folder) noexcept;

// Raises the error for a path that is a symbolic link stat() could not
// follow (statError: its errno): a link to nothing, a loop, a folder on
// the way closed to us. Writing through it would create a file the user
// never named, or fail later than it should. Returns for anything else.
void RefuseUnfollowableLink(const std::string& path, int statError);

// The name's folder and its last part ("." and the whole for a bare name).
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// RemoveLeftovers for target's folder, once a file was put in place there.
void RemoveLeftTemporaries(const std::string& target) noexcept;

// Closes and removes the temporary file; never raises.
void Discard(TemporaryFile& temporary) noexcept;
