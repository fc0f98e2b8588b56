// Files that belong together (a Shapefile's .shp, .shx, .dbf, .prj and
// .cpg; or a single picture) written whole and put in place all together
// or not at all.
//
// Each member is a TextOutput: written beside its path, with its old
// file's mode, owner and links kept, or written in place when the path
// is a pipe or a device. Commit seals every member first, so a full disk
// or a failing close leaves everything as it was. With more than one
// member, or files to remove with them (an old index that would
// describe the wrong file), the old files are first set aside under
// temporary names and put back if any move fails; the folder is locked
// meanwhile, so that two runs writing the same set never leave a mix.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/TextFile.h"

class OutputFileSet {
public:
    OutputFileSet() = default;
    ~OutputFileSet();
    OutputFileSet(const OutputFileSet&) = delete;
    OutputFileSet& operator=(const OutputFileSet&) = delete;

    // Starts a member at path; its content is written through the output
    // returned, which lives as long as the set.
    TextOutput& Add(const std::string& path);
    // A file that must not outlive the commit: removed with it, kept on
    // failure.
    void RemoveWith(const std::string& path);
    // Puts every member in place; raises InOutError naming the member
    // that failed, leaving every path as it was.
    void Commit();
    // Gives every member up, never raising. Done by the destructor too.
    void Abandon() noexcept;

private:
    struct SetAside {
        std::string original;
        std::string aside;
    };
    void SetOldFilesAside(std::vector<SetAside>& asides);
    static void PutBack(std::vector<SetAside>& asides) noexcept;

    std::vector<std::unique_ptr<TextOutput>> members_;
    std::vector<std::string> removed_;
};
