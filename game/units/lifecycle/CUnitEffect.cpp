// Visual effects: the type table, their motion and life, and how each kind makes and shows its picture.
#include "game/units/lifecycle/CUnitEffect.h"

#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/world/CUnitList.h"

#include <cstdio>
#include <string>

namespace Verdania {

// Builds, moves and draws the short-lived pictures. The type number picks a row of TypeTable,
// which supplies both the animation and the motion data; the kind decides how the sprite is made
// and refreshed. LoadAnimations turns the rows into shared animations, CreateEffect then makes an
// effect and lists it, and Update ages, scales and moves it before UpdateAnimation places the
// sprite. An effect ends through End, either when its life is over or, where its type says so,
// when it has shrunk away.
std::vector<std::string> CUnitEffect::pEffTexture;
std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitEffect::pAnimTables;

namespace {

// The table's miTexture indexes this list, so its order is fixed; entries 2 and 3 name the same
// file, and so do 4 and 5.
const char* const kEffectTextures[] = {
    "image/Combined1/effe.png",    "image/Combined1/tamatukuri01a.png", "image/Combined1/nawate01.png",
    "image/Combined1/nawate01.png", "image/Combined1/nawate03.png",     "image/Combined1/nawate03.png",
    "image/Combined1/ten_r01.png"};

// One row of the type table: texture, region, the frames (column, row) and how long each shows, then the
// motion data. Values not given keep the defaults.
struct EffectType {
    int miTexture;
    int miRegion;
    std::vector<std::pair<int, int>> mvFrames;
    float mfTicks;
    float mfScaleRate;
    int miLifeTicks;
    float mfGravityY;
    bool mbDieWhenShrunk;
    // Share of the speed kept per tick; 1 means no loss.
    float mfDamping;
    float mfGravityZ;
};

// A row's position is its effect type. SetTypeData and LoadAnimations both rely on that, so a row
// inserted in the middle would renumber those after it and change what the numbers in CreateEffect
// calls mean.
const std::vector<EffectType>& TypeTable() {
    static const std::vector<EffectType> table = {
        {0, 0, {{0, 2}}, 8, 0.1f, 12, 0, false, 1.0f, 0},
        {0, 1, {{0, 0}}, 8, -0.05f, 30, 0.2f, false, 1.0f, 0},
        {0, 0, {{0, 2}}, 8, 0, 2, 0, false, 1.0f, 0},
        {0, 0, {{6, 1}, {5, 1}, {4, 1}, {5, 1}, {6, 1}}, 12, 0, 72, 0, false, 1.0f, 0},
        {0, 0, {{0, 7}}, 8, 0, 1, 0, false, 1.0f, 0},
        {1, 1, {{7, 4}}, 8, 0.1f, 9, 0, false, 1.0f, 0},
        {2, 0, {{5, 2}}, 8, 0.1f, 9, 0, false, 1.0f, 0},
        {3, 0, {{5, 6}}, 8, 0.1f, 9, 0, false, 1.0f, 0},
        {4, 0, {{5, 2}}, 8, 0.1f, 9, 0, false, 1.0f, 0},
        {5, 0, {{5, 6}}, 8, 0.1f, 9, 0, false, 1.0f, 0},
        {6, 2, {{1, 3}}, 8, 0.2f, 6, 0, false, 1.0f, 0},
        {0, 0, {{4, 4}}, 8, -0.02f, 60, 0.2f, false, 1.0f, 0},
        {0, 0, {{4, 2}}, 8, -0.02f, 9999, 0, true, 0.95f, 0.1f},
        {0, 0, {{5, 5}}, 8, 0, 1, 0, false, 1.0f, 0},
        {0, 0, {{5, 6}}, 8, 0, 1, 0, false, 1.0f, 0},
    };
    return table;
}

// Kind 297's spore burst picture belongs to the Palm row that fired it (types 6..9).
int SporeSheetNumber(int type) { return (type >= 6 && type <= 9) ? type - 5 : 0; }

eng::Sprite* SpriteFromFrameName(const std::string& name) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name);
    // A missing frame has been logged by the cache; an empty sprite keeps the effect's life intact.
    return sprite != nullptr ? sprite : eng::Sprite::create();
}

} // namespace

// The animation has to be chosen before the picture, since kind 298 names its first frame after
// the current column. A type outside the table gets no animation and keeps the default life of one
// tick.
CUnitEffect::CUnitEffect(int kind, int type) {
    miKindOne = 80;
    miKindTwo = kind;
    mpAnimState = new Korvel_Lib::Korvel_SpriteAnimation_State();
    const bool knownType = type >= 0 && type < static_cast<int>(pAnimTables.size());
    if (knownType) {
        mpAnimState->ChangeAnimation(pAnimTables[static_cast<size_t>(type)]);
    }
    miAnimIndex = type;
    miAliveCount = 0;
    SetTypeData(type);
    mTexRect = eng::Rect();

    eng::Sprite* sprite = nullptr;
    if (kind == 295) {
        sprite = SpriteFromFrameName("tamatukuri01a_31.png");
    } else if (kind == 297) {
        // Type 8 gives 8 - 5 = 3 and so nawate03_16.png.
        sprite = SpriteFromFrameName("nawate0" + std::to_string(SporeSheetNumber(type)) + "_16.png");
    } else if (kind == 298) {
        sprite = SpriteFromFrameName("ten_r01_e" + std::to_string(mpAnimState->GetCol() + 1) + ".png");
    } else {
        eng::Texture2D* texture = nullptr;
        if (knownType) {
            int index = pAnimTables[static_cast<size_t>(type)]->GetSpriteIndex();
            texture = GetEffTexture(index);
        }
        sprite = texture != nullptr ? eng::Sprite::createWithTexture(texture, mTexRect) : nullptr;
        if (sprite == nullptr) {
            sprite = eng::Sprite::create();
        }
    }
    mpSprite = sprite;
    AddToWorld(mpSprite, kind == 293 ? 1010 : 1000);
}

CUnitEffect::~CUnitEffect() = default;

CUnitEffect* CUnitEffect::CreateEffect(int kind, int type, float scale, float x, float y, float z, float angle,
                                       float vx, float vy, float vz, float spin) {
    auto* effect = new CUnitEffect(kind, type);
    effect->miAlive = 1;
    effect->miKindTwo = kind;
    effect->mfScale = scale;
    effect->miAliveCount = 0;
    effect->mfX = x;
    effect->mfY = y;
    effect->mfZ = z;
    effect->mfAngle = angle;
    effect->mfVX = vx;
    effect->mfVY = vy;
    effect->mfVZ = vz;
    effect->mfAngleSpeed = spin;
    CUnitList* effects = getMyUtil()->mpEffectList;
    // Listed last, so the effect joins with its fields set. With no effect list it is still
    // returned, but nothing here will step it.
    if (effects != nullptr) {
        effects->Add(effect);
    }
    return effect;
}

void CUnitEffect::ThrowSparks(int count, float x, float y, float z, int spread, float divisor) {
    CUtil* util = getMyUtil();
    for (int i = 0; i < count; ++i) {
        // Drawn one after another in this order: across, up, spin.
        const float vx = static_cast<float>(util->Rand() % spread - spread / 2) / divisor;
        const float vy = -static_cast<float>(util->Rand() % spread) / divisor;
        const float spin = static_cast<float>(util->Rand() % 50 - 20) / divisor;
        CreateEffect(291, 1, 1.0f, x, y, z, 0.0f, vx, vy, 0.0f, spin);
    }
}

void CUnitEffect::SetTypeData(int type) {
    const auto& table = TypeTable();
    if (type < 0 || type >= static_cast<int>(table.size())) {
        return;
    }
    const EffectType& t = table[static_cast<size_t>(type)];
    mfScaleRate = t.mfScaleRate;
    miLifeTicks = t.miLifeTicks;
    mfGravityY = t.mfGravityY;
    mbDieWhenShrunk = t.mbDieWhenShrunk;
    mfDamping = t.mfDamping;
    mfGravityZ = t.mfGravityZ;
}

void CUnitEffect::End() { Retire(); }

void CUnitEffect::Update(float dt) {
    if (miAlive == 0) {
        return;
    }
    mfScale += mfScaleRate * dt;
    // Without mbDieWhenShrunk a shrunken effect stays at scale 0 until its life is over: type 1,
    // started at 1, has vanished after about 20 of its 30 ticks.
    if (mfScale < 0.0f) {
        mfScale = 0.0f;
        if (mbDieWhenShrunk) {
            End();
            return;
        }
    } else if (miLifeTicks > 0 && mfScaleRate > 0.0f &&
               mfScale > mfScaleRate * static_cast<float>(miLifeTicks) + 1.0f) {
        // For type 0 the limit is 0.1 * 12 + 1 = 2.2, and a scale above it drops to 1.2.
        mfScale = mfScaleRate * static_cast<float>(miLifeTicks);
    }
    // Tested before UpdateCommon runs at the end of the tick, so at dt 1 a life of 1 lasts one
    // full update and ends on the next.
    if (mfAliveTime >= static_cast<float>(miLifeTicks)) {
        End();
        return;
    }
    mfX += mfVX * dt;
    // The sprite's y grows upwards, so a positive mfVY falls, and so does a positive mfVZ; that is
    // why the gravities in the table are positive.
    mfY -= mfVY * dt;
    mfZ += mfVZ * dt;
    mfAngle += dt * mfAngleSpeed;
    // The loss is scaled by dt: a damping of 0.95 gives 0.95 at dt 1 and 0.9 at dt 2. Gravity is
    // added before it, so type 12 tends towards a fall of 1.9, where (1.9 + 0.1) * 0.95 is 1.9
    // again.
    const float k = 1.0f - (1.0f - mfDamping) * dt;
    mfVX = mfVX * k;
    mfVY = (mfVY + dt * mfGravityY) * k;
    mfVZ = (mfVZ + dt * mfGravityZ) * k;
    UpdateCommon(dt);
    UpdateAnimation(dt);
}

void CUnitEffect::UpdateAnimation(float dt) {
    if (mpAnimState != nullptr) {
        mpAnimState->Update(dt);
    }
    const int column = mpAnimState != nullptr ? mpAnimState->GetCol() : 0;
    const int row = mpAnimState != nullptr ? mpAnimState->GetRow() : 0;
    mTexRect = eng::Rect(64.0f * static_cast<float>(column), 64.0f * static_cast<float>(row), 64.0f, 64.0f);
    if (mpSprite == nullptr) {
        return;
    }
    mpSprite->setPosition(mfX, mfY - mfZ);
    if (miKindTwo == 298) {
        // The burst shows the frame of the current column itself (the first picture was column + 1).
        mpSprite->setSpriteFrame("ten_r01_e" + std::to_string(column) + ".png");
    } else if (miKindTwo != 295 && miKindTwo != 297) {
        // Kinds 295 and 297 are left out to keep the frame picked by the constructor, which a
        // 64-point cell rectangle would override.
        mpSprite->setTextureRect(mTexRect);
    }
    if (miKindTwo == 294) {
        // A beam segment: one 64-point cell stretched along the beam's angle, drawn on the ground.
        mpSprite->setPosition(mfX, mfY);
        // Only x is stretched, so the beam keeps its thickness however long it is. mfAngle is in
        // radians, while setRotation is given degrees.
        mpSprite->setScale(mfScale, 1.0f);
        mpSprite->setRotation(-mfAngle * 57.29578f);
    } else {
        mpSprite->setScale(mfScale);
    }
}

void CUnitEffect::PreLoadSprites() {
    if (!pEffTexture.empty()) {
        return;
    }
    // Loading them here keeps the first effects of a stage from waiting for their pictures.
    for (const char* name : kEffectTextures) {
        pEffTexture.push_back(name);
        eng::TextureCache::getInstance()->addImage(name);
    }
}

eng::Texture2D* CUnitEffect::GetEffTexture(int index) {
    if (index < 0 || index >= static_cast<int>(pEffTexture.size())) {
        return nullptr;
    }
    return eng::TextureCache::getInstance()->addImage(pEffTexture[static_cast<size_t>(index)]);
}

// Must run before the first effect is built, or the constructor finds pAnimTables empty and treats
// the type as unknown. Animations are pushed in table order, which keeps index and type equal.
void CUnitEffect::LoadAnimations() {
    PreLoadSprites();
    if (!pAnimTables.empty()) {
        return;
    }
    for (const EffectType& t : TypeTable()) {
        Korvel_Lib::Korvel_SpriteAnimation* anim = NewSharedAnimation();
        anim->SetSpriteIndex(t.miTexture);
        for (const auto& [column, row] : t.mvFrames) {
            anim->AddFrame(t.miRegion, column, row, t.mfTicks);
        }
        anim->mbLoop = false;
        pAnimTables.push_back(anim);
    }
}

} // namespace Verdania
