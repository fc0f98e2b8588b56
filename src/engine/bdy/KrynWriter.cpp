#include "engine/bdy/KrynWriter.h"

#include <string>

#include "engine/text/DegreeText.h"

void WriteLatLongLine(TextOutput& output, double latitude, double longitude)
{
    // The quick digits in place; the exact ones only near a rounding half
    // or for numbers far out of range.
    char* const line = output.Reserve(2 * DegreesRoom + 3);
    char* end = WriteQuickDegrees(line, latitude);
    if (end) {
        *end++ = '+';
        end = WriteQuickDegrees(end, longitude);
    }
    if (end) {
        *end++ = '\r';
        *end++ = '\n';
        output.Commit(static_cast<std::size_t>(end - line));
        return;
    }
    std::string text;
    AppendDegrees(text, latitude);
    text += '+';
    AppendDegrees(text, longitude);
    output.WriteLine(text);
}
