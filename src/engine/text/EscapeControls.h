// Text from a file or a path shown on a terminal: control characters
// would act (an escape sequence sets the title or clears the screen, a
// carriage return lets a line overwrite a warning), so they are shown as
// escapes instead: \n, \r, \t, and \xHH for the rest.
#pragma once

#include <string>
#include <string_view>

std::string EscapeControls(std::string_view text);
