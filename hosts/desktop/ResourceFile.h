// Where a file the game names lies on disk, for the SDL libraries that open files themselves.
#pragma once

#include <string>

namespace desktop {

/// The full path of an existing regular file: an absolute name as it is, a resource name through the
/// engine's search paths. "" when there is no such file; never logs, so each caller says once, in its
/// own words, what stays missing.
std::string existingResourceFile(const std::string& name);

} // namespace desktop
