// The shared machine skeleton: construction from class data, scans, motion, shots, shadows, pictures.
#include "game/units/enemies/CUnitTeki.h"

#include "engine/scene/Sprite.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/units/lifecycle/CUnitTama.h"
#include "game/world/CShadowMgr.h"
#include "game/world/CUnitList.h"

#include <cmath>

namespace Verdania {

namespace {

// 500 squared. It serves both as the search limit of the friend scan and as the answer for
// "nothing found".
constexpr float kNoneD2 = 250000.0f;

int R() {
    return getMyUtil()->Rand();
}

// Uses find rather than indexing, so asking for an unknown kind adds no empty entry to the map.
// Callers must handle the null result.
CUnitList* ListOf(int kind) {
    CUtil* util = getMyUtil();
    auto it = util->mKindListMap.find(kind);
    return it == util->mKindListMap.end() ? nullptr : it->second;
}

} // namespace

// The class data is held by reference and must outlive the machine. The class tables should be
// filled beforehand: the victim kinds are copied here, and PlayEntry does nothing on an empty
// table.
CUnitTeki::CUnitTeki(const TekiClass& c, float x, float y) : mrClass(c) {
    mfScale = 1.0f;
    mfLife = c.mfLife;
    mfLifeMax = c.mfLifeMax;
    miAlive = 1;
    miKindOne = c.miKind;
    miKindTwo = 0;
    mfX = x;
    mfY = y;
    mfZ = 0.0f;
    mfAngle = 0.0f;
    // Starting on its own wander point puts the machine at distance 0, so the first wander test
    // picks a real destination.
    mfWanderX = x;
    mfWanderY = y;
    miUnitState = 0;
    miBlueFood = 0;
    miRedFood = 0;
    miAliveCount = 0;
    mvEatKinds = *c.mpEatList;
    miCellW = c.miCellW;
    miCellH = c.miCellH;
    miAnimIndex = 0;
    // Must exist before PlayEntry, which returns without effect when there is no playback state.
    mpAnimState = new Korvel_Lib::Korvel_SpriteAnimation_State();
    PlayEntry(0, true);

    mpSprite = eng::Sprite::createWithSpriteFrameName(c.mpFirstFrame);
    if (mpSprite == nullptr) {
        // The machine keeps living without its picture.
        mpSprite = eng::Sprite::create();
    }
    mpSprite->setScale(1.0f);
    mpSprite->setPosition(mfX, mfY);
    CreateFlashSprite();
    AddToWorld(mpSprite, SettingZOrder());
}

CUnitTeki::~CUnitTeki() = default;

void CUnitTeki::DeathBurst(int count, float x, float y) {
    Korvel_SoundManager::PlaySound(3);
    for (int i = 0; i < count; ++i) {
        const float vx = static_cast<float>(R() % 100 - 50) / 10.0f;
        const float vy = -static_cast<float>(R() % 100) / 10.0f;
        const float spin = static_cast<float>(R() % 50 - 20) / 10.0f;
        CUnitEffect::CreateEffect(303, 11, 1.0f, x, y, 0.0f, 0.0f, vx, vy, 0.0f, spin);
    }
    RemoveShadow();
    miAliveCount = 0;
    Retire();
}

// The link is written into the neighbour, not into this machine: the nearest one learns whom it is
// close to. A machine's own friend target is therefore set by others' scans.
void CUnitTeki::FriendScan_SameTekiType(int kind, CUnitBase* /*ignored*/, float* out) {
    float best = kNoneD2;
    CUnitBase* nearest = nullptr;
    if (CUnitList* list = ListOf(miKindOne)) {
        nearest = list->Nearest(
            mfX, mfY, kNoneD2,
            [this, kind](const CUnitBase* other, float) { return other != this && other->miKindOne == kind; },
            &best);
    }
    if (nearest != nullptr) {
        nearest->mpFriendTarget = this;
    }
    if (out != nullptr) {
        *out = best;
    }
}

// A return of 250000 does not mean there is no victim, because a kept victim gives the same value.
// Check FoodTargetExists() instead.
float CUnitTeki::ScanVictims(const VictimScan& rule) {
    // The chance is drawn every tick, so the random sequence does not depend on whether a victim is held.
    const bool chance = getMyUtil()->RandInterp(rule.miRescanOneIn) == 0;
    bool keep = FoodTargetExists();
    if (keep && rule.mbKeepOnlyLiving) {
        keep = IsAnimalOrPlant(mpFoodTarget->miKindOne);
    }
    // Keeping needs all three: no rescan drawn, the early ticks over and a victim still valid.
    // With miEarlyTicks at 1, a scan is forced while the alive count is 0.
    if (!chance && miAliveCount >= rule.miEarlyTicks && keep) {
        return kNoneD2;
    }
    // Cleared first, so a rescan that finds nothing in range drops even a victim that was still
    // valid.
    mpFoodTarget = nullptr;
    // The limit shrinks from list to list, which makes the result the nearest over all kinds.
    // After a hit at 10000 in one list, a unit of the next kind must be under 10000 to replace it.
    float best = rule.mfMaxD2;
    for (int kind : mvEatKinds) {
        CUnitList* list = ListOf(kind);
        if (list == nullptr) {
            continue;
        }
        // Strictly nearer than the best so far: the first found wins a tie.
        if (CUnitBase* unit = list->Nearest(
                mfX, mfY, best, [&rule](const CUnitBase*, float d2) { return d2 > rule.mfMinD2; }, &best)) {
            mpFoodTarget = unit;
        }
    }
    return mpFoodTarget != nullptr ? best : kNoneD2;
}

// An entry outside the table is ignored and the current animation goes on.
void CUnitTeki::PlayEntry(int entry, bool restart) {
    const auto& anims = *mrClass.mpAnimTables;
    if (mpAnimState == nullptr || entry < 0 || entry >= static_cast<int>(anims.size())) {
        return;
    }
    Korvel_Lib::Korvel_SpriteAnimation* anim = anims[static_cast<std::size_t>(entry)];
    // FaceByQuadrant comes here each tick without restart; restarting then would hold the
    // animation on its first frame.
    if (restart || mpAnimState->mpAnimation == nullptr) {
        mpAnimState->ChangeAnimation(anim);
    } else {
        mpAnimState->SwitchAnimation(anim);
    }
    miAnimEntry = entry;
}

// animIndex is the first entry of a group of four facings. FaceByQuadrant later adds 0 to 3 to it,
// keeping frame and time.
void CUnitTeki::EnterState(int state, int animIndex, bool restart) {
    miUnitState = state;
    ResetUnitStateCount();
    miAnimIndex = animIndex;
    PlayEntry(animIndex, restart);
}

// mfAngle steers the movement and mfTargetAngle picks the facing, so setting both makes the
// machine look where it goes.
void CUnitTeki::HeadTowards(float x, float y) {
    mfAngle = DirectionTo(x, y);
    mfTargetAngle = mfAngle;
}

float CUnitTeki::Distance2To(float x, float y) const {
    const float dx = x - mfX;
    const float dy = y - mfY;
    return dx * dx + dy * dy;
}

// The result lies between -pi and pi; WrapAngles makes it non-negative before the facing is read.
float CUnitTeki::DirectionTo(float x, float y) const {
    return std::atan2(y - mfY, x - mfX);
}

// span must be above 0. A span of 100 gives offsets from -50 to 49. The point is not clamped to
// the field.
void CUnitTeki::WanderAround(int span) {
    // x is drawn before y.
    const float wx = mfX + static_cast<float>(R() % span - span / 2);
    const float wy = mfY + static_cast<float>(R() % span - span / 2);
    mfWanderX = wx;
    mfWanderY = wy;
}

// height must be above 0 and is itself excluded: 550 gives y from 0 to 549, and x runs from 0 to
// 799.
void CUnitTeki::WanderAnywhere(int height) {
    const float wx = static_cast<float>(R() % 800);
    const float wy = static_cast<float>(R() % height);
    mfWanderX = wx;
    mfWanderY = wy;
}

bool CUnitTeki::OutsideWanderArea(float maxY) const {
    return mfX < -20.0f || mfX > 820.0f || mfY < -20.0f || mfY > maxY;
}

// One turn is added at most once, which is enough for angles from DirectionTo, as they never go
// below -pi.
void CUnitTeki::WrapAngles() {
    if (mfAngle < 0.0f) {
        mfAngle += 6.28f;
    }
    if (mfTargetAngle < 0.0f) {
        mfTargetAngle += 6.28f;
    }
}

void CUnitTeki::MoveAlongHeading(float dt) {
    mfX += std::cos(mfAngle) * mfSpeed * dt;
    mfY += std::sin(mfAngle) * mfSpeed * dt;
}

// The factor is 1 / 1.57, so the product counts quarter turns. A facing of 3.925 gives 2.5, cut to
// 2, and (2 + 2) % 4 is quadrant 0. A negative angle breaks this: -0.785 is cut to 0 and gives 2,
// while its wrapped value 5.495 correctly gives 1.
int CUnitTeki::FacingQuadrant() const {
    return (static_cast<int>(mfTargetAngle * 0.6369427f) + 2) % 4;
}

void CUnitTeki::FaceByQuadrant() {
    // Entries run against the quadrants: quadrant 3 shows the group's first entry and quadrant 0
    // its fourth. Animation tables must be filled in that order.
    PlayEntry(miAnimIndex + 3 - FacingQuadrant(), false);
}

// Life is not stopped at zero and nothing is removed here; the victim has to notice the loss in
// its own update. Resetting the ticks restarts the damage period on each hit.
void CUnitTeki::Hurt(CUnitBase* victim, float damage) {
    victim->mfLife -= damage;
    victim->miDamaged = 1;
    victim->miDamagedTicks = 0;
}

// divisor must not be 0. The push shifts the velocity only, not the spin; a divisor of 10 without
// push gives vx from -5.0 to 4.9.
void CUnitTeki::HitSparks(const CUnitBase* at, int count, float divisor, float pushX, float pushY) {
    for (int i = 0; i < count; ++i) {
        const float vx = static_cast<float>(R() % 100 - 50) / divisor + pushX;
        const float vy = -static_cast<float>(R() % 100) / divisor + pushY;
        const float spin = static_cast<float>(R() % 50 - 20) / divisor;
        CUnitEffect::CreateEffect(291, 1, 1.0f, at->mfX, at->mfY, 0.0f, 0.0f, vx, vy, 0.0f, spin);
    }
}

// The shot is in the shot list by the time it is returned, so the pointer is only for finishing
// touches such as mfAngle, which is not set here.
CUnitTama* CUnitTeki::LaunchShot(int type, int anim, float x, float y, float z, float vx, float vy, float vz,
                                 int cell) {
    auto* shot = new CUnitTama(type, anim);
    shot->miAlive = 1;
    shot->miKindOne = 120;
    shot->miKindTwo = type;
    shot->mfScale = 1.0f;
    shot->miAliveCount = 0;
    shot->mfX = x;
    shot->mfY = y;
    shot->mfZ = z;
    shot->miCellW = cell;
    shot->miCellH = cell;
    shot->mfVX = vx;
    shot->mfVY = vy;
    shot->mfVZ = vz;
    shot->mfAngleSpeed = 0.0f;
    getMyUtil()->mpTamaList->Add(shot);
    return shot;
}

void CUnitTeki::DropBomb() {
    // Drift is between -0.5 and 0.4 on each axis.
    const float vx = static_cast<float>(R() % 10 - 5) / 10.0f;
    const float vy = static_cast<float>(R() % 10 - 5) / 10.0f;
    LaunchShot(131, 4, mfX, mfY, mfZ, vx, vy, 0.0f, 64);
}

// Call it only while no shadow is held, because mpShadow is overwritten.
void CUnitTeki::CreateShadow(int z) {
    mpShadow = CShadowMgr::create();
    if (mpShadow == nullptr) {
        return;
    }
    // The extra reference keeps mpShadow valid apart from the world layer's own hold on it, and
    // also when there is no world node.
    mpShadow->retain();
    if (eng::Node* world = getMyUtil()->getTargetNode()) {
        world->addChild(mpShadow, z);
    }
}

void CUnitTeki::FollowShadow(float x, float y, int size) {
    if (mpShadow != nullptr) {
        mpShadow->Update(x, y, size, 0);
    }
}

void CUnitTeki::AppendForestKinds(std::vector<int>& kinds) {
    // The order matters: ScanVictims goes through it in turn, and on equal distances the earlier
    // kind wins.
    for (int kind : {30, 31, 32, 33, 34, 35, 40, 41, 42, 44, 43}) {
        kinds.push_back(kind);
    }
}

// times needs at least one value, since the first is read for the first column.
Korvel_Lib::Korvel_SpriteAnimation* CUnitTeki::NewRowAnimation(int region, int row,
                                                               std::initializer_list<int> columns,
                                                               std::initializer_list<float> times,
                                                               bool flipped, bool loop) {
    Korvel_Lib::Korvel_SpriteAnimation* anim = NewSharedAnimation();
    const float* time = times.begin();
    for (int column : columns) {
        if (flipped) {
            anim->AddFrameFlipped(region, column, row, *time);
        } else {
            anim->AddFrame(region, column, row, *time);
        }
        // Stays on the last time once the list runs out, so columns {0, 1, 2} with times {10} show
        // each frame for 10.
        if (time + 1 != times.end()) {
            ++time;
        }
    }
    anim->mbLoop = loop;
    return anim;
}

// Pushes exactly four entries in the order FaceByQuadrant counts on, so the size of anims before
// the call is the group's animIndex.
void CUnitTeki::AppendFacingSet(std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& anims, int region,
                                int backRow, int frontRow, std::initializer_list<int> columns,
                                std::initializer_list<float> times, bool loop) {
    anims.push_back(NewRowAnimation(region, backRow, columns, times, false, loop));
    anims.push_back(NewRowAnimation(region, backRow, columns, times, true, loop));
    anims.push_back(NewRowAnimation(region, frontRow, columns, times, false, loop));
    anims.push_back(NewRowAnimation(region, frontRow, columns, times, true, loop));
}

Korvel_Lib::Korvel_SpriteAnimation* CUnitTeki::NewCellAnimation(int region, std::initializer_list<Cell> cells,
                                                                bool loop) {
    Korvel_Lib::Korvel_SpriteAnimation* anim = NewSharedAnimation();
    for (const Cell& cell : cells) {
        anim->AddFrame(region, cell.miColumn, cell.miRow, cell.mfTime);
    }
    anim->mbLoop = loop;
    return anim;
}

void CUnitTeki::UpdateAnimation(float dt) {
    if (mpAnimState != nullptr) {
        float step = dt;
        const auto& hacks = *mrClass.mpAnimHacks;
        // The bounds test lets an entry without a flag, or none playing yet, advance by plain dt.
        if (miAnimEntry >= 0 && miAnimEntry < static_cast<int>(hacks.size()) &&
            hacks[static_cast<std::size_t>(miAnimEntry)] == 1) {
            // Ties the picture to the movement: gain 0.125, bias 0 and speed 0.4 give 0.05 * dt,
            // and a standing machine's picture freezes.
            step = (mrClass.mfAnimSpeedGain * mfSpeed + mrClass.mfAnimSpeedBias) * dt;
        }
        mpAnimState->Update(step);
    }
    ShowCurrentFrame();
    if (mpSprite != nullptr) {
        // Height only shifts the picture; mfY stays the position on the field.
        mpSprite->setPosition(mfX, mfY - mfZ);
        if (eng::Node* parent = mpSprite->getParent()) {
            parent->reorderChild(mpSprite, SettingZOrder());
        }
    }
}

void CUnitTeki::ShowCurrentFrame() {
    if (mpSprite == nullptr || mpAnimState == nullptr || mrClass.mpFrameName == nullptr) {
        return;
    }
    const int region = mpAnimState->GetRegion();
    const int column = mpAnimState->GetCol();
    const int row = mpAnimState->GetRow();
    const bool flip = mpAnimState->GetFlip();
    // The shown cell starts at -1, so the first real frame always gets through.
    if (region == miShownRegion && column == miShownColumn && row == miShownRow && flip == mbShownFlip) {
        return;
    }
    miShownRegion = region;
    miShownColumn = column;
    miShownRow = row;
    mbShownFlip = flip;
    char name[40];
    mrClass.mpFrameName(name, sizeof name, region, column, row);
    mpSprite->setSpriteFrame(name);
    mpSprite->setFlippedX(flip);
    // The flash sprite takes the same frame and mirroring, so that it keeps matching the main
    // picture.
    if (mpFlashSprite != nullptr) {
        mpFlashSprite->setSpriteFrame(name);
        mpFlashSprite->setFlippedX(flip);
    }
}

} // namespace Verdania
