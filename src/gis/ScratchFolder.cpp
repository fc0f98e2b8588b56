/*
 * Implements the two scratch folders. One lives in GDAL's /vsimem memory file system and is named
 * from the owner's address, so two exports at once use different folders. The other is a temporary
 * folder on disk beside the target. Take copies an existing file in for GDAL to update, and
 * Deliver hands a finished file to a TextOutput: from memory its bytes are written out, and from
 * disk its path is passed on. Each folder is removed with its files on destruction, so Deliver
 * must come first.
 */
#include "gis/ScratchFolder.h"

#include <cpl_conv.h>
#include <cpl_string.h>
#include <cpl_vsi.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/io/FileReplacement.h"
#include "engine/io/TextFile.h"
#include "gis/CheckedFiles.h"

std::vector<std::string> ScratchFolder::Names() const
{
    std::vector<std::string> names;
    // VSIReadDir gives null for an empty or missing folder, which the loop guards against; it also
    // skips the "." and ".." entries.
    char** list = VSIReadDir(Path().c_str());
    for (char** each = list; each && *each; ++each)
        if (std::string(*each) != "." && std::string(*each) != "..") names.emplace_back(*each);
    CSLDestroy(list);
    return names;
}

MemoryFolder::MemoryFolder(const void* owner)
    : path_("/vsimem/griva-export-" + std::to_string(reinterpret_cast<std::uintptr_t>(owner)))
{
    VSIMkdir(path_.c_str(), 0700);
}

MemoryFolder::~MemoryFolder()
{
    VSIRmdirRecursive(path_.c_str());
}

bool MemoryFolder::Take(const std::string& from, const std::string& name) const
{
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching eof is the normal end of the read; a failure without eof is a read error.
    if (!in.eof() && in.fail()) return false;
    VSILFILE* out = VSIFOpenL((path_ + "/" + name).c_str(), "wb");
    if (!out) return false;
    const bool written = VSIFWriteL(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return VSIFCloseL(out) == 0 && written;
}

void MemoryFolder::Deliver(const std::string& name, TextOutput& output) const
{
    vsi_l_offset length = 0;
    // FALSE leaves the buffer owned by GDAL until the folder is removed; when the file is missing,
    // nothing is written.
    const GByte* data = VSIGetMemFileBuffer((path_ + "/" + name).c_str(), &length, FALSE);
    if (data) output.Write({reinterpret_cast<const char*>(data), static_cast<std::size_t>(length)});
}

DiskFolder::DiskFolder(const std::string& target, const std::string& reportedPath, bool checked)
    : folder_(CreateTemporaryFolderBeside(target, reportedPath)), path_(checked ? CheckedName(folder_) : folder_)
{
}

DiskFolder::~DiskFolder()
{
    RemoveTemporaryFolder(folder_);
}

bool DiskFolder::Take(const std::string& from, const std::string& name) const
{
    std::error_code error;
    // The error_code overload turns a failure into false instead of an exception; by default it
    // also fails when the target already exists.
    return std::filesystem::copy_file(from, folder_ + "/" + name, error);
}

void DiskFolder::Deliver(const std::string& name, TextOutput& output) const
{
    output.Take(folder_ + "/" + name);
}
