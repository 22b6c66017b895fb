#pragma once

#include <QString>

// The start page's picture, "logo.jpg": beside the program's data (share/zarvin
// next to its bin folder) wherever the program is started from, else in the
// working directory. An empty string when there is none.
[[nodiscard]] QString find_logo_file();
