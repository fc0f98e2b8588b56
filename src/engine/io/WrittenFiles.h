// The files one run reads and writes, checked against each other before
// anything is written: the output, a picture, an export and each of its
// side files, the report, every output of --output-dir. Two of them that
// are one file would destroy each other without a word, so such a run is
// refused whole.
//
// Two names are one file when they lead to the same path once made
// absolute and once links and ".." are followed (which holds before
// either exists: "./o.geojson" and "o.geojson"), or to the same inode
// (hard links). Only regular files, or names not there yet, are judged:
// a pipe, a terminal or /dev/null is written in place and replaces
// nothing, so any number of names may lead to one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A name the user gave and what it is to the run: "INPUT", "OUTPUT", or
// the option that names it ("--plot", "--export", "--report").
struct NamedFile {
    std::string role;
    std::string path;
};

// The name a Shapefile's member with this extension (".dbf") takes beside
// the .shp the user named: the same stem, and the extension in capitals
// when the user's own is (C.SHP, C.DBF), in small letters otherwise.
std::string ShapefileMemberName(const std::string& shapefile, std::string_view extension);

// Every file writing path replaces or removes: the path itself, and for
// a Shapefile each of its side files and stale indexes.
std::vector<std::string> FilesWrittenFor(const std::string& path);

// True when the two names are one file, as above.
bool AreSameFile(const std::string& a, const std::string& b);

// One line per written name that is the same file as one named before it
// ("--export: b.shp writes b.dbf, which is the same file as OUTPUT").
// Names of the same role are not compared with each other, nor INPUT
// with OUTPUT: the run itself tells that case in its own words.
std::vector<std::string> NameClashes(const std::vector<NamedFile>& named);

// For a run of many inputs, each written to outputs[i]: one line for each
// output that is the same file as another input, which it would destroy
// before that input is read ("--output-dir: d/a.BDY, the output of
// x/a.BDY, is the same file as INPUT d/a.BDY"). An output that is its
// own input is left to the run, which tells it in its own words.
std::vector<std::string> OutputsOverInputs(const std::vector<std::string>& inputs,
                                           const std::vector<std::string>& outputs);
