/*
 * Checks a grid code and, for UTM grids only, the meridian text. Returns the verdict together with
 * the system and meridian it settled on.
 */
#include "engine/grid/GridChoice.h"

#include "engine/grid/GridSystems.h"
#include "engine/grid/UtmZone.h"
#include "engine/text/IntegerParse.h"

GridChoice ChooseGrid(int code, std::string_view meridianText)
{
    GridChoice choice;
    // Out of range: the defaults remain, UnknownGrid with system 0 and meridian 0.
    if (code < FirstGridSystem || code > LastGridSystem) return choice;
    choice.system = static_cast<GridSystem>(code);
    // The code is within 1..8 here, so a row is always found.
    if (!FindGridSystem(choice.system)->utm) {
        choice.verdict = GridVerdict::Accepted;
        return choice;
    }
    const auto meridian = ParseInteger(meridianText);
    if (!meridian || *meridian < LowestMeridian || *meridian > HighestMeridian) {
        choice.verdict = GridVerdict::InvalidMeridian;
        return choice;
    }
    choice.meridian = *meridian;
    // A meridian that is no zone's is still stored, because NotZoneMeridian is usable.
    choice.verdict = IsZoneMeridian(*meridian) ? GridVerdict::Accepted : GridVerdict::NotZoneMeridian;
    return choice;
}
