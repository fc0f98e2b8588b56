// Where GDAL writes an export's files before they take the user's
// file's place: a temporary folder on disk beside the target, or, for a
// pipe or a device, a folder in GDAL's memory whose bytes the engine's
// file layer writes out. On disk the GeoPackage is checked by SQLite, the
// Shapefile whole once closed (ShapefileCheck.h), and the drivers that do
// not tell of a failed write (KML, GPX, GeoJSON) write through GDAL names
// that check every write (CheckedFiles.h); the files are then renamed
// into place with no copy, which at a million points saves a third of
// the export's time.
#pragma once

#include <string>
#include <vector>

class TextOutput;

class ScratchFolder {
public:
    virtual ~ScratchFolder() = default;
    // GDAL's name of the folder.
    virtual const std::string& Path() const = 0;
    // Copies a file on disk in, for GDAL to update; false when it cannot.
    virtual bool Take(const std::string& from, const std::string& name) const = 0;
    // Makes the file `name`, written in the folder, output's content.
    virtual void Deliver(const std::string& name, TextOutput& output) const = 0;

    // The names GDAL wrote (a Shapefile's several files).
    std::vector<std::string> Names() const;
};

class MemoryFolder final : public ScratchFolder {
public:
    explicit MemoryFolder(const void* owner);
    ~MemoryFolder() override;
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    const std::string& Path() const override { return path_; }
    bool Take(const std::string& from, const std::string& name) const override;
    void Deliver(const std::string& name, TextOutput& output) const override;

private:
    std::string path_;
};

class DiskFolder final : public ScratchFolder {
public:
    // Beside target, the file the export's name leads to; raises
    // InOutError naming reportedPath. checked: GDAL's name for the folder
    // leads through CheckedFiles.h.
    DiskFolder(const std::string& target, const std::string& reportedPath, bool checked);
    ~DiskFolder() override;
    DiskFolder(const DiskFolder&) = delete;
    DiskFolder& operator=(const DiskFolder&) = delete;

    const std::string& Path() const override { return path_; }
    bool Take(const std::string& from, const std::string& name) const override;
    void Deliver(const std::string& name, TextOutput& output) const override;

private:
    std::string folder_;
    std::string path_;
};
