// Shared unit behaviour: clocks, bounds, depth, the damage flash and joining or leaving the world.
#include "game/world/CUnitBase.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SpriteAnimation.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/world/CShadowMgr.h"
#include "game/world/CUnitList.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Verdania {

namespace {
// The flash is a short visibility pulse on the flash copy; its action tag lets a new hit restart it.
constexpr int kFlashActionTag = 0x7a5;
constexpr float kFlashSeconds = 0.05f;
} // namespace

CUnitBase::CUnitBase() {
    // Units are made with plain new rather than a create() call, so the layer set-up that create()
    // would run has to happen here.
    eng::Layer::init();
    // The creator's reference goes to the pool: from now on the world layer is what keeps the unit.
    autorelease();
}

// mpAnimState is deleted only if the unit still holds it: CUnitPlant::Wither sets the pointer to
// null once the withered plant has taken the state over, which prevents a double delete. The
// picture is left alone because the world layer owns it.
CUnitBase::~CUnitBase() {
    delete mpAnimState;
    if (mpShadow != nullptr) {
        mpShadow->release();
    }
}

void CUnitBase::RemoveShadow() {
    if (mpShadow == nullptr) {
        return;
    }
    // mpShadow stays set afterwards. The counted reference keeps the layer object valid until the
    // destructor releases it, even when leaving the world drops the parent's reference.
    mpShadow->DeleteShadow();
    // The empty shadow layer would otherwise stay in the world until the stage ends.
    mpShadow->removeFromParent();
}

bool CUnitBase::FoodTargetExists() { return mpFoodTarget != nullptr && mpFoodTarget->miAlive != 0; }

bool CUnitBase::TekiTargetExists() { return mpTekiTarget != nullptr && mpTekiTarget->miAlive != 0; }

bool CUnitBase::FriendTargetExists() { return mpFriendTarget != nullptr && mpFriendTarget->miAlive != 0; }

void CUnitBase::Update(float) {}

void CUnitBase::CullQuad() {}

void CUnitBase::UpdateAnimation(float) {}

// The previous times must be saved before the clocks advance, because the modulus tests compare
// the two. The integer counts are truncated from the float clocks on each call, so a value written
// straight into miAliveCount lasts only until the next call.
void CUnitBase::UpdateCommon(float dt) {
    mfAliveTimePrev = mfAliveTime;
    mfAnimTimePrev = mfAnimTime;
    if (miDamaged == 1) {
        miDamagedTicks += 1;
    }
    mfAliveTime += dt;
    mfAnimTime += dt;
    miAliveCount = static_cast<int>(mfAliveTime);
    miAnimCount = static_cast<int>(mfAnimTime);
}

void CUnitBase::IncrementUnitStateCount(float dt) {
    mfUnitStateTimePrev = mfUnitStateTime;
    mfUnitStateTime += dt;
    miUnitStateCount = static_cast<int>(mfUnitStateTime);
}

void CUnitBase::ResetUnitStateCount() {
    mfUnitStateTime = 0.0f;
    mfUnitStateTimePrev = 0.0f;
    miUnitStateCount = 0;
}

void CUnitBase::ResetAnimStateCount() {
    mfAnimTime = 0.0f;
    mfAnimTimePrev = 0.0f;
    miAnimCount = 0;
}

bool CUnitBase::AliveCountModulus(int n) const {
    if (n < 1) {
        return false;
    }
    // Compares how many whole periods lie before and after the last step. With n = 60, a step from
    // 59.5 to 60.5 gives 0 and 1, so true; the next, to 61.5, gives 1 and 1. A long step across
    // several multiples still answers true once.
    return static_cast<int>(mfAliveTimePrev) / n != static_cast<int>(mfAliveTime) / n;
}

bool CUnitBase::UnitStateCountModulus(int n) const {
    if (n < 1) {
        return false;
    }
    return static_cast<int>(mfUnitStateTimePrev) / n != static_cast<int>(mfUnitStateTime) / n;
}

bool CUnitBase::UnitStateCountEquals(int n) const {
    // The lower end is exclusive and the upper inclusive, so adjoining steps cannot both match:
    // for n = 30, the step 29.5 to 30 matches and 30 to 30.5 does not. After a reset the previous
    // time is 0, so n = 0 does not match.
    return mfUnitStateTimePrev < static_cast<float>(n) && static_cast<float>(n) <= mfUnitStateTime;
}

void CUnitBase::WanderBoundsCheck() {
    if (mfX < 0.0f) {
        mfX = 0.0f;
    }
    if (mfX > 800.0f) {
        mfX = 800.0f;
    }
    if (mfY < 20.0f) {
        mfY = 20.0f;
    }
    if (mfY > 560.0f) {
        mfY = 560.0f;
    }
}

float CUnitBase::TekiDetect() {
    if (mpTekiTarget == nullptr) {
        return 9999.0f;
    }
    float dx = mpTekiTarget->mfX - mfX;
    float dy = mpTekiTarget->mfY - mfY;
    // Both headings are overwritten at once, in radians, so there is no gradual turn. Only a null
    // target is ruled out here; whether it is alive is for TekiTargetExists to tell.
    mfAngle = std::atan2(dy, dx);
    mfTargetAngle = mfAngle;
    return std::sqrt(dx * dx + dy * dy);
}

int CUnitBase::SettingZOrder() const {
    // At height 0, y = 300 gives 600 - 60 + 2 = 542 and y = 100 gives 582, in front of it. Lift is
    // negative z: z = -50 adds 10.
    return static_cast<int>(600.0f - mfY / 5.0f + static_cast<float>(static_cast<int>(-mfZ / 5.0f)) + 2.0f);
}

void CUnitBase::UnitDamageFlash() {
    switch (miKindOne) {
    case 20:
    case 21:
    case 50:
    case 60:
    case 80:
    case 121:
        return;
    default:
        break;
    }
    if (mpSprite == nullptr || mpFlashSprite == nullptr) {
        return;
    }
    // Without this, the hide step of an earlier pulse could cut the new flash short. A copy left
    // visible by the stop is hidden again by the new pulse.
    mpSprite->stopActionByTag(kFlashActionTag);
    eng::Sprite* flash = mpFlashSprite;
    auto* pulse = eng::Sequence::create(eng::CallFunc::create([flash] { flash->setVisible(true); }),
                                        eng::DelayTime::create(kFlashSeconds),
                                        eng::CallFunc::create([flash] { flash->setVisible(false); }));
    pulse->setTag(kFlashActionTag);
    mpSprite->runAction(pulse);
}

void CUnitBase::PerfectDestroy(CUnitBase* unit) { delete unit; }

void CUnitBase::Destroy() {}

void CUnitBase::CreateLifeBar() {}

void CUnitBase::AddToWorld(eng::Sprite* sprite, int spriteZOrder) {
    eng::Node* world = getMyUtil()->getTargetNode();
    if (world == nullptr) {
        return;
    }
    if (sprite != nullptr) {
        world->addChild(sprite, spriteZOrder);
    }
    world->addChild(this);
}

void CUnitBase::CreateFlashSprite() {
    if (mpSprite == nullptr || mpFlashSprite != nullptr) {
        return;
    }
    mpFlashSprite = eng::Sprite::createWithSpriteFrame(mpSprite->getSpriteFrame());
    if (mpFlashSprite == nullptr) {
        mpFlashSprite = eng::Sprite::createWithTexture(mpSprite->getTexture(), mpSprite->getTextureRect());
    }
    if (mpFlashSprite == nullptr) {
        return;
    }
    mpFlashSprite->setBlendFunc(eng::BlendFunc::Additive);
    mpFlashSprite->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    mpFlashSprite->setVisible(false);
    mpSprite->addChild(mpFlashSprite);
}

Korvel_Lib::Korvel_SpriteAnimation* CUnitBase::NewSharedAnimation() {
    // The tables keep raw pointers into this store. Holding each animation by unique_ptr keeps its
    // address fixed while the vector grows.
    static std::vector<std::unique_ptr<Korvel_Lib::Korvel_SpriteAnimation>> store;
    store.push_back(std::make_unique<Korvel_Lib::Korvel_SpriteAnimation>());
    return store.back().get();
}

void CUnitBase::Retire() {
    // Cleared before listing, so the target checks of other units answer false at once, while the
    // object itself is still there.
    miAlive = 0;
    CUnitList* off = getMyUtil()->mpOffList;
    if (off != nullptr) {
        off->Add(this);
    }
}

} // namespace Verdania
