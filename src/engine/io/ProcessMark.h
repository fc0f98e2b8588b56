// Who made a temporary folder, in a form that outlives the maker: its
// process id with the boot and the PID namespace that id belongs to. A
// later run can then prove the maker gone before it removes what a
// killed run left: same boot, same namespace, and no process of that id.
// A folder made in another boot, on another machine or in another
// container is never proved gone, and stays.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// "griva-PID-NAMESPACE-BOOT" for this process (BOOT: 16 hexadecimal
// digits of the kernel's boot id); nothing when /proc does not tell.
std::optional<std::string> ThisProcessMark();

// True only for a mark ThisProcessMark made in this boot and PID
// namespace, for a process other than this one that no longer exists.
bool MarkedProcessIsGone(std::string_view mark);
