// Resource names to full paths without logging.
#include "hosts/desktop/ResourceFile.h"

#include "engine/platform/FileUtils.h"

#include <sys/stat.h>

namespace desktop {

// Resolves a name to the path of an existing file: an absolute name must be a regular file
// according to stat, while any other is looked up by FileUtils.
std::string existingResourceFile(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    if (eng::FileUtils::isAbsolutePath(name)) {
        struct stat st {};
        return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? name : std::string();
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    return files->isFileExist(name) ? files->fullPathForFilename(name) : std::string();
}

} // namespace desktop
