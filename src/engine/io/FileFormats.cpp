#include "engine/io/FileFormats.h"

#include "engine/io/NameExtension.h"

namespace {

bool SameInAnyCase(std::string_view lower, std::string_view extension)
{
    if (lower.size() != extension.size()) return false;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const char c = extension[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[i]) return false;
    }
    return true;
}

// Calls `each` for every extension of the kind, in its order.
template <typename Each>
void ForEachExtension(const FileKind& kind, Each each)
{
    for (const FileFormat format : kind.formats)
        for (const std::string_view extension : FactsOf(format).extensions) each(extension);
}

}  // namespace

std::optional<FileFormat> FormatOf(std::string_view path, const FileKind& kind)
{
    const std::string extension = LowerExtension(path);
    // A name that is its extension alone (".gpkg") is a hidden file of no
    // format, as std::filesystem has it, and no GIS layer can take its
    // name from it.
    const std::size_t slash = path.rfind('/');
    const std::size_t nameLength = slash == std::string_view::npos ? path.size() : path.size() - slash - 1;
    if (extension.empty() || nameLength == extension.size()) return std::nullopt;
    for (const FileFormat format : kind.formats)
        for (const std::string_view known : FactsOf(format).extensions)
            if (SameInAnyCase(extension, known)) return format;
    return std::nullopt;
}

std::string ExtensionList(const FileKind& kind, std::string_view last)
{
    std::size_t count = 0;
    ForEachExtension(kind, [&](std::string_view) { ++count; });
    std::string list;
    std::size_t index = 0;
    ForEachExtension(kind, [&](std::string_view extension) {
        if (index > 0) list += index + 1 == count ? last : std::string_view(", ");
        list += extension;
        ++index;
    });
    return list;
}

std::string DialogPatterns(const FileKind& kind)
{
    std::string patterns;
    ForEachExtension(kind, [&](std::string_view extension) {
        patterns += patterns.empty() ? "*" : " *";
        patterns += extension;
    });
    return patterns;
}

std::string DialogFilter(const FileKind& kind)
{
    return std::string(kind.dialogDescription) + " (" + DialogPatterns(kind) + ")";
}
