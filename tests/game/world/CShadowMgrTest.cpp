// Shadows of flying units: placed and scaled on the ground, gone for good once deleted.
#include "game/world/CShadowMgr.h"

#include "../WorldFixture.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace Verdania {
namespace {

class FlyingShadow : public WorldFixture {};

TEST_F(FlyingShadow, FollowsItsUnitUntilDeleted) {
    // The reference sprite is static, so it can be tested before any shadow exists. Without it the
    // test is skipped, not failed.
    if (CShadowMgr::mpRefSprite == nullptr) {
        GTEST_SKIP() << "shadow picture not generated in this build";
    }
    CShadowMgr* shadow = CShadowMgr::create();
    ASSERT_NE(shadow, nullptr);
    ASSERT_NE(shadow->mpShadowSprite, nullptr);
    EXPECT_FALSE(shadow->mpShadowSprite->isVisible());
    EXPECT_EQ(shadow->mpShadowSprite->getTextureRect(), eng::Rect(71, 163, 127, 63));

    // This first Update has to reveal the hidden sprite as well as place it. A third argument of
    // 32 must give a scale of 0.125.
    shadow->Update(100, 200, 32, 0);
    EXPECT_TRUE(shadow->mpShadowSprite->isVisible());
    EXPECT_EQ(shadow->mpShadowSprite->getPosition(), eng::Vec2(100, 200));
    EXPECT_FLOAT_EQ(shadow->mpShadowSprite->getScaleX(), 0.125f);

    shadow->DeleteShadow();
    EXPECT_EQ(shadow->mpShadowSprite, nullptr);
    EXPECT_EQ(shadow->getChildrenCount(), 0u);
    // An Update after deletion must cope with the null sprite pointer and must not build a new
    // sprite, which would show up as a child.
    shadow->Update(10, 10, 256, 0);
    EXPECT_EQ(shadow->getChildrenCount(), 0u);
}

} // namespace
} // namespace Verdania
