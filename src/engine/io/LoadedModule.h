// A module of the program's own, loaded when a run first needs it:
// griva-datum.so (PROJ), griva-gis.so (GDAL), griva-picture.so (Qt). A
// plain conversion loads none of them, and so none of the libraries they
// link. A module is looked for beside the program first (the build
// folder), then where it is installed, and stays loaded to the end of the
// process, as PROJ, GDAL and Qt keep state until exit; loading it again
// gives the same copy.
//
// A module that links the engine's file layer reads the program's stop
// requests from the moment it is loaded (StopSignals.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

class LoadedModule {
public:
    // Nothing, with the system's reason in `error`, when the module cannot
    // be loaded from either folder.
    static std::optional<LoadedModule> Load(std::string_view file, std::string& error);

    // Looks up an entry point by name; a missing one leaves `entry` null
    // and makes Complete() false.
    template <typename Function>
    void Find(const char* name, Function& entry)
    {
        // POSIX guarantees a function pointer fits what dlsym returns.
        entry = reinterpret_cast<Function>(Symbol(name));
        ++asked_;
        if (!entry) missing_ = true;
    }

    // True when every entry asked for was found; false, with "FILE lacks
    // its entry points" in `error`, when one was not.
    bool Complete(std::string& error) const;

private:
    LoadedModule(std::string_view file, void* handle) : file_(file), handle_(handle) {}
    void* Symbol(const char* name) const;

    std::string file_;
    void* handle_;
    int asked_ = 0;
    bool missing_ = false;
};
