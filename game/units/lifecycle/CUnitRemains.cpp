// The decay of remains into nutrients.
#include "game/units/lifecycle/CUnitRemains.h"

#include "engine/scene/Sprite.h"
#include "game/data/CharPara.h"
#include "game/services/CUtil.h"
#include "game/units/lifecycle/CUnitYoubun.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"

namespace Verdania {

namespace {

// Compared with >, so an age of exactly 300 still animates and 301 decays.
constexpr int kDecayAfterTicks = 300;

// The offsets run from -10 to 9 on each axis. A row dropping 1 blue and 3 red puts the blue
// exactly on the spot and scatters the three reds; a count of 0 releases nothing.
void Release(const CUnitBase& remains, bool red, int count) {
    CUtil* util = getMyUtil();
    for (int i = 0; i < count; ++i) {
        float x = remains.mfX;
        float y = remains.mfY;
        if (count != 1) {
            x += static_cast<float>(util->Rand() % 20 - 10);
            y += static_cast<float>(util->Rand() % 20 - 10);
        }
        CUnitYoubun::CreateYoubun(red, x, y);
    }
}

} // namespace

void CUnitRemains::TakeOver(CUnitBase& remains, CUnitBase* dead) {
    if (dead == nullptr) {
        return;
    }
    // Takes the dead unit's miKindOne, not its miKindTwo: a grown plant or animal carries its
    // family number there, and the remains' frame names are chosen by miKindTwo.
    remains.miKindTwo = dead->miKindOne;
    remains.miAshu = dead->miAshu;
    remains.mfX = dead->mfX;
    remains.mfY = dead->mfY;
    remains.mfScale = dead->mfScale;
    // The withering or dying animation goes on playing in the remains; the dead unit no longer owns it.
    remains.mpAnimState = dead->mpAnimState;
    // Leaves a single owner. With the pointer in both units, deleting it through one would leave
    // the other using freed memory.
    dead->mpAnimState = nullptr;
}

// Run it after TakeOver, since it reads the scale and place copied there. The fallback sprite
// keeps mpSprite non-null, so a later frame can still be set on it.
void CUnitRemains::ShowPicture(CUnitBase& remains, const char* frameName, int zOrder) {
    eng::Sprite* sprite = frameName != nullptr ? eng::Sprite::createWithSpriteFrameName(frameName) : nullptr;
    remains.mpSprite = sprite != nullptr ? sprite : eng::Sprite::create();
    remains.mpSprite->setScale(remains.mfScale);
    remains.mpSprite->setPosition(remains.mfX, remains.mfY);
    remains.AddToWorld(remains.mpSprite, zOrder);
}

void CUnitRemains::Replace(CUnitBase& remains, CUnitList* list, CUnitBase* dead) {
    if (list != nullptr) {
        list->Add(&remains);
    }
    if (dead != nullptr) {
        dead->Retire();
    }
}

void CUnitRemains::Step(CUnitBase& remains, float dt) {
    if (remains.miAliveCount > kDecayAfterTicks) {
        // Food is released before retiring because it needs the remains' place and species row.
        // The return keeps retired remains from ageing or animating again.
        ReleaseFood(remains);
        remains.Retire();
        return;
    }
    remains.UpdateCommon(dt);
    remains.UpdateAnimation(dt);
}

void CUnitRemains::ReleaseFood(const CUnitBase& remains) {
    const CharParaRecord& row = getMyChar()->GetRow(remains.miAshu);
    Release(remains, false, row.miBlueDrop);
    Release(remains, true, row.miRedDrop);
}

} // namespace Verdania
