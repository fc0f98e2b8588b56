// One datum transformation a datum step used, as PROJ's database names
// it, for a report a script reads: the sentence the user reads is built
// from the same facts.
#pragma once

#include <string>

struct DatumOperation {
    std::string name;      // "Inverse of OSGB36 to WGS 84 (9)"
    std::string code;      // "EPSG:7710"; empty where PROJ gives none
    double accuracy = -1;  // in metres; negative where none is published
    bool ballpark = false; // PROJ's guess where no published transformation covers the point
};
