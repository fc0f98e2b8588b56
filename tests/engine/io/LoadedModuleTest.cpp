// The one module loader, on the datum module every build has: found
// beside the program, its entry points looked up, and the reasons when
// the module or an entry is missing.
#include <gtest/gtest.h>

#include <string>

#include "engine/datum/DatumModule.h"
#include "engine/io/LoadedModule.h"

TEST(LoadedModule, FindsTheModuleBesideTheProgramAndItsEntries)
{
    std::string error;
    auto module = LoadedModule::Load(DatumModuleName, error);
    ASSERT_TRUE(module) << error;
    decltype(&GrivaOpenDatumShift) open = nullptr;
    decltype(&GrivaCloseDatumShift) close = nullptr;
    module->Find("GrivaOpenDatumShift", open);
    module->Find("GrivaCloseDatumShift", close);
    EXPECT_TRUE(module->Complete(error));
    EXPECT_TRUE(open && close);
}

TEST(LoadedModule, SaysWhyWhenTheModuleOrAnEntryIsMissing)
{
    std::string error;
    EXPECT_FALSE(LoadedModule::Load("griva-nothing.so", error));
    EXPECT_NE(error.find("griva-nothing.so"), std::string::npos) << error;

    auto module = LoadedModule::Load(DatumModuleName, error);
    ASSERT_TRUE(module) << error;
    void (*missing)() = nullptr;
    module->Find("GrivaNoSuchEntry", missing);
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(module->Complete(error));
    EXPECT_EQ(error, "griva-datum.so lacks its entry point");
}
