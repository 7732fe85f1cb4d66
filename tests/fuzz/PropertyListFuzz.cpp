// Property lists (saves, sprite sheets): any bytes are read or refused whole, and whatever is read
// writes out as a list that reads again.
#include "engine/platform/PropertyList.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const eng::Value root = eng::PropertyList::readFromString(fuzz::Text(data, size), "fuzz.plist");
    if (!root.isNull()) {
        const std::string xml = eng::PropertyList::writeToString(root);
        if (eng::PropertyList::readFromString(xml, "rewritten.plist").isNull()) {
            std::abort();
        }
    }
    return 0;
}
