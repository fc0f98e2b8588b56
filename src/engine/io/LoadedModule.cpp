#include "engine/io/LoadedModule.h"

#include <dlfcn.h>

#include <filesystem>

#include "engine/io/StopSignals.h"

#if !defined(__EMSCRIPTEN__)
namespace {

std::filesystem::path ProgramFolder()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace
#endif

std::optional<LoadedModule> LoadedModule::Load(std::string_view file, std::string& error)
{
#if defined(__EMSCRIPTEN__)
    // A page in a web browser has no modules (dlopen would abort the
    // page): what needs one is not available there.
    static_cast<void>(file);
    error = "not available in a web browser";
    return std::nullopt;
#else
    void* handle = nullptr;
    std::string reason;
    for (const auto& folder : {ProgramFolder(), std::filesystem::path(GRIVA_MODULE_DIR)}) {
        handle = ::dlopen((folder / file).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle) break;
        const char* why = ::dlerror();
        if (reason.empty() && why) reason = why;  // the first folder's reason tells most
    }
    if (!handle) {
        error = reason;
        return std::nullopt;
    }
    // The module's own copy of the stop requests would never be set.
    if (auto share = reinterpret_cast<decltype(&GrivaShareStopRequests)>(::dlsym(handle, ShareStopRequestsName)))
        share(StopSignals::Requests());
    return LoadedModule(file, handle);
#endif
}

bool LoadedModule::Complete(std::string& error) const
{
    if (!missing_) return true;
    error = file_ + " lacks its entry point" + (asked_ > 1 ? "s" : "");
    return false;
}

void* LoadedModule::Symbol(const char* name) const
{
    return ::dlsym(handle_, name);
}
