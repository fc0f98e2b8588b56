/*
 * Degree text through AppendFixed at DegreeDecimals; DegreesText appends to an empty string.
 */
#include "engine/text/DegreeText.h"

void AppendDegrees(std::string& out, double degrees)
{
    AppendFixed(out, degrees, DegreeDecimals);
}

std::string DegreesText(double degrees)
{
    std::string text;
    AppendDegrees(text, degrees);
    return text;
}
