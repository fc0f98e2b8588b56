/*
 * Finds the first token holding a '+' and reads the angle after it.
 */
#include "engine/bdy/FirstPoint.h"

#include <exception>
#include <string_view>

#include "engine/bdy/ReadToken.h"
#include "engine/io/FileSystem.h"
#include "engine/io/TextFile.h"
#include "engine/text/ParseAngle.h"

std::optional<double> FirstLongitude(const std::string& path)
{
    if (!IsRegularFile(path)) return std::nullopt;
    try {
        TextInput input;
        input.Open(path);
        // Comment tokens count toward the thousand as well.
        for (int tokens = 0; tokens < 1000 && input.SkipBlanks(); ++tokens) {
            const Text80 token = ReadToken(input);
            const std::size_t plus = token.view().find('+');
            // The first such token decides: if its angle is rejected, nothing is returned and no
            // later token is tried.
            if (plus != std::string_view::npos) return ReadAngle(token.view().substr(plus + 1));
        }
    } catch (const std::exception&) {
        // Unreadable: there is no first point to tell of.
    }
    return std::nullopt;
}
