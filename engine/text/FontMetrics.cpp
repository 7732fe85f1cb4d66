// The process-wide text measurement provider.
#include "engine/text/FontMetrics.h"

#include "engine/text/ApproximateFontMetrics.h"

namespace eng {

namespace {
// Built on first use, so a call made during another file's static initialisation still finds a
// provider.
std::unique_ptr<FontMetrics>& currentInstance() {
    static std::unique_ptr<FontMetrics> instance = std::make_unique<ApproximateFontMetrics>();
    return instance;
}
} // namespace

FontMetrics* FontMetrics::getInstance() {
    return currentInstance().get();
}

void FontMetrics::setInstance(std::unique_ptr<FontMetrics> metrics) {
    if (!metrics) {
        metrics = std::make_unique<ApproximateFontMetrics>();
    }
    // Destroys the previous provider, so pointers obtained earlier from getInstance must not be
    // used afterwards.
    currentInstance() = std::move(metrics);
}

} // namespace eng
