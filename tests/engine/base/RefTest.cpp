// Reference counting and the autorelease pool: objects die when the last reference goes.
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

// Counts its own destruction through a pointer to the test's counter, because the object itself
// cannot be read once it is gone.
struct Probe : eng::Ref {
    explicit Probe(int* deaths) : m_deaths(deaths) {}
    ~Probe() override { ++*m_deaths; }
    int* m_deaths;
};

} // namespace

TEST(EngineRef, AutoreleasedObjectDiesAtPoolClearUnlessRetained) {
    int deaths = 0;
    auto* loose = new Probe(&deaths);
    auto* kept = new Probe(&deaths);
    loose->autorelease();
    kept->autorelease();
    // Raises the count to 2, so the pool's release leaves 1, while loose falls to 0 and dies.
    kept->retain();
    EXPECT_TRUE(eng::AutoreleasePool::instance().contains(loose));

    eng::AutoreleasePool::instance().clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_FALSE(eng::AutoreleasePool::instance().contains(kept));

    kept->release();
    EXPECT_EQ(deaths, 2);
}
