// The longitude of the first point of a latitude+longitude boundary file,
// for advice about the UTM zone it lies in: read from a regular file only,
// and only among its first thousand tokens, so that a slow or endless
// input costs nothing; nothing when there is none or it cannot be read.
#pragma once

#include <optional>
#include <string>

std::optional<double> FirstLongitude(const std::string& path);
