// Temporary files and folders a killed run left are removed by the next
// run that writes in the same folder, and only those: one whose maker
// still runs, or that cannot be proved a gone run's, stays.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/io/FileReplacement.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Another process that makes a temporary folder beside target, with a
// file in it, and then waits to be killed, as a run killed while it
// writes: its folder stays.
class OtherRun {
public:
    explicit OtherRun(const std::string& target)
    {
        int told[2];
        if (::pipe(told) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(told[0]);
            const std::string folder = CreateTemporaryFolderBeside(target, target);
            WriteBytes(folder + "/" + NameOf(target), "written");
            [[maybe_unused]] const ssize_t sent = ::write(told[1], folder.data(), folder.size());
            ::close(told[1]);
            for (;;) ::pause();
        }
        ::close(told[1]);
        char buffer[4096];
        for (ssize_t n; (n = ::read(told[0], buffer, sizeof buffer)) > 0;)
            folder_.append(buffer, static_cast<std::size_t>(n));
        ::close(told[0]);
    }
    ~OtherRun() { Kill(); }
    OtherRun(const OtherRun&) = delete;
    OtherRun& operator=(const OtherRun&) = delete;

    void Kill()
    {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    const std::string& folder() const { return folder_; }
    std::string name() const { return fs::path(folder_).filename().string(); }

private:
    pid_t pid_ = 0;
    std::string folder_;
};

enum class Kind { Folder, File, Link };

std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(LeftFolders, AGoneRunsFoldersGoAndARunningOnesStay)
{
    TempDir dir;
    const std::string target = dir.Path("b.kml");
    OtherRun gone(target), goneOtherName(dir.Path("c.gpx")), running(target);
    ASSERT_FALSE(gone.folder().empty());
    ASSERT_FALSE(running.folder().empty());
    gone.Kill();
    goneOtherName.Kill();
    ASSERT_TRUE(fs::exists(gone.folder() + "/b.kml"));

    const std::string own = CreateTemporaryFolderBeside(target, target);
    EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{running.name(), NameOf(own)}));
    EXPECT_EQ(ReadBytes(running.folder() + "/b.kml"), "written");

    // Once that run is killed too, its folder goes; this process's own stays.
    running.Kill();
    RemoveLeftovers(dir.path());
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{NameOf(own)});
}

TEST(LeftFolders, NothingThatIsNotProvedAGoneRunsIsTouched)
{
    TempDir dir;
    OtherRun gone(dir.Path("b.kml"));
    gone.Kill();
    // ".b.kml.xxxxxx.griva-PID-NAMESPACE-BOOT"
    const std::string name = gone.name();
    const std::size_t markAt = name.rfind('.') + 1;
    const std::string mark = name.substr(markAt);
    const std::string pid = mark.substr(6, mark.find('-', 6) - 6);
    const std::string place = mark.substr(6 + pid.size());  // "-NAMESPACE-BOOT"
    const std::string lastBootDigit = place.back() == '0' ? "1" : "0";
    const std::string otherBoot = place.substr(0, place.size() - 1) + lastBootDigit;
    const std::string otherSpace = "-1" + place.substr(place.find('-', 1));

    const struct {
        std::string name;
        Kind kind;
    } alike[] = {
        {".b.kml.aaaaaa.griva-" + pid + otherBoot, Kind::Folder},   // another boot, or machine
        {".b.kml.bbbbbb.griva-" + pid + otherSpace, Kind::Folder},  // another container
        {".b.kml.cccccc.other-" + pid + place, Kind::Folder},       // not ours
        {".b.kml.dddddd.griva-0" + pid + place, Kind::Folder},
        {".b.kml.eeeeee.griva-" + std::to_string(::getpid()) + place, Kind::Folder},  // this process's
        {"b.kml.ffffff.griva-" + pid + place, Kind::Folder},        // not hidden
        {".b.kml.gg.griva-" + pid + place, Kind::Folder},
        {".b.kml.iiiiii.griva-" + pid + place, Kind::Link},
        // What a user or another tool keeps beside a file: like a bare
        // temporary name, but with no mark.
        {".b.kml.backup", Kind::File},
        {".b.kml.Ab3dEf", Kind::File},  // rsync's partial file
        {".b.kml.Ab3dEf", Kind::Folder},
    };
    fs::create_directory(dir.Path("real"));
    WriteBytes(dir.Path("real/kept"), "kept");
    std::set<std::string> kept{"real"};
    for (const auto& each : alike) {
        const std::string path = dir.Path(each.name);
        if (fs::exists(path)) continue;
        if (each.kind == Kind::Folder) {
            fs::create_directory(path);
            WriteBytes(path + "/kept", "kept");
        } else if (each.kind == Kind::File) {
            WriteBytes(path, "kept");
        } else {
            fs::create_directory_symlink("real", path);
        }
        kept.insert(each.name);
    }

    // A gone run's temporary file goes with its folders.
    WriteBytes(dir.Path(".b.kml.hhhhhh.griva-" + pid + place), "left");

    RemoveLeftovers(dir.path());
    EXPECT_EQ(Entries(dir.path()), kept);
    EXPECT_EQ(ReadBytes(dir.Path("real/kept")), "kept");
}
