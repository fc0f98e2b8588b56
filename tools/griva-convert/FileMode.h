// griva-convert's file modes: one INPUT to one OUTPUT (with a picture and
// an export beside it), or many inputs into a folder under their own
// names. Each returns the exit status.
#pragma once

#include "CommandLine.h"

int ConvertOneFile(const Arguments& args);

// --output-dir: every input in turn, one summary line each; a failed file
// never stops the others. The exit status is the worst file's.
int ConvertManyFiles(const Arguments& args);

// The path a file argument names: "-" is the standard stream.
std::string InputPath(const std::string& argument);
std::string OutputPath(const std::string& argument);
