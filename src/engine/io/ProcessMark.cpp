#include "engine/io/ProcessMark.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>

namespace {

constexpr std::string_view Prefix = "griva-";
constexpr std::size_t BootDigits = 16;

// The kernel's id of this boot, a new random UUID at each start.
std::optional<std::string> BootId()
{
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string uuid;
    if (!(in >> uuid)) return std::nullopt;
    std::string digits;
    for (const char c : uuid)
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) digits += c;
    if (digits.size() < BootDigits) return std::nullopt;
    return digits.substr(0, BootDigits);
}

// The inode of this process's PID namespace ("pid:[4026531836]"): the
// same process id means the same process only within one namespace.
std::optional<std::string> PidNamespace()
{
    char link[64];
    const ssize_t length = ::readlink("/proc/self/ns/pid", link, sizeof link - 1);
    if (length <= 0) return std::nullopt;
    const std::string_view text(link, static_cast<std::size_t>(length));
    const std::size_t open = text.find('['), close = text.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1)
        return std::nullopt;
    return std::string(text.substr(open + 1, close - open - 1));
}

// "-NAMESPACE-BOOT", what follows the process id in this process's marks.
std::optional<std::string> ThisPlace()
{
    const auto space = PidNamespace();
    const auto boot = BootId();
    if (!space || !boot) return std::nullopt;
    return "-" + *space + "-" + *boot;
}

}  // namespace

std::optional<std::string> ThisProcessMark()
{
    const auto place = ThisPlace();
    if (!place) return std::nullopt;
    return std::string(Prefix) + std::to_string(::getpid()) + *place;
}

bool MarkedProcessIsGone(std::string_view mark)
{
    if (!mark.starts_with(Prefix)) return false;
    mark.remove_prefix(Prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(mark.data(), mark.data() + mark.size(), pid);
    if (error != std::errc() || pid <= 1 || pid == ::getpid()) return false;
    // The rest must be this boot's and this namespace's, to the letter.
    const auto place = ThisPlace();
    if (!place || std::string_view(end, static_cast<std::size_t>(mark.data() + mark.size() - end)) != *place)
        return false;
    if (std::to_string(pid).size() != static_cast<std::size_t>(end - mark.data())) return false;  // no leading zeros
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}
