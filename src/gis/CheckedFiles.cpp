/*
 * Provides a GDAL virtual file system whose files are plain POSIX descriptors behind a
 * one-megabyte write buffer. It records the first system error and reports it through CPLError, so
 * a full disk reaches GDAL's error channel even from writers that ignore write results, and again
 * at close. CheckedName installs the handler once and maps a path to its prefixed name. GDAL then
 * calls the callbacks set in Install; open makes a CheckedFile that the handle owns until close
 * deletes it. stat, unlink and directory reads go to the real path through GDAL's own functions.
 */
#include "gis/CheckedFiles.h"

#include <cpl_error.h>
#include <cpl_vsi.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>

namespace {

// The names GDAL is given are this prefix and the absolute path without
// its first slash, which the callbacks put back.
constexpr const char* Prefix = "/vsigriva_checked/";

// GDAL's writers print a coordinate or a tag at a time; a write to the
// system every megabyte keeps the calls few.
constexpr std::size_t BufferSize = std::size_t{1} << 20;

// The callbacks get the name after the prefix: "/vsigriva_checked/tmp/a.gpkg" arrives as
// "tmp/a.gpkg" and becomes "/tmp/a.gpkg".
std::string RealPath(const char* name)
{
    return std::string("/") + name;
}

// Maps fopen modes: "rb" gives O_RDONLY and "r+b" O_RDWR; "wb" gives O_WRONLY, O_CREAT and
// O_TRUNC, and "a+" gives O_RDWR, O_CREAT and O_APPEND. Any mode not starting with 'r' or 'a'
// truncates.
int OpenFlags(const std::string& access)
{
    const bool both = access.find('+') != std::string::npos;
    if (access.starts_with('r')) return both ? O_RDWR : O_RDONLY;
    const int kind = access.starts_with('a') ? O_APPEND : O_TRUNC;
    return (both ? O_RDWR : O_WRONLY) | O_CREAT | kind;
}

class CheckedFile {
public:
    CheckedFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    static CheckedFile* Open(const char* name, const char* access)
    {
        std::string path = RealPath(name);
        const int flags = OpenFlags(access);
        int fd = -1;
        // Retried when a signal interrupts it; O_CLOEXEC keeps the descriptor out of child
        // processes, and 0666 is narrowed by the umask.
        do fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) return nullptr;  // GDAL tells of it, errno set
        auto* file = new CheckedFile(fd, std::move(path));
        // Appending starts at the end, so Tell reports the true position from the start.
        if (flags & O_APPEND) file->offset_ = static_cast<vsi_l_offset>(::lseek(fd, 0, SEEK_END));
        return file;
    }

    // Counts all or nothing, and after the first failure nothing is accepted. With 900 KB
    // buffered, a 200 KB write does not fit the remaining 124 KB, so the buffer is drained first;
    // a write of 1 MB or more goes straight to the file after the drain, keeping the bytes in
    // order.
    std::size_t Write(const void* data, std::size_t size, std::size_t count)
    {
        if (failure_ != 0 || size == 0 || count == 0) return 0;
        if (count > std::numeric_limits<std::size_t>::max() / size) {
            Fail(EFBIG, "write");
            return 0;
        }
        const std::size_t length = size * count;
        if (length > BufferSize - used_ && !Drain()) return 0;
        if (length >= BufferSize) {
            if (!WriteOut(static_cast<const char*>(data), length)) return 0;
        } else {
            if (!buffer_) buffer_ = std::make_unique<char[]>(BufferSize);
            std::memcpy(buffer_.get() + used_, data, length);
            used_ += length;
        }
        return count;
    }

    int Seek(vsi_l_offset offset, int whence)
    {
        // A seek to the current position keeps the buffer; any other seek drains it first, because
        // buffered bytes belong at the old offset.
        if (whence == SEEK_SET && offset == Tell()) return 0;
        if (!Drain()) return -1;
        const off_t to = ::lseek(fd_, static_cast<off_t>(offset), whence);
        if (to < 0) return -1;
        offset_ = static_cast<vsi_l_offset>(to);
        atEnd_ = false;
        return 0;
    }

    vsi_l_offset Tell() const { return offset_ + used_; }

    // Drains first so that reads see bytes written earlier, and loops over short reads. It returns
    // whole items only, but the bytes of a partial item still advance the offset.
    std::size_t Read(void* data, std::size_t size, std::size_t count)
    {
        if (size == 0 || count == 0 || !Drain()) return 0;
        if (count > std::numeric_limits<std::size_t>::max() / size) return 0;
        auto* to = static_cast<char*>(data);
        std::size_t got = 0;
        while (got < size * count) {
            const ssize_t n = ::read(fd_, to + got, size * count - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                atEnd_ = n == 0;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        offset_ += got;
        return got / size;
    }

    int Eof() const { return atEnd_ ? 1 : 0; }

    int Flush() { return Drain() ? 0 : -1; }

    // The offset is left where it was, even when it lies past the new length.
    int Truncate(vsi_l_offset length)
    {
        if (!Drain()) return -1;
        if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
            Fail(errno, "shorten");
            return -1;
        }
        return 0;
    }

    // Closes and deletes the file's handle: 0 only when every byte given
    // reached the file.
    int Close()
    {
        // A drain failure is already recorded in failure_; an interrupted close is not counted as
        // a failure.
        Drain();
        if (::close(fd_) != 0 && errno != EINTR) Fail(errno, "close");
        const int failure = failure_;
        if (failure != 0) Raise(failure, "write");  // again: the close is where the end of a write is checked
        delete this;
        return failure != 0 ? -1 : 0;
    }

private:
    // Private so that only Close deletes a file.
    ~CheckedFile() = default;

    bool Drain()
    {
        // used_ is cleared even when the write fails, so a failed buffer is never sent twice.
        if (used_ == 0) return failure_ == 0;
        const bool written = WriteOut(buffer_.get(), used_);
        used_ = 0;
        return written;
    }

    // Loops over partial writes; a write that returns zero bytes is recorded as EIO.
    bool WriteOut(const char* data, std::size_t length)
    {
        if (failure_ != 0) return false;
        while (length > 0) {
            const ssize_t n = ::write(fd_, data, length);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                Fail(n < 0 ? errno : EIO, "write");
                return false;
            }
            data += n;
            length -= static_cast<std::size_t>(n);
            offset_ += static_cast<vsi_l_offset>(n);
        }
        return true;
    }

    void Fail(int error, const char* what)
    {
        // Only the first failure is kept and reported; later ones are neither recorded nor raised.
        if (failure_ != 0) return;
        failure_ = error;
        Raise(error, what);
    }

    // errno holds the reason while GDAL's error handlers run, for those
    // that keep the system's reason.
    void Raise(int error, const char* what) const
    {
        // Set before CPLError for handlers that read errno, and again after because CPLError may
        // change it.
        errno = error;
        CPLError(CE_Failure, CPLE_FileIO, "cannot %s %s: %s", what, path_.c_str(), std::strerror(error));
        errno = error;
    }

    int fd_;
    std::string path_;
    // Allocated on the first buffered write, so a file that is only read never gets one.
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    vsi_l_offset offset_ = 0;  // the file's own offset, where the buffer goes
    int failure_ = 0;          // errno of the first failure
    // Set when a read reaches the end, cleared by a seek.
    bool atEnd_ = false;
};

CheckedFile& File(void* handle)
{
    return *static_cast<CheckedFile*>(handle);
}

void Install()
{
    // Callbacks left unset stay null as the allocator left them.
    VSIFilesystemPluginCallbacksStruct* callbacks = VSIAllocFilesystemPluginCallbacksStruct();
    callbacks->pUserData = nullptr;
    callbacks->stat = [](void*, const char* name, VSIStatBufL* status, int flags) {
        return VSIStatExL(RealPath(name).c_str(), status, flags);
    };
    callbacks->unlink = [](void*, const char* name) { return VSIUnlink(RealPath(name).c_str()); };
    callbacks->read_dir = [](void*, const char* name, int most) {
        return VSIReadDirEx(RealPath(name).c_str(), most);
    };
    callbacks->open = [](void*, const char* name, const char* access) -> void* {
        return CheckedFile::Open(name, access);
    };
    callbacks->tell = [](void* file) { return File(file).Tell(); };
    callbacks->seek = [](void* file, vsi_l_offset offset, int whence) { return File(file).Seek(offset, whence); };
    callbacks->read = [](void* file, void* data, std::size_t size, std::size_t count) {
        return File(file).Read(data, size, count);
    };
    callbacks->eof = [](void* file) { return File(file).Eof(); };
    callbacks->write = [](void* file, const void* data, std::size_t size, std::size_t count) {
        return File(file).Write(data, size, count);
    };
    callbacks->flush = [](void* file) { return File(file).Flush(); };
    callbacks->truncate = [](void* file, vsi_l_offset length) { return File(file).Truncate(length); };
    callbacks->close = [](void* file) { return File(file).Close(); };
    // GDAL keeps its own copy of the callbacks.
    VSIInstallPluginHandler(Prefix, callbacks);
    VSIFreeFilesystemPluginCallbacksStruct(callbacks);
}

}  // namespace

// Installs the handler once, then prefixes the absolute path without its leading slash:
// "out/a.kml" run from "/data" gives "/vsigriva_checked/data/out/a.kml".
std::string CheckedName(const std::string& path)
{
    static std::once_flag installed;
    std::call_once(installed, Install);
    std::error_code ignored;
    const std::string absolute = std::filesystem::absolute(path, ignored).string();
    return Prefix + absolute.substr(absolute.starts_with('/') ? 1 : 0);
}
