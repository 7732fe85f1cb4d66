// The desktop game's command line: arguments separated by NUL or newline bytes are accepted or
// refused with a reason, and what is accepted is a window the game can open.
#include "hosts/desktop/HostOptions.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const desktop::HostOptions options = desktop::HostOptions::parse(fuzz::Arguments(data, size));
    if (options.error.empty() && (options.width < desktop::HostOptions::kMinimumSide ||
                                  options.width > desktop::HostOptions::kMaximumSide ||
                                  options.height < desktop::HostOptions::kMinimumSide ||
                                  options.height > desktop::HostOptions::kMaximumSide)) {
        std::abort();
    }
    return 0;
}
