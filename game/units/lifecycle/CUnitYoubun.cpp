// Nutrients: the search for a seed or egg, the drift, the absorption and the fading.
#include "game/units/lifecycle/CUnitYoubun.h"

#include "engine/scene/Sprite.h"
#include "game/services/CUtil.h"
#include "game/world/CUnitList.h"

#include <algorithm>
#include <cmath>

namespace Verdania {

namespace {
// The ranges are kept squared and compared with dx * dx + dy * dy, so no square root is needed.
constexpr float kSearchRangeSq = 250000.0f; // 500²
constexpr float kDriftRangeSq = 3025.0f;    // 55²
constexpr float kAbsorbRangeSq = 25.0f;     // 5²
// Compared with a strict greater-than, so the fading begins once the whole-tick count reaches
// 2001.
constexpr int kFadeAfterTicks = 2000;
} // namespace

CUnitYoubun::CUnitYoubun(bool red, float x, float y) {
    miKindOne = red ? 71 : 70;
    miKindTwo = 0;
    mfX = x;
    mfY = y;
    mfScale = 1.0f;
    mfAngle = 0.0f;
    miAliveCount = 0;
    mpFeedTarget = nullptr;
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(red ? "effe_04.png" : "effe_03.png");
    // Falls back to an empty sprite, because the calls below use mpSprite without a null check.
    mpSprite = sprite != nullptr ? sprite : eng::Sprite::create();
    mpSprite->setPosition(x, y);
    mpSprite->setScale(1.0f);
    AddToWorld(mpSprite, 2);
}

CUnitYoubun::~CUnitYoubun() = default;

CUnitYoubun* CUnitYoubun::CreateYoubun(bool red, float x, float y) {
    auto* food = new CUnitYoubun(red, x, y);
    if (CUnitList* list = getMyUtil()->mpYoubunList) {
        list->Add(food);
    }
    return food;
}

void CUnitYoubun::SearchTarget() {
    CUtil* util = getMyUtil();
    float best = kSearchRangeSq;
    if (util->mpSeedList != nullptr) {
        if (CUnitBase* seed = util->mpSeedList->Nearest(
                mfX, mfY, best, [](const CUnitBase*, float) { return true; }, &best)) {
            mpFeedTarget = seed;
        }
    }
    if (util->mpEggList != nullptr) {
        // Rawberry eggs take no food; an egg as near as the nearest seed loses to it.
        if (CUnitBase* egg = util->mpEggList->Nearest(
                mfX, mfY, best, [](const CUnitBase* u, float) { return u->miKindTwo != 35; }, &best)) {
            mpFeedTarget = egg;
        }
    }
}

void CUnitYoubun::Update(float dt) {
    CUnitBase* target = mpFeedTarget;
    // Only a living target that is no seed or egg, or a Rawberry egg, would be kept without a search;
    // nutrients only ever aim at other seeds and eggs, so in play the search runs every tick.
    const bool keepTarget = target != nullptr && target->miAlive != 0 &&
                            ((target->miKindOne != 20 && target->miKindOne != 21) ||
                             (target->miKindOne == 21 && target->miKindTwo == 35));
    if (!keepTarget) {
        SearchTarget();
    }
    target = mpFeedTarget;
    if (target != nullptr && target->miAlive == 1) {
        const float dx = target->mfX - mfX;
        const float dy = target->mfY - mfY;
        const float d2 = dx * dx + dy * dy;
        if (d2 < kDriftRangeSq && (target->miKindOne == 20 || target->miKindOne == 21)) {
            mfAngle = std::atan2(dy, dx);
            mfX += 0.5f * dt * std::cos(mfAngle);
            mfY += 0.5f * dt * std::sin(mfAngle);
            if (mpSprite != nullptr) {
                mpSprite->setPosition(mfX, mfY);
            }
        }
        if (d2 < kAbsorbRangeSq) {
            if (mfScale > 0.0f && mpSprite != nullptr) {
                mpSprite->setScale(mfScale);
            }
            mfScale -= 0.05f * dt;
            if (mfScale <= 0.0f) {
                if (miKindOne == 70) {
                    target->miBlueFood += 1;
                } else {
                    target->miRedFood += 1;
                }
                Retire();
                return;
            }
        }
    } else if (target != nullptr) {
        mfScale = std::min(1.0f, mfScale + 0.05f * dt);
    }
    if (miAliveCount > kFadeAfterTicks) {
        if (mfScale > 0.0f && mpSprite != nullptr) {
            mpSprite->setScale(mfScale);
        }
        mfScale -= 0.1f * dt;
        if (mfScale <= 0.0f) {
            Retire();
            return;
        }
    }
    UpdateCommon(dt);
}

void CUnitYoubun::UpdateAnimation(float) {}

void CUnitYoubun::LoadAnimations() {}

} // namespace Verdania
