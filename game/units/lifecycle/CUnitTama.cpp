// Projectiles: flights, fuses, hit tests and explosions of rockets, bombs, nuclear bombs, spit and spores.
#include "game/units/lifecycle/CUnitTama.h"

#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "game/data/CharPara.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/world/CShadowMgr.h"
#include "game/world/CUnitList.h"

#include <cmath>
#include <string>
#include <vector>

namespace Verdania {

// Moves a shot through the world tick by tick and, when its fuse or fall ends, hurts the units in
// reach, spawns the effects and retires it. Update picks the flight by kind two; the flight's last
// tick runs the whole blast in place: hits, effects, Explode and, for shots with a shadow,
// RemoveShadow. Hits pass through a Check method, which makes the exact distance test before
// calling Hurt. Height is negative mfZ: the ground is 0 and gravity adds to mfVZ. LoadAnimations
// must run before the first shot is made, because the constructor looks up the shared tables it
// fills.
std::vector<std::string> CUnitTama::pTamaTexture;
// The position in this vector is the `anim` number given to the constructor. The entries are
// shared between shots, so a change to one shows in other shots that use it.
std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitTama::pAnimTables;

namespace {

// The order matters: the first column of kShotAnimations indexes this list. The repeated names
// keep sprite indices 2 to 5 distinct although they share two pictures.
const char* const kShotTextures[] = {
    "image/Combined1/effe.png",    "image/Combined1/tamatukuri01a.png", "image/Combined1/nawate01.png",
    "image/Combined1/nawate01.png", "image/Combined1/nawate03.png",     "image/Combined1/nawate03.png",
    "image/Combined1/marubiru01a.png"};

// Columns: sprite index, region, cell column, cell row.
constexpr int kShotAnimations[14][4] = {
    {0, 0, 2, 5}, {0, 0, 3, 5}, {0, 0, 3, 6}, {0, 0, 2, 6}, {0, 0, 0, 6}, {2, 0, 4, 2}, {3, 0, 4, 6},
    {4, 0, 4, 2}, {5, 0, 4, 6}, {1, 0, 6, 4}, {6, 1, 1, 0}, {6, 1, 2, 0}, {6, 1, 2, 1}, {6, 1, 3, 0}};

// The plant and animal lists in the order every explosion walks them.
constexpr int kPlantAndAnimalKinds[] = {30, 31, 32, 33, 34, 35, 40, 41, 42, 44, 43};

int R() { return getMyUtil()->Rand(); }

float Distance(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

// A hit: the victim flashes, loses the damage, and three sparks fly off it.
void Hurt(CUnitBase* victim, float damage, float sparkZ) {
    // A hit during an earlier flash restarts it. Life may drop below zero here; nothing is clamped
    // and death is not handled.
    victim->miDamaged = 1;
    victim->miDamagedTicks = 0;
    victim->mfLife -= damage;
    // The sparks start from the victim's position at this moment, which CheckAntiAirHit relies on
    // when it shifts mfY around the call.
    CUnitEffect::ThrowSparks(3, victim->mfX, victim->mfY, sparkZ, 100, 20.0f);
}

// Eight still flashes scattered within `spread` of the blast.
void Flashes(float x, float y, int spread) {
    for (int i = 0; i < 8; ++i) {
        // With a spread of 60 and draws from 0 up, the offset runs from -30 to 29. `spread` must
        // not be 0, as it is the divisor of the remainder.
        const float fx = x + static_cast<float>(R() % spread - spread / 2);
        const float fy = y + static_cast<float>(R() % spread - spread / 2);
        CUnitEffect::CreateEffect(290, 0, 0.1f, fx, fy, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}

// Six smoke clouds rising from the blast; `rise` and `riseDivisor` shape their height speed.
void SmokeClouds(float x, float y, int rise, float riseDivisor) {
    for (int i = 0; i < 6; ++i) {
        // The draws stand in separate statements because C++ leaves the evaluation order of
        // function arguments open; inside the call, the random sequence could differ between
        // builds.
        const float vx = static_cast<float>(R() % 100 - 50) / 20.0f;
        const float vy = static_cast<float>(R() % 100 - 50) / 20.0f;
        // Negative is upward. A rise of 50 with divisor 10 gives 0 to -4.9, and 100 with 20 gives
        // 0 to -4.95.
        const float vz = -static_cast<float>(R() % rise) / riseDivisor;
        const float spin = static_cast<float>(R() % 50 - 20) / 10.0f;
        CUnitEffect::CreateEffect(304, 12, 0.7f, x, y, 0.0f, 0.0f, vx, vy, vz, spin);
    }
}

// A missing frame yields an empty sprite, so the caller can go on without a picture.
eng::Sprite* SpriteFromFrameName(const std::string& name) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name);
    return sprite != nullptr ? sprite : eng::Sprite::create();
}

// `index` must be 10 to 13, the range UpdateNuclear produces; 12, for example, gives
// marubiru01a_08.png.
const char* NuclearFrame(int index) {
    static const char* const kFrames[] = {"marubiru01a_06.png", "marubiru01a_07.png", "marubiru01a_08.png",
                                          "marubiru01a_09.png"};
    return kFrames[index - 10];
}

} // namespace

CUnitTama::CUnitTama(int type, int anim) {
    miKindTwo = type;
    mpAnimState = new Korvel_Lib::Korvel_SpriteAnimation_State();
    // An entry outside the table leaves the state without an animation, which also happens when
    // the tables are not loaded yet.
    if (anim >= 0 && anim < static_cast<int>(pAnimTables.size())) {
        mpAnimState->ChangeAnimation(pAnimTables[static_cast<size_t>(anim)]);
    }
    miAnimIndex = anim;

    eng::Sprite* sprite = nullptr;
    if (type == 296) {
        // Entries 5 to 8 map to sheets 1 to 4, so entry 7 shows nawate03_15.png; other entries ask
        // for sheet 0.
        const int sheet = (anim >= 5 && anim <= 8) ? anim - 4 : 0;
        sprite = SpriteFromFrameName("nawate0" + std::to_string(sheet) + "_15.png");
    } else if (type == 140) {
        sprite = SpriteFromFrameName("tamatukuri01a_30.png");
    } else if (type == 132) {
        sprite = SpriteFromFrameName("marubiru01a_06.png");
    } else {
        eng::Texture2D* texture = nullptr;
        if (anim >= 0 && anim < static_cast<int>(pAnimTables.size())) {
            // Rockets and bombs come this way: the animation names a sprite index, and that index
            // finds the texture. UpdateAnimation later cuts out the right cell.
            int index = pAnimTables[static_cast<size_t>(anim)]->GetSpriteIndex();
            texture = GetTamaTexture(index);
        }
        sprite = texture != nullptr ? eng::Sprite::createWithTexture(texture, mTexRect) : nullptr;
        if (sprite == nullptr) {
            sprite = eng::Sprite::create();
        }
    }
    mpSprite = sprite;
    // HasShadow reads miKindTwo, so the kind has to be stored before this point.
    if (HasShadow()) {
        mpShadow = CShadowMgr::create();
        if (mpShadow != nullptr) {
            // The shot holds its own reference besides the one of the world node, so the pointer
            // stays valid if the node drops its child.
            mpShadow->retain();
            if (eng::Node* world = getMyUtil()->getTargetNode()) {
                world->addChild(mpShadow);
            }
        }
    }
    AddToWorld(mpSprite, 900);
}

CUnitTama::~CUnitTama() = default;

// These are the shots whose flights change mfZ; rockets and spit move in x and y alone.
bool CUnitTama::HasShadow() const { return miKindTwo == 131 || miKindTwo == 132 || miKindTwo == 296; }

// Only retires the shot. Hits, effects and the removal of the shadow are up to the flight that
// calls it.
void CUnitTama::Explode() { Retire(); }

template <typename Check> void CUnitTama::ForEachPlantAndAnimal(float reach, Check check) {
    // Near is a coarse filter and `check` decides. For a reach of 64 the limit is 4101.096, so a
    // unit 40 and 50 away (4100 squared, distance 64.03) lies within it but fails the rocket's own
    // test.
    CUtil* util = getMyUtil();
    // The margin keeps every unit the hit's own distance test takes, whatever the rounding.
    const float reachSq = reach * reach * 1.001f + 1.0f;
    // One vector serves the successive kinds, so this relies on Near replacing its contents;
    // leftovers would be hit again.
    std::vector<CUnitBase*> near;
    for (int kind : kPlantAndAnimalKinds) {
        auto it = util->mKindListMap.find(kind);
        if (it == util->mKindListMap.end() || it->second == nullptr) {
            continue;
        }
        // Hits only change life: the list does not change while it is walked.
        it->second->Near(mfX, mfY, reachSq, near);
        for (CUnitBase* unit : near) {
            check(unit);
        }
    }
}

// The common clocks and the picture still run in the tick of the explosion, so Retire must leave
// the object usable until Update returns.
void CUnitTama::Update(float dt) {
    switch (miKindTwo) {
    case 130:
        UpdateRocket(dt);
        break;
    case 131:
        UpdateBomb(dt);
        break;
    case 132:
        UpdateNuclear(dt);
        break;
    case 140:
        UpdateSpit(dt);
        break;
    case 296:
        UpdateAntiAir(dt);
        break;
    default:
        break;
    }
    UpdateCommon(dt);
    UpdateAnimation(dt);
}

void CUnitTama::UpdateRocket(float dt) {
    // At dt 1 the speed grows by 5% a tick.
    const float boost = 1.0f + 0.05f * dt;
    mfVX *= boost;
    mfVY *= boost;
    mfX += mfVX * dt;
    mfY += mfVY * dt;
    mfAngle += mfAngleSpeed * dt;
    if (AliveCountModulus(10)) {
        // Adding 3.14 turns the heading by about half a circle, so the puff drifts backwards: at
        // angle 0 its speed is about (-2, 0).
        const float back = mfAngle + 3.14f;
        CUnitEffect::CreateEffect(304, 12, 0.3f, mfX, mfY - 16.0f, 0.0f, 0.0f, 2.0f * std::cos(back),
                                  2.0f * std::sin(back), 0.0f, back);
    }
    bool explode = false;
    if (miAliveCount < 60) {
        // The draw is made on each tick below 60 but counts only from 40 on. So a rocket cannot go
        // off before 40, and at 60 it goes off without a draw.
        const int draw = getMyUtil()->RandInterp(20);
        explode = draw == 0 && miAliveCount >= 40;
    } else {
        explode = true;
    }
    if (!explode) {
        return;
    }
    Korvel_SoundManager::PlaySound(4);
    ForEachPlantAndAnimal(64.0f, [this](CUnitBase* u) { CheckRocketHit(u); });
    Flashes(mfX, mfY, 60);
    SmokeClouds(mfX, mfY, 50, 10.0f);
    Explode();
}

void CUnitTama::UpdateBomb(float dt) {
    mfX += mfVX * dt;
    // mfVY is subtracted here, while the other flights add it; the firing code has to choose its
    // sign accordingly.
    mfY -= mfVY * dt;
    mfZ += mfVZ * dt;
    mfVZ += 0.02f * dt;
    mfAngle += mfAngleSpeed * dt;
    // Zero still counts as flying. A bomb released at height 0 with no vertical speed stays at 0
    // for one tick, then gravity's 0.02 carries it past the ground on the next.
    if (mfZ <= 0.0f) {
        if (mpShadow != nullptr) {
            mpShadow->Update(mfX, mfY, 16, 0);
        }
        return;
    }
    Korvel_SoundManager::PlaySound(13);
    ForEachPlantAndAnimal(100.0f, [this](CUnitBase* u) { CheckBombHit(u); });
    Flashes(mfX, mfY, 100);
    SmokeClouds(mfX, mfY, 100, 20.0f);
    Explode();
    RemoveShadow();
}

void CUnitTama::UpdateNuclear(float dt) {
    mfX += mfVX * dt;
    mfY += mfVY * dt;
    mfZ += mfVZ * dt;
    mfVZ += 0.02f * dt;
    mfAngle += mfAngleSpeed * dt;

    // The picture follows the vertical speed: rising shows entry 10, then 11 below 1, 12 below 2
    // and 13 from there on.
    int index = 13;
    if (mfVZ < 0.0f) {
        index = 10;
    } else if (mfVZ < 1.0f) {
        index = 11;
    } else if (mfVZ < 2.0f) {
        index = 12;
    }
    miAnimIndex = index;
    if (mpAnimState != nullptr && index < static_cast<int>(pAnimTables.size())) {
        mpAnimState->SwitchAnimation(pAnimTables[static_cast<size_t>(index)]);
    }
    // The height is read after the frame is set, so it belongs to the picture now shown. At a
    // height of 96 the bomb flies on while mfZ is at most -64; without a sprite the limit is the
    // ground itself.
    float height = 0.0f;
    if (mpSprite != nullptr) {
        mpSprite->setSpriteFrame(NuclearFrame(index));
        height = mpSprite->getContentSize().height;
    }
    // It goes off before its centre reaches the ground, once two thirds of its picture are below it.
    if (mfZ <= -(2.0f / 3.0f) * height) {
        if (mpShadow != nullptr) {
            mpShadow->Update(mfX, mfY, 128, 0);
        }
        return;
    }
    Korvel_SoundManager::PlaySound(13);
    ForEachPlantAndAnimal(200.0f, [this](CUnitBase* u) { CheckNuclearHit(u); });
    Flashes(mfX, mfY, 100);
    for (int i = 0; i < 100; ++i) {
        // The distance is drawn evenly from 0 to 199, which packs the clouds more densely near the
        // centre. Their scale grows outwards: 0.75 at 100, nearly 1.5 at the rim.
        const float r = static_cast<float>(R() % 200);
        const float a = static_cast<float>(R() % 360) * 3.14f / 180.0f;
        const float vx = static_cast<float>(R() % 100 - 50) / 20.0f;
        const float vy = static_cast<float>(R() % 100 - 50) / 20.0f;
        const float vz = -static_cast<float>(R() % 100) / 20.0f;
        const float spin = static_cast<float>(R() % 50 - 20) / 10.0f;
        CUnitEffect::CreateEffect(304, 12, r * 1.5f / 200.0f, mfX + r * std::cos(a), mfY + r * std::sin(a), 0.0f,
                                  0.0f, vx, vy, vz, spin);
    }
    Explode();
    RemoveShadow();
}

void CUnitTama::UpdateSpit(float dt) {
    // At dt 1 this takes 3% a tick, leaving about 9% of the speed after 80 ticks.
    const float drag = 1.0f - 0.03f * dt;
    mfVX *= drag;
    mfVY *= drag;
    mfX += mfVX * dt;
    mfY += mfVY * dt;
    // The spin is once per tick, whatever the step.
    mfAngle += mfAngleSpeed;
    if (miAliveCount < 80) {
        return;
    }
    Korvel_SoundManager::PlaySound(28);
    CUnitList* machines = getMyUtil()->mpEnemyList;
    if (machines != nullptr) {
        std::vector<CUnitBase*> near;
        // The same margin as in ForEachPlantAndAnimal; CheckSpitHit applies the strict limit of
        // 50.
        machines->Near(mfX, mfY, 50.0f * 50.0f * 1.001f + 1.0f, near);
        for (CUnitBase* machine : near) {
            if (machine->miKindOne != 102 && machine->miKindOne != 113) {
                CheckSpitHit(machine);
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        const float x = mfX + static_cast<float>(R() % 40 - 20);
        const float y = mfY + static_cast<float>(R() % 40 - 20);
        CUnitEffect* splash = CUnitEffect::CreateEffect(295, 5, 0.1f, x, y, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        // The splash takes on the shot's row. The firing code must have set miAshu, which the
        // damage lookup uses as well.
        splash->miAshu = miAshu;
    }
    Explode();
}

void CUnitTama::UpdateAntiAir(float dt) {
    const float drag = 1.0f - 0.03f * dt;
    mfVX *= drag;
    mfVY *= drag;
    mfVZ *= drag;
    if (TekiTargetExists()) {
        // Steering adds a fixed amount per axis by the sign of the gap, not its size. Against the
        // 3% drag, a steady pull settles at 2 a tick at dt 1, since 2 * 0.97 + 0.06 = 2. Without a
        // target the spore just coasts.
        const float steer = 0.06f * dt;
        mfVX += mfX < mpTekiTarget->mfX ? steer : -steer;
        mfVY += mfY < mpTekiTarget->mfY ? steer : -steer;
        mfVZ += mfZ < mpTekiTarget->mfZ ? steer : -steer;
    }
    mfX += mfVX * dt;
    mfY += mfVY * dt;
    mfZ += mfVZ * dt;
    mfAngle += mfAngleSpeed * dt;
    // Only the count sets off the spore; touching a machine does not.
    if (miAliveCount < 120) {
        if (mpShadow != nullptr) {
            mpShadow->Update(mfX, mfY, 16, 0);
        }
        return;
    }
    CUnitList* machines = getMyUtil()->mpEnemyList;
    if (machines != nullptr) {
        // The whole list is walked because CheckAntiAirHit plays its first sound before testing
        // the distance; a search by range would drop the sounds of far machines.
        for (CUnitBase* machine : *machines) {
            // Height decides, not kind: a machine must be more than 5 above the ground.
            if (machine->mfZ < -5.0f) {
                CheckAntiAirHit(machine);
            }
        }
    }
    int type = 0;
    // Rows 34 to 37 become effect types 6 to 9, for example 35 gives 7; other rows keep 0.
    if (miAshu >= 34 && miAshu <= 37) {
        type = miAshu - 28;
    }
    for (int i = 0; i < 4; ++i) {
        const float x = mfX + static_cast<float>(R() % 40 - 20);
        // Unlike x and z, the y offset is one-sided, from 20 to 39 for draws from 0 up.
        const float y = mfY + static_cast<float>(R() % 20 + 20);
        const float z = mfZ + static_cast<float>(R() % 40 - 20);
        CUnitEffect* burst = CUnitEffect::CreateEffect(297, type, 0.1f, x, y, z, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        burst->miAshu = miAshu;
    }
    Explode();
    RemoveShadow();
}

// The limit is strict, so a unit at exactly 64 is spared. Damage does not fall off with distance.
void CUnitTama::CheckRocketHit(CUnitBase* unit) {
    if (unit->miKindOne >= 30 && unit->miKindOne <= 44 && Distance(unit->mfX - mfX, unit->mfY - mfY) < 64.0f) {
        Hurt(unit, 25.0f, 0.0f);
    }
}

void CUnitTama::CheckBombHit(CUnitBase* unit) {
    if (unit->miKindOne >= 30 && unit->miKindOne <= 44 && Distance(unit->mfX - mfX, unit->mfY - mfY) < 100.0f) {
        Hurt(unit, 30.0f, 0.0f);
    }
}

void CUnitTama::CheckNuclearHit(CUnitBase* unit) {
    if (unit->miKindOne >= 30 && unit->miKindOne <= 44 && Distance(unit->mfX - mfX, unit->mfY - mfY) < 200.0f) {
        Hurt(unit, 300.0f, 0.0f);
    }
}

void CUnitTama::CheckSpitHit(CUnitBase* unit) {
    const int kind = unit->miKindOne;
    // Machines already below zero life are skipped, while one at exactly 0 can still be hit. The
    // kinds are tested again here, so the rule also holds for other callers.
    if (kind < 100 || kind > 116 || kind == 102 || kind == 113 || unit->mfLife < 0.0f) {
        return;
    }
    if (Distance(unit->mfX - mfX, unit->mfY - mfY) >= 50.0f) {
        return;
    }
    Hurt(unit, static_cast<float>(getMyChar()->GetRow(miAshu).miPowerGround), 0.0f);
    Korvel_SoundManager::PlaySound(12);
}

void CUnitTama::CheckAntiAirHit(CUnitBase* unit) {
    if (unit->miKindOne < 100 || unit->miKindOne > 116) {
        return;
    }
    Korvel_SoundManager::PlaySound(28);
    const float dx = unit->mfX - mfX;
    const float dy = unit->mfY - mfY;
    // The distance is taken to a point 64 above the machine's mfZ: for a machine at -100, a spore
    // at -164 has dz 0.
    const float dz = (unit->mfZ - 64.0f) - mfZ;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) >= 150.0f) {
        return;
    }
    // The sparks fly at the machine's own height, a little below its centre.
    const float savedY = unit->mfY;
    // The shift is only for the sparks, as Hurt reads mfY for nothing else. It must be undone
    // right after, or the machine would move by 5 with each hit.
    unit->mfY = savedY + 5.0f;
    Hurt(unit, static_cast<float>(getMyChar()->GetRow(miAshu).miPowerAir), unit->mfZ);
    unit->mfY = savedY;
    Korvel_SoundManager::PlaySound(12);
}

void CUnitTama::UpdateAnimation(float dt) {
    if (mpAnimState != nullptr) {
        mpAnimState->Update(dt);
    }
    if (mpSprite == nullptr) {
        return;
    }
    // Only these two show a cell of a whole sheet; the others use named sprite frames, and a new
    // texture rectangle would replace the frame's own. With 64 by 64 cells, column 3 and row 5
    // start at (192, 320).
    if (miKindTwo == 130 || miKindTwo == 131) {
        const int column = mpAnimState != nullptr ? mpAnimState->GetCol() : 0;
        const int row = mpAnimState != nullptr ? mpAnimState->GetRow() : 0;
        mTexRect = eng::Rect(static_cast<float>(miCellW * column), static_cast<float>(miCellH * row),
                             static_cast<float>(miCellW), static_cast<float>(miCellH));
        mpSprite->setTextureRect(mTexRect);
    }
    mpSprite->setScale(mfScale);
    // Subtracting the negative mfZ lifts the picture: at mfZ -100 it is drawn 100 above mfY.
    mpSprite->setPosition(mfX, mfY - mfZ);
}

void CUnitTama::PreLoadSprites() {
    if (!pTamaTexture.empty()) {
        return;
    }
    for (const char* name : kShotTextures) {
        // Repeated names are stored too, so that positions stay equal to sprite indices.
        pTamaTexture.push_back(name);
        eng::TextureCache::getInstance()->addImage(name);
    }
}

eng::Texture2D* CUnitTama::GetTamaTexture(int index) {
    if (index < 0 || index >= static_cast<int>(pTamaTexture.size())) {
        return nullptr;
    }
    // Asking the cache by name avoids keeping a texture pointer that would dangle once the cache
    // is emptied.
    return eng::TextureCache::getInstance()->addImage(pTamaTexture[static_cast<size_t>(index)]);
}

void CUnitTama::LoadAnimations() {
    PreLoadSprites();
    // A second call must not append, or the table would hold duplicate entries.
    if (!pAnimTables.empty()) {
        return;
    }
    for (const auto& entry : kShotAnimations) {
        Korvel_Lib::Korvel_SpriteAnimation* anim = NewSharedAnimation();
        anim->SetSpriteIndex(entry[0]);
        anim->AddFrame(entry[1], entry[2], entry[3], 8.0f);
        pAnimTables.push_back(anim);
    }
}

} // namespace Verdania
