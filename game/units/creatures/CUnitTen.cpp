// The shared creature behaviour model, run here by the Dot family: every step of a creature's tick, its
// scans, its animation and its frame names, with the family's own numbers taken from its description.
#include "game/units/creatures/CUnitTen.h"

#include "engine/scene/Sprite.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/services/CFrameTable.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/units/lifecycle/CUnitEgg.h"
#include "game/units/lifecycle/CUnitKare.h"
#include "game/units/lifecycle/CUnitShitai.h"
#include "game/units/lifecycle/CUnitTama.h"
#include "game/world/CUnitList.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace Verdania {

// One set of these tables serves the whole class; units reach them through the pointers in their
// family. A family class that declares statics of the same names gets its own set through
// `WithTablesOf`.
std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitTen::pAnimTables;
std::vector<int> CUnitTen::mirgAnimHacks;
std::vector<int> CUnitTen::mpSharedEatList;
std::vector<int> CUnitTen::mpSharedTekiList;

namespace {

// Distances are compared squared to spare the square root: 250000 is 500 times 500. The scans test
// with a strict less-than, so a unit exactly 500 away is not picked.
constexpr float kScanLimitSq = 250000.0f;
constexpr float kEatenUpScale = 0.001f;

// The description is built on the first call and lives until the program ends, as the reference
// held by each unit requires. It stores pointers to the class tables, so it may be built before
// they are filled. Fields not set here keep the defaults of `CreatureFamily`.
const CUnitTen::CreatureFamily& DotFamily() {
    static const CUnitTen::CreatureFamily family = [] {
        CUnitTen::CreatureFamily f = CUnitTen::WithTablesOf<CUnitTen>({});
        f.miKind = 30;
        return f;
    }();
    return family;
}

float DistSq(const CUnitBase* a, const CUnitBase* b) {
    const float dx = b->mfX - a->mfX;
    const float dy = b->mfY - a->mfY;
    return dx * dx + dy * dy;
}

} // namespace

// Looked up without inserting an empty entry for an unknown key.
CUnitList* CUnitTen::ListOfKind(int kind) {
    const auto& map = getMyUtil()->mKindListMap;
    const auto it = map.find(kind);
    return it == map.end() ? nullptr : it->second;
}

float CUnitTen::DistSqTo(const CUnitBase* other) const {
    return DistSq(this, other);
}

CUnitTen::CUnitTen(int ashu, float x, float y) : CUnitTen(ashu, x, y, DotFamily()) {}

namespace {

// Frame names are prefix, sheet number, infix, two digits, ".png".
void CreatureFrameName(char* out, std::size_t size, int sheet, int number, const void* context) {
    const auto* family = static_cast<const CUnitTen::CreatureFamily*>(context);
    std::snprintf(out, size, "%s%d%s%d%d.png", family->mpFramePrefix, sheet + 1, family->mpFrameInfix,
                  number / 10, number % 10);
}

// One table per family, made with its first unit and kept until the process ends.
CFrameTable* FramesOf(const CUnitTen::CreatureFamily& family) {
    static std::map<const CUnitTen::CreatureFamily*, std::unique_ptr<CFrameTable>> tables;
    std::unique_ptr<CFrameTable>& table = tables[&family];
    if (table == nullptr) {
        table = std::make_unique<CFrameTable>(&CreatureFrameName, &family);
    }
    return table.get();
}

} // namespace

CUnitTen::CUnitTen(int ashu, float x, float y, const CreatureFamily& family)
    : mrFamily(family), mpFrames(FramesOf(family)) {
    miAshu = ashu;
    miKindOne = family.miKind;
    if (family.miStartAnimIndex >= 0) {
        miAnimIndex = family.miStartAnimIndex;
    }
    mpAnimState = new Korvel_Lib::Korvel_SpriteAnimation_State();
    mpAnimState->ChangeAnimation(Slot(0));

    const CharParaRecord& row = Row();
    mfLifeMax = static_cast<float>(row.miLifeMax);
    mfLife = static_cast<float>(row.miLife);
    mfScale = family.mfStartScale < 0.0f ? row.mfStartScale : family.mfStartScale;
    miAliveCount = 0;
    miCellW = family.miCell;
    miCellH = family.miCell;
    mDrawRect = family.mDrawRect;
    mHitRect = family.mHitRect;

    mfX = x;
    mfY = y;
    if (family.mbFirstWander) {
        NewWanderDestination();
    }
    if (family.mpEatList != nullptr) {
        mvEatKinds = *family.mpEatList;
    }
    if (family.mpTekiList != nullptr) {
        mvTekiKinds = *family.mpTekiList;
    }
    miColour = row.miColour;

    char name[48];
    std::snprintf(name, sizeof(name), "%s%d%s01.png", family.mpFramePrefix, row.miSheet + 1,
                  family.mpFrameInfix);
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name);
    if (sprite == nullptr) {
        // A missing picture must not cost the creature its life: it lives on as an empty sprite.
        sprite = eng::Sprite::create();
    }
    mpSprite = sprite;
    mpSprite->setScale(mfScale);
    mpSprite->setPosition(x, y + family.mfSpriteOffsetY);
    miUnitState = 0;
    AddToWorld(mpSprite, family.miFixedZOrder < 0 ? SettingZOrder() : family.miFixedZOrder);
    CreateFlashSprite();
}

CUnitTen::~CUnitTen() = default;

const CharParaRecord& CUnitTen::Row() const {
    return getMyChar()->GetRow(miAshu);
}

Korvel_Lib::Korvel_SpriteAnimation* CUnitTen::Slot(int index) const {
    const auto* tables = mrFamily.mpAnimTables;
    // The negative test must come before the cast to `size_t`, which would turn -1 into a huge
    // index.
    if (tables == nullptr || index < 0 || index >= static_cast<int>(tables->size())) {
        return nullptr;
    }
    return (*tables)[static_cast<size_t>(index)];
}

// The index is stored even without a playback state, because `AnimationStep` and the facing switch
// in `Update` both start from it. For a facing group it holds the group's first slot, not the slot
// on show.
void CUnitTen::StartSlot(int index) {
    miAnimIndex = index;
    if (mpAnimState != nullptr) {
        mpAnimState->ChangeAnimation(Slot(index));
    }
}

int CUnitTen::FacingDir(float targetAngle) {
    // The factor is about 4 / 6.28, so each quarter turn of 1.57 adds one. An angle of 0.5 gives
    // 0.32, cut to 0, hence quarter 2; an angle of 3.0 gives 1.91, cut to 1, hence quarter 3.
    const int q = static_cast<int>(targetAngle * 0.6369427f);
    return (q + 2) % 4;
}

void CUnitTen::LoadAnimations() {
    // The kind is appended, not assigned, so a second call would list kind 40 twice and make every
    // food scan walk that list twice.
    mpSharedEatList.push_back(40);
    LoadDotAnimations(pAnimTables, mirgAnimHacks);
}

Korvel_Lib::Korvel_SpriteAnimation* CUnitTen::BuildAnimation(int row, const std::vector<int>& columns,
                                                             float time, bool flipped, bool loop) {
    Korvel_Lib::Korvel_SpriteAnimation* anim = NewSharedAnimation();
    anim->SetSpriteIndex(0);
    for (int c : columns) {
        if (flipped) {
            anim->AddFrameFlipped(0, c, row, time);
        } else {
            anim->AddFrame(0, c, row, time);
        }
    }
    anim->mbLoop = loop;
    return anim;
}

namespace {

// A four-slot facing group from `first`: back view, back view mirrored, front view, front view mirrored.
void FillFacingGroup(std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& tables, std::vector<int>& hacks,
                     int first, int backRow, const std::vector<int>& columns, float time, bool loop,
                     int hack) {
    // The half of `facing` picks the row and its remainder the mirroring. With `backRow` 4, facing
    // 3 reads row 5 mirrored, the last of the four views.
    for (int facing = 0; facing < 4; ++facing) {
        const size_t slot = static_cast<size_t>(first + facing);
        tables[slot] = CUnitTen::BuildAnimation(backRow + facing / 2, columns, time, facing % 2 == 1, loop);
        hacks[slot] = hack;
    }
}

const std::vector<int> kWalkColumns{0, 1, 2, 3, 4, 5};
const std::vector<int> kDeathColumns{0, 1, 2, 3};

} // namespace

void CUnitTen::LoadDotAnimations(std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& tables,
                                 std::vector<int>& hacks) {
    tables.assign(19, nullptr);
    hacks.assign(19, 0);
    // One walking cycle per facing serves the walk, attack and bite groups alike.
    FillFacingGroup(tables, hacks, 0, 0, kWalkColumns, 1.0f, true, 1);
    // Slots 4 to 15 hold the same animation objects as slots 0 to 3, so a change to one shows in
    // all its copies. Their advance value is 1 as well: a creature standing still to bite holds
    // its frame, and the bite is timed by `miAnimCount` alone.
    for (int group = 4; group < 16; group += 4) {
        for (int facing = 0; facing < 4; ++facing) {
            tables[static_cast<size_t>(group + facing)] = tables[static_cast<size_t>(facing)];
            hacks[static_cast<size_t>(group + facing)] = 1;
        }
    }
    tables[18] = BuildAnimation(3, {0}, 1.0f, false, false);
    tables[17] = BuildAnimation(2, kDeathColumns, 6.0f, false, false);
    tables[16] = BuildAnimation(2, kDeathColumns, 6.0f, true, false);
}

void CUnitTen::LoadFamilyAnimations(std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& tables,
                                    std::vector<int>& hacks, float walkTime, const std::vector<int>& biteCols,
                                    int attackRow, const std::vector<int>& attackCols) {
    // `assign` clears whatever the tables held. Slots 4 to 6 keep the advance value 0, so death
    // and egg pictures play at plain tick speed.
    tables.assign(15, nullptr);
    hacks.assign(15, 0);
    FillFacingGroup(tables, hacks, 0, 0, kWalkColumns, walkTime, true, 1);
    tables[4] = BuildAnimation(2, kDeathColumns, 6.0f, true, false);
    tables[5] = BuildAnimation(2, kDeathColumns, 6.0f, false, false);
    tables[6] = BuildAnimation(3, {0}, 6.0f, false, false);
    FillFacingGroup(tables, hacks, 7, attackRow, attackCols, 4.0f, false, 3);
    FillFacingGroup(tables, hacks, 11, 4, biteCols, 4.0f, false, 2);
}

// The kind stays at its default of 30 and the table pointers stay null here. The caller has to set
// the kind and pass the result through `WithTablesOf`, or `Slot` answers nullptr for every index.
CUnitTen::CreatureFamily CUnitTen::ActionLayoutFamily() {
    CreatureFamily f;
    f.mpFrameInfix = "a_";
    f.miAttackGroup = 7;
    f.miBiteGroup = 11;
    f.miDeathLeftSlot = 4;
    f.miDeathRightSlot = 5;
    f.miEggSlot = 6;
    // The food shows its new size when it next applies its own scale.
    f.mbRescaleFoodOnBite = false;
    f.mbScaleEachTick = true;
    return f;
}

// Without facing slots each group shrinks to a single picture, which is why attack and bite can
// sit next to each other on 1 and 2. Kind and tables are left to the caller.
CUnitTen::CreatureFamily CUnitTen::AttackingPlantFamily() {
    CreatureFamily f;
    f.miAttackGroup = 1;
    f.miBiteGroup = 2;
    f.miWitherSlot = 4;
    f.miBiteSound = 7;
    f.mfStartScale = 0.6f;
    f.mbFirstWander = false;
    f.mbLaysEggs = false;
    f.mbFacingSlots = false;
    f.mbClampToWorld = false;
    f.mbRescaleFoodOnBite = false;
    // Plants never push each other apart.
    f.mbMarksNeighbour = false;
    f.mbReorder = false;
    f.mbMirrorFlash = false;
    f.mbScaleEachTick = true;
    for (WanderRule* rule : {&f.mRoamWander, &f.mForageWander}) {
        rule->mfMinX = -20.0f;
        rule->mfMaxX = 820.0f;
        rule->mfMinY = 20.0f;
        rule->mfMaxY = 530.0f;
    }
    return f;
}

void CUnitTen::NewWanderDestination() {
    CUtil* util = getMyUtil();
    // A draw of 0 puts the destination 150 to the left and a draw of 299 puts it 149 to the right.
    // Nothing limits it to the world here; `Wander` draws again once the creature itself stands
    // outside the rule's rectangle.
    mfWanderX = mfX + static_cast<float>(util->Rand() % 300) - 150.0f;
    mfWanderY = mfY + static_cast<float>(util->Rand() % 300) - 150.0f;
}

void CUnitTen::Wander(const WanderRule& rule) {
    const float dx = mfWanderX - mfX;
    const float dy = mfWanderY - mfY;
    // The default limit of 1024 counts as arrived anything closer than 32. On arrival the
    // one-in-500 draw is skipped, since the condition below stops at its first true part.
    const bool arrived = dx * dx + dy * dy < rule.mfArriveSq;
    if (arrived || (rule.mbChance && getMyUtil()->RandInterp(500) == 0) || mfX < rule.mfMinX ||
        mfX > rule.mfMaxX || mfY < rule.mfMinY || mfY > rule.mfMaxY) {
        NewWanderDestination();
    }
    // The heading is taken after a possible new destination, so the creature turns toward it in
    // the same tick.
    mfAngle = std::atan2(mfWanderY - mfY, mfWanderX - mfX);
    mfTargetAngle = mfAngle;
    mfSpeed = Row().mfWalkSpeed;
}

void CUnitTen::Separation() {
    // The remainder runs from 0 to 49 and the values 0 to 7 let the turn through. The limit of 256
    // is 16 squared.
    if (!FriendTargetExists() || DistSq(this, mpFriendTarget) >= 256.0f || miAliveCount % 50 > 7) {
        return;
    }
    // Adding half a turn points away from the friend. This overwrites the heading, so the call has
    // to follow the step that set it. `mfTargetAngle` is left alone, so the creature steps aside
    // while its picture keeps facing its goal.
    mfAngle = std::atan2(mpFriendTarget->mfY - mfY, mpFriendTarget->mfX - mfX) + 3.14f;
}

void CUnitTen::SpawnDebris(float x, float y) {
    CUnitEffect::ThrowSparks(3, x, y, 0.0f, 100, 20.0f);
}

// `miUnitState` is not touched here; the caller sets it. Any bite or attack under way is dropped
// without its effect.
void CUnitTen::ResetToWalk() {
    ResetUnitStateCount();
    miAnimMode = 0;
    ResetAnimStateCount();
    StartSlot(mrFamily.miWalkGroup);
}

void CUnitTen::FriendScan_SameType(CUnitBase*, float* outDistSq) {
    *outDistSq = 0.0f;
    float best = kScanLimitSq;
    CUnitBase* nearest = nullptr;
    if (CUnitList* list = ListOfKind(miKindOne)) {
        nearest = list->Nearest(
            mfX, mfY, kScanLimitSq, [this](const CUnitBase* u, float) { return u != this; }, &best);
    }
    if (nearest != nullptr && mrFamily.mbMarksNeighbour) {
        nearest->mpFriendTarget = this;
    }
    *outDistSq = best;
}

void CUnitTen::FoodScan_Type1() {
    // The draw comes first in every tick, so the random sequence does not depend on the target.
    const bool keep = getMyUtil()->Rand() % 100 != 0;
    if (keep && mfAliveTime != 0.0f && FoodTargetExists()) {
        return;
    }
    mpFoodTarget = nullptr;
    float limit = Row().mfFoodRangeSq;
    for (int kind : mvEatKinds) {
        CUnitList* list = ListOfKind(kind);
        if (list == nullptr) {
            continue;
        }
        // Strictly nearer than the lists before: the earlier list wins a tie. Units that left play
        // earlier in this tick may be picked; FoodTargetExists treats them as absent.
        if (CUnitBase* u = list->Nearest(
                mfX, mfY, limit, [](const CUnitBase*, float) { return true; }, &limit)) {
            mpFoodTarget = u;
        }
    }
}

void CUnitTen::TekiScan_Type1() {
    mpTekiTarget = nullptr;
    CUnitList* enemies = getMyUtil()->mpEnemyList;
    if (enemies == nullptr) {
        return;
    }
    const CharParaRecord& row = Row();
    mpTekiTarget = enemies->Nearest(mfX, mfY, kScanLimitSq, [&row](const CUnitBase* u, float) {
        if (u->miKindOne < 100 || u->miKindOne > 119) {
            return false;
        }
        // Height exactly -5 is neither on the ground nor flying: such a machine is never a target.
        const bool ground = row.miPowerGround != 0 && u->mfZ > -5.0f;
        const bool air = row.miPowerAir != 0 && u->mfZ < -5.0f;
        return ground || air;
    });
}

// Called from `Update` once life is below 0, after which the tick ends. Plants and animals leave
// play by different routes, and the slot is started first in both so that the successor picks up
// the right picture.
void CUnitTen::Die() {
    if (mrFamily.miWitherSlot >= 0) {
        // A plant leaves no corpse: it withers where it stands and plays the withering on from there.
        StartSlot(mrFamily.miWitherSlot);
        CUnitKare::CreateFrom(this);
        return;
    }
    const int dir = FacingDir(mfTargetAngle);
    // Quarters 1 and 2 come from headings whose cosine is positive, that is, toward the right. A
    // heading of 0.5 gives quarter 2 and the right-hand death; 3.0 gives quarter 3 and the
    // left-hand one.
    StartSlot(dir == 1 || dir == 2 ? mrFamily.miDeathRightSlot : mrFamily.miDeathLeftSlot);
    auto* corpse = new CUnitShitai(this);
    getMyUtil()->mpShitaiList->Add(corpse);
    // The corpse plays the death animation on from here and deletes the state when it goes.
    if (corpse->mpAnimState == mpAnimState) {
        // Clearing the pointer leaves the corpse as the single owner. If the corpse did not take
        // the state over, the creature keeps it.
        mpAnimState = nullptr;
    }
    Retire();
}

bool CUnitTen::ReactToEnemy(float tekiDist, float) {
    // A striking family goes first, and its test also holds while a strike is under way, so a
    // strike already begun is finished even when the machine has moved out of range.
    if (mrFamily.miStrikeSound >= 0 && EnemyReactionEntered(tekiDist)) {
        BiteEnemy(tekiDist, mrFamily.miStrikeSound);
    } else if (tekiDist < static_cast<float>(Row().miTekiRange) && TekiTargetExists()) {
        // TekiDetect has turned heading and facing toward the machine; the sign of the speed decides
        // whether the creature closes in or backs away.
        mfSpeed = Row().mfTekiSpeed;
    } else {
        Wander(mrFamily.mRoamWander);
    }
    return true;
}

void CUnitTen::Forage(float dt) {
    const CharParaRecord& row = Row();
    IncrementUnitStateCount(dt);
    // Hunger starts below `miHungryBelow` and ends above `miFullAbove`. With 300 and 600, a
    // creature at 450 keeps doing what it did before, instead of switching back and forth around
    // one limit. Roaming resumes in the next tick.
    if (mfLife > static_cast<float>(row.miFullAbove)) {
        miUnitState = 0;
        ResetToWalk();
        return;
    }
    if (!FoodTargetExists()) {
        // The action under way is left as it is: it ends in the first tick with a food target again.
        WanderForFood();
        Separation();
        return;
    }
    CUnitBase* food = mpFoodTarget;
    const float d2 = DistSq(this, food);
    mfAngle = std::atan2(food->mfY - mfY, food->mfX - mfX);
    mfTargetAngle = mfAngle;
    mfSpeed = row.mfFoodSpeed;
    Separation();

    const float reachSq = static_cast<float>(row.miReachSq);
    // `d2` is squared either way, so the switch shortens the stop a lot: with a `miReach` of 36
    // the creature halts closer than 6, not 36.
    const float stopSq = mrFamily.mbStopWithinReach ? static_cast<float>(row.miReach) : reachSq;
    if (d2 < stopSq && FoodTargetExists()) {
        mfSpeed = 0.0f;
        const int kind = food->miKindOne;
        // These four kinds are eaten bite by bite through mode 1; any other prey is attacked
        // through mode 2.
        const bool bites = kind == 40 || kind == 41 || kind == 42 || kind == 60;
        // An action starts from mode 0 alone. Without this test the counter would be reset in
        // every tick within reach and the action would never come to its end.
        if (miAnimMode == 0) {
            miAnimMode = bites ? 1 : 2;
            ResetAnimStateCount();
            StartSlot(bites ? mrFamily.miBiteGroup : mrFamily.miAttackGroup);
        }
    }

    if (miAnimMode == 1 && miAnimCount >= row.miEatTicks) {
        miAnimMode = 0;
        StartSlot(mrFamily.miWalkGroup);
        mfSpeed = 0.0f;
        // The bite ends on time in any case, but feeds only if the food is still within reach and
        // in play. `d2` is this tick's distance, measured before either unit moves on.
        if (d2 < reachSq && food->miAlive == 1) {
            Korvel_SoundManager::PlaySound(mrFamily.miBiteSound);
            mfLife += static_cast<float>(row.miEatGain);
            food->mfScale -= 0.1f;
            food->miDamaged = 1;
            food->miDamagedTicks = 0;
            if (mrFamily.mbRescaleFoodOnBite && food->mpSprite != nullptr) {
                food->mpSprite->setScale(food->mfScale);
            }
            if (mfLife > mfLifeMax) {
                mfLife = mfLifeMax;
            }
            // `fmin` stops growth at full size: at 0.98 with a growth of 0.05 the scale becomes
            // 1.0.
            mfScale = std::fmin(mfScale + row.mfGrowth, 1.0f);
            mpSprite->setScale(mfScale);
            SpawnDebris(food->mfX, food->mfY);
        }
        // Tenths taken off in floats leave a few millionths where 0 is meant (0.6 minus six bites);
        // such a plant would live on invisible, so anything under a thousandth counts as eaten up.
        if (food->mfScale <= kEatenUpScale) {
            // Several creatures may eat the same plant. The first to finish it retires it and
            // deletes its state; the test keeps a later one from doing so again, and that one
            // merely drops its target.
            if (food->miAlive != 0) {
                food->Retire();
                // Eaten up, the food leaves no remains: its playback state goes with it, exactly once.
                delete food->mpAnimState;
                food->mpAnimState = nullptr;
            }
            mpFoodTarget = nullptr;
        }
    }

    if (miAnimMode == 2 && miAnimCount >= row.miAttackTicks) {
        miAnimMode = 0;
        StartSlot(mrFamily.miWalkGroup);
        mfSpeed = 0.0f;
        // The victim is not measured again: it dies in its own next update if its life fell below 0.
        Hurt(food, static_cast<float>(row.miPowerGround));
        Korvel_SoundManager::PlaySound(12);
        if (mfLife > mfLifeMax) {
            mfLife = mfLifeMax;
        }
        SpawnDebris(food->mfX, food->mfY);
    }
}

void CUnitTen::WanderForFood() {
    Wander(mrFamily.mForageWander);
}

void CUnitTen::LayEgg() {
    const CharParaRecord& row = Row();
    CUtil* util = getMyUtil();
    if (miAliveCount <= 1000 || util->RandInterp(row.miBirthChance) != 0 ||
        mfLife <= static_cast<float>(row.miBreedAbove)) {
        return;
    }
    Korvel_SoundManager::PlaySound(22);
    mfLife -= static_cast<float>(row.miBreedCost);
    auto* egg = new CUnitEgg(miAshu, 0.0f, 0.0f);
    egg->miAlive = 1;
    egg->miKindOne = 21;
    egg->miKindTwo = row.miKind;
    egg->mfX = mfX + static_cast<float>(util->RandOffset(row.miBirthRange));
    egg->mfY = mfY + static_cast<float>(util->RandOffset(row.miBirthRange));
    egg->miCellW = miCellW;
    egg->miCellH = miCellH;
    egg->mDrawRect = mDrawRect;
    egg->mHitRect = mHitRect;
    egg->mpAnimState->ChangeAnimation(Slot(mrFamily.miEggSlot));
    egg->CUnitSpriteDraw();
    util->mpEggList->Add(egg);
}

void CUnitTen::Update(float dt) {
    if (miAlive == 0) {
        return;
    }
    const CharParaRecord& row = Row();
    CUtil* util = getMyUtil();
    if (mrFamily.mbEarnsForestPower && util->RandInterp(row.miMoriPowChance) == 0) {
        CSaveData::AddMoriPower(1);
    }
    if (AliveCountModulus(row.miAgeTicks)) {
        mfLife -= 1.0f;
    }
    if (mfLife < 0.0f) {
        Die();
        return;
    }
    GrowWithAge();

    if (mrFamily.meFriendScan != FriendScanRule::None) {
        const bool draw = mrFamily.meFriendScan == FriendScanRule::RandModulus ? util->Rand() % 100 == 0
                                                                               : util->RandInterp(100) == 0;
        if (draw || mfAliveTime == 0.0f) {
            float scratch = 0.0f;
            FriendScan_SameType(mpFriendTarget, &scratch);
        }
    }
    if (mrFamily.mbScansFood) {
        FoodScan_Type1();
    }
    TekiScan_Type1();

    bool foraging = miUnitState == 1;
    if (miUnitState == 0) {
        if (mfLife < static_cast<float>(row.miHungryBelow)) {
            miUnitState = 1;
            ResetToWalk();
            foraging = true;
        } else {
            if (!ReactToEnemy(TekiDetect(), dt)) {
                return;
            }
            Separation();
        }
    }
    if (foraging) {
        Forage(dt);
    }
    if (mrFamily.mbLaysEggs) {
        LayEgg();
    }

    if (mfAngle < 0.0f) {
        mfAngle += 6.28f;
    }
    if (mfTargetAngle < 0.0f) {
        mfTargetAngle += 6.28f;
    }
    // A creature standing still (a rooted plant, an animal at its food) would add a zero to each axis,
    // which leaves a position other than 0 exactly as it is: the trigonometry is skipped.
    const bool still = mfSpeed == 0.0f && std::isfinite(mfAngle) && std::isfinite(dt) && mfX != 0.0f &&
                       mfY != 0.0f;
    if (!still) {
        mfX += std::cos(mfAngle) * mfSpeed * dt;
        mfY += std::sin(mfAngle) * mfSpeed * dt;
    }
    if (mrFamily.mbFacingSlots && mpAnimState != nullptr) {
        // Keeps the frame number and frame time: only the facing of the picture changes.
        mpAnimState->SwitchAnimation(Slot(miAnimIndex + 3 - FacingDir(mfTargetAngle)));
    }
    if (mrFamily.mbClampToWorld) {
        WanderBoundsCheck();
    }
    UpdateCommon(dt);
    UpdateAnimation(dt);
}

float CUnitTen::AnimationStep(float dt) const {
    const auto* hacks = mrFamily.mpAnimHacks;
    // A slot without an advance value plays at plain tick speed.
    if (miAnimIndex < 0 || hacks == nullptr || miAnimIndex >= static_cast<int>(hacks->size())) {
        return dt;
    }
    const CharParaRecord& row = Row();
    int period = 0;
    switch ((*hacks)[static_cast<size_t>(miAnimIndex)]) {
    case 0:
        return dt;
    case 1:
        // Walking cycles run in step with the movement and stand still when the creature stops.
        return mrFamily.mfSwayRate < 0.0f ? dt * mfSpeed : dt * mrFamily.mfSwayRate;
    case 2:
        period = row.miEatTicks;
        break;
    case 3:
        period = row.miAttackTicks;
        break;
    case 4:
        period = row.miShotTicks;
        break;
    default:
        return 0.0f;
    }
    // An action animation waits, then plays out so that it ends together with its action.
    const float total = mpAnimState != nullptr ? mpAnimState->GetTotalAnimationTime() : 0.0f;
    // With a period of 40 and an animation of 24 ticks, the first frame holds while the count is
    // at most 16 and playback runs from 17 on. An animation longer than its period starts at once.
    return static_cast<float>(miAnimCount) > static_cast<float>(period) - total ? dt : 0.0f;
}

void CUnitTen::UpdateAnimation(float dt) {
    if (mrFamily.mbStillAtZeroStep && dt <= 0.0f) {
        return;
    }
    if (mpAnimState != nullptr) {
        mpAnimState->Update(AnimationStep(dt));
    }
    UpdateSpriteTextureSet();
    if (mpSprite == nullptr) {
        return;
    }
    mpSprite->setPosition(mfX, mfY + mrFamily.mfSpriteOffsetY);
    if (mrFamily.mbScaleEachTick) {
        mpSprite->setScale(mfScale);
    }
    eng::Node* world = mpSprite->getParent();
    if (mrFamily.mbReorder && world != nullptr) {
        world->reorderChild(mpSprite, SettingZOrder());
    }
}

int CUnitTen::FrameNumber(int column, int row) const {
    const FrameNumbering& f = mrFamily.mFrames;
    // Plain rows are tested first and win if the ranges overlap. By default row 2, column 0 is
    // frame 13. With an action row width of 4 and an offset of 9, row 4, column 1 would be frame
    // 26.
    if (row <= f.miPlainLastRow) {
        return row * 6 + column + 1;
    }
    if (row >= f.miActionFirstRow && row <= f.miActionLastRow) {
        return row * f.miActionRowWidth + column + f.miActionOffset;
    }
    return 1;
}

void CUnitTen::UpdateSpriteTextureSet() {
    if (mpAnimState == nullptr || mpSprite == nullptr) {
        return;
    }
    // A frame missing from the loaded sheets keeps the picture as it was, without a log line every tick.
    eng::SpriteFrame* frame =
        mpFrames->Find(Row().miSheet, FrameNumber(mpAnimState->GetCol(), mpAnimState->GetRow()));
    const bool flipped = mpAnimState->GetFlip();
    for (eng::Sprite* sprite : {mpSprite, mpFlashSprite}) {
        if (sprite == nullptr) {
            continue;
        }
        // Showing the frame already shown changes nothing: the picture is touched only when it does.
        bool changed = false;
        if (frame != nullptr && !(sprite->getSpriteFrame() == frame && sprite->isFrameDisplayed(frame))) {
            sprite->setSpriteFrame(frame);
            changed = true;
        }
        if ((sprite == mpSprite || mrFamily.mbMirrorFlash) && (changed || sprite->isFlippedX() != flipped)) {
            sprite->setFlippedX(flipped);
        }
    }
}

void CUnitTen::ComposeFrameName(char* name, size_t size) const {
    const int col = mpAnimState != nullptr ? mpAnimState->GetCol() : 0;
    const int row = mpAnimState != nullptr ? mpAnimState->GetRow() : 0;
    mpFrames->Name(name, size, Row().miSheet, FrameNumber(col, row));
}

bool CUnitTen::EnemyReactionEntered(float tekiDist) {
    // Mode 2 alone is enough, so an action that has started runs to its end after the enemy leaves
    // the range or play.
    return miAnimMode == 2 || (tekiDist < static_cast<float>(Row().miTekiRange) && TekiTargetExists());
}

bool CUnitTen::RangedAction(float tekiDist, const ShotRule& rule) {
    const CharParaRecord& row = Row();
    mfSpeed = row.mfTekiSpeed;
    // `mpRhythm` names a field of the species row, so each species sets its own firing rhythm.
    // Without one the action never starts.
    if (miAnimMode == 0 && tekiDist < rule.mfStartBelow && rule.mpRhythm != nullptr &&
        AliveCountModulus(row.*rule.mpRhythm)) {
        miAnimMode = 2;
        ResetAnimStateCount();
        StartSlot(rule.miSlot);
    }
    if (miAnimMode != 2) {
        return false;
    }
    // While the action lasts, the speed is reversed at a third: a `mfTekiSpeed` of 1.5 becomes
    // -0.5.
    mfSpeed = -row.mfTekiSpeed / 3.0f;
    if (miAnimCount > 40) {
        miAnimMode = 0;
        ResetAnimStateCount();
        StartSlot(mrFamily.miWalkGroup);
        return false;
    }
    // Losing the target holds back the shot but not the action, which runs on until its count
    // passes 40.
    if (!TekiTargetExists() || mpTekiTarget->miKindOne < 100 || mpTekiTarget->miKindOne > 119) {
        return false;
    }
    const float z = mpTekiTarget->mfZ;
    if (rule.mbAtFlyers ? !(z < -5.0f) : !(z > -5.0f)) {
        return false;
    }
    // The action clock is reset when the action starts, so it passes the firing moment once: one shot.
    return mfAnimTimePrev < rule.mfFireAt && mfAnimTime >= rule.mfFireAt;
}

CUnitTama* CUnitTen::FireShot(int type, int anim) {
    auto* shot = new CUnitTama(type, anim);
    Korvel_SoundManager::PlaySound(24);
    shot->miAshu = miAshu;
    shot->miAlive = 1;
    shot->miKindOne = 121;
    shot->miKindTwo = type;
    shot->mfScale = 1.0f;
    shot->miAliveCount = 0;
    shot->mfX = mfX;
    shot->mfY = mfY;
    shot->miCellW = 64;
    shot->miCellH = 64;
    shot->mfAngle = mfAngle;
    // The velocity is fixed at the moment of firing: heading 0 gives (3, 0). The shot does not
    // follow later turns of the creature.
    shot->mfVX = std::cos(mfAngle) * 3.0f;
    shot->mfVY = std::sin(mfAngle) * 3.0f;
    shot->mfAngleSpeed = 0.0f;
    getMyUtil()->mpTamaList->Add(shot);
    return shot;
}

void CUnitTen::BiteEnemy(float tekiDist, int strikeSound) {
    const CharParaRecord& row = Row();
    mfSpeed = row.mfTekiSpeed;
    if (miAnimMode == 0 && tekiDist < static_cast<float>(row.miReach)) {
        miAnimMode = 2;
        ResetAnimStateCount();
        StartSlot(mrFamily.miAttackGroup);
    }
    if (miAnimMode != 2) {
        return;
    }
    mfSpeed = 0.0f;
    if (miAnimCount < row.miAttackTicks) {
        return;
    }
    // The mode is cleared before the target is tested, so a strike at a machine that is gone still
    // ends and the next one can begin.
    miAnimMode = 0;
    StartSlot(mrFamily.miWalkGroup);
    // The jaws snap shut whether or not the machine is still there to be hurt.
    Korvel_SoundManager::PlaySound(strikeSound);
    if (!TekiTargetExists()) {
        return;
    }
    Hurt(mpTekiTarget, static_cast<float>(row.miPowerGround));
    Korvel_SoundManager::PlaySound(12);
    if (mfLife > mfLifeMax) {
        mfLife = mfLifeMax;
    }
    SpawnDebris(mpTekiTarget->mfX, mpTekiTarget->mfY);
}

void CUnitTen::Hurt(CUnitBase* victim, float power) {
    // Nothing dies here: a creature of this model notices a life below 0 in its own `Update`.
    // Resetting the tick count makes a second hit start the damage mark afresh.
    victim->mfLife -= power;
    victim->miDamaged = 1;
    victim->miDamagedTicks = 0;
}

} // namespace Verdania
