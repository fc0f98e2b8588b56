#include "gui/LoadedLibraries.h"

#include <dlfcn.h>
#include <proj.h>  // for PJ_INFO only: nothing of PROJ is linked here

namespace {

// A function of a library already in the process, or null. POSIX
// guarantees a function pointer fits what dlsym returns.
template <typename Function>
Function* Loaded(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_DEFAULT, name));
}


}  // namespace

QString LoadedGdalVersion()
{
    const auto versionInfo = Loaded<const char*(const char*)>("GDALVersionInfo");
    return versionInfo ? QString::fromUtf8(versionInfo("RELEASE_NAME")) : QString();
}

QString LoadedProjVersion()
{
    const auto info = Loaded<decltype(proj_info)>("proj_info");
    if (!info) return {};
    const PJ_INFO loaded = info();
    return QStringLiteral("%1.%2.%3").arg(loaded.major).arg(loaded.minor).arg(loaded.patch);
}
