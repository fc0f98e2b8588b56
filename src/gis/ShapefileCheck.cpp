/*
 * Checks each Shapefile part in a folder against the length its own header states. The files are
 * read through GDAL's VSI functions, so memory folders and checked names work as well as plain
 * paths. ShapefileGap walks the given names, skips those whose lower-case extension is not among
 * ShapefileParts, and stops at the first part whose size cannot be read, whose header is short or
 * unreadable, or whose size differs from the stated one.
 */
#include "gis/ShapefileCheck.h"

#include <cpl_vsi.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/io/FileFormats.h"
#include "engine/io/NameExtension.h"

namespace {

std::optional<vsi_l_offset> SizeOf(const std::string& path)
{
    VSIStatBufL info {};
    if (VSIStatL(path.c_str(), &info) != 0) return std::nullopt;
    return static_cast<vsi_l_offset>(info.st_size);
}

// The first bytes of a file; nothing when it is shorter.
template <std::size_t N>
std::optional<std::array<unsigned char, N>> HeaderOf(const std::string& path)
{
    std::array<unsigned char, N> header {};
    VSILFILE* file = VSIFOpenL(path.c_str(), "rb");
    if (!file) return std::nullopt;
    const bool read = VSIFReadL(header.data(), 1, N, file) == N;
    VSIFCloseL(file);
    if (!read) return std::nullopt;
    return header;
}

// The size a file's header states.
std::optional<vsi_l_offset> StatedSize(const std::string& path, const std::string& extension)
{
    if (extension == ".shp" || extension == ".shx") {
        // For example, bytes 24 to 27 of 00 00 00 64 state 100 words, which is 200 bytes.
        const auto header = HeaderOf<28>(path);  // file length at byte 24, big-endian
        if (!header) return std::nullopt;
        const std::uint32_t words = std::uint32_t{(*header)[24]} << 24 | std::uint32_t{(*header)[25]} << 16 |
                                    std::uint32_t{(*header)[26]} << 8 | std::uint32_t{(*header)[27]};
        return vsi_l_offset{words} * 2;
    }
    // For example, 3 records, a header length of 97 and a record length of 20 give 97 + 3 × 20 =
    // 157 bytes, and 158 is also accepted for a .dbf.
    const auto header = HeaderOf<12>(path);  // records at 4, header and record lengths at 8 and 10, little-endian
    if (!header) return std::nullopt;
    const std::uint32_t records = std::uint32_t{(*header)[4]} | std::uint32_t{(*header)[5]} << 8 |
                                  std::uint32_t{(*header)[6]} << 16 | std::uint32_t{(*header)[7]} << 24;
    const std::uint32_t headerLength = std::uint32_t{(*header)[8]} | std::uint32_t{(*header)[9]} << 8;
    const std::uint32_t recordLength = std::uint32_t{(*header)[10]} | std::uint32_t{(*header)[11]} << 8;
    // The operands are widened to 64 bits before multiplying, so the largest 32-bit record count
    // times a 16-bit length cannot overflow.
    return vsi_l_offset{headerLength} + vsi_l_offset{records} * recordLength;
}

bool Whole(const std::string& path, const std::string& extension)
{
    const auto size = SizeOf(path);
    if (!size) return false;
    // A .prj or .cpg states no length, so only being non-empty is tested.
    if (extension == ".prj" || extension == ".cpg") return *size > 0;
    const auto stated = StatedSize(path, extension);
    if (!stated) return false;
    // A .dbf may end in one end-of-file byte after its records.
    return *size == *stated || (extension == ".dbf" && *size == *stated + 1);
}

}  // namespace

std::string ShapefileGap(const std::string& folder, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        const std::string extension = LowerExtension(name);
        if (std::find(std::begin(ShapefileParts), std::end(ShapefileParts), extension) == std::end(ShapefileParts))
            continue;
        // Only the first gap is reported, so further broken parts stay unnamed.
        if (!Whole(folder + "/" + name, extension)) return name + " was not written whole (is the disk full?)";
    }
    return {};
}
