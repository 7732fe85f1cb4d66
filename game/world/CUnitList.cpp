// The world's unit lists: membership, counts, stepping, target sweeps, selection and god-zap hit tests.
#include "game/world/CUnitList.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/world/CGodZap.h"
#include "game/world/CSelectReticule.h"
#include "game/world/CUnitBase.h"

#include <algorithm>
#include <cmath>

namespace Verdania {

int CUnitList::ZapCount = 0;
int CUnitList::siSearchStep = 0;
bool CUnitList::sbSearchStep = false;

namespace {

float DistanceTo(const CUnitBase* u, float x, float y) {
    float dx = u->mfX - x;
    float dy = u->mfY - y;
    return std::sqrt(dx * dx + dy * dy);
}

eng::Rect Narrow(const eng::Rect& r) {
    return {r.origin.x + r.size.width * 0.25f, r.origin.y + r.size.height * 0.25f, r.size.width * 0.5f,
            r.size.height * 0.5f};
}

// The part of a unit's picture that a god zap must touch: the body, not the empty corners of its cell.
eng::Rect ZapHitRect(const CUnitBase* u) {
    eng::Rect box;
    if (u->mpSprite != nullptr) {
        box = u->mpSprite->getBoundingBox();
    }
    float x = box.origin.x;
    float y = box.origin.y;
    float w = box.size.width;
    float h = box.size.height;
    switch (u->miKindOne) {
    case 43:
    case 34:
        return {x + w * 0.25f, y + h * 2.0f / 5.0f, w * 0.5f, h * 0.5f};
    case 33:
    case 42:
    case 44:
        return Narrow(box);
    case 41:
        return {x + w / 3.5f, y + h / 3.0f, w * 0.5f, h * 0.5f};
    case 31:
        return {x + w / 3.5f, y + h * 0.25f, w * 0.5f, h / 2.5f};
    case 20:
    case 21: {
        eng::Rect r = Narrow(box);
        // Seeds and eggs of the large families are drawn in bigger cells: narrow once more.
        if (u->miKindTwo == 42 || u->miKindTwo == 43 || u->miKindTwo == 44 || u->miKindTwo == 33) {
            r = Narrow(r);
        }
        return r;
    }
    default:
        return box;
    }
}

} // namespace

void CUnitList::Add(CUnitBase* u) {
    if (u == nullptr || Contains(u)) {
        return;
    }
    mvUnits.push_back(u);
    if (CUnitGrid* grid = BuiltGrid()) {
        grid->Append(u);
    }
}

void CUnitList::Remove(CUnitBase* /*u*/) {}

void CUnitList::Destroy() {
    mvUnits.clear();
    DropGrid();
}

int CUnitList::CountKindOne(int k) const {
    return static_cast<int>(
        std::count_if(mvUnits.begin(), mvUnits.end(), [k](const CUnitBase* u) { return u->miKindOne == k; }));
}

int CUnitList::CountKindTwo(int k) const {
    return static_cast<int>(
        std::count_if(mvUnits.begin(), mvUnits.end(), [k](const CUnitBase* u) { return u->miKindTwo == k; }));
}

void CUnitList::ClearUnitsHaveTarget(CUnitBase* u) {
    ClearTargetsAmong({u});
}

void CUnitList::ClearTargetsAmong(const std::vector<CUnitBase*>& sorted) {
    if (sorted.empty()) {
        return;
    }
    auto drop = [&sorted](CUnitBase*& target) {
        if (target != nullptr && std::binary_search(sorted.begin(), sorted.end(), target)) {
            target = nullptr;
        }
    };
    for (CUnitBase* member : mvUnits) {
        drop(member->mpFoodTarget);
        drop(member->mpFriendTarget);
        drop(member->mpTekiTarget);
        drop(member->mpFeedTarget);
    }
}

void CUnitList::CheckSelected(CSelectReticule* r) {
    if (r == nullptr) {
        return;
    }
    // Nearest to the finger, the square's centre: a long press is the precise strike, so the unit under
    // the finger must win over one that merely lies nearer the square's corner.
    const float ox = r->mRect.origin.x + r->mRect.size.width * 0.5f;
    const float oy = r->mRect.origin.y + r->mRect.size.height * 0.5f;
    for (CUnitBase* member : mvUnits) {
        if (!r->mRect.containsPoint(eng::Vec2(member->mfX, member->mfY))) {
            continue;
        }
        if (r->mpSelected == nullptr) {
            r->mpSelected = member;
            continue;
        }
        float oldDistance = DistanceTo(r->mpSelected, ox, oy);
        float newDistance = DistanceTo(member, ox, oy);
        if (newDistance < oldDistance) {
            r->mpSelected = member;
            r->mfDistance = newDistance;
        }
    }
}

void CUnitList::Update(float dt) {
    // By index over the members present at the start: nothing joins a list while it is stepped, and an
    // index stays valid even if the storage moved.
    const std::size_t count = mvUnits.size();
    for (std::size_t i = 0; i < count && i < mvUnits.size(); ++i) {
        CUnitBase* member = mvUnits[i];
        if (member->miDamaged == 1) {
            member->UnitDamageFlash();
            member->miDamaged = 0;
        }
        member->Update(dt);
        // A unit moves in its own step: the grid (if a search has built it) follows it there.
        if (CUnitGrid* grid = BuiltGrid()) {
            grid->Refresh(static_cast<int>(i));
        }
    }
}

void CUnitList::AllExitFlagOn() {
    for (CUnitBase* member : mvUnits) {
        member->miAlive = 0;
        member->mfLife = -1.0f;
    }
}

void CUnitList::CheckGodZaps(const std::vector<CGodZap*>& zaps) {
    if (ZapCount <= 0) {
        ZapCount = 0;
        return;
    }
    for (CUnitBase* member : mvUnits) {
        eng::Rect hit = ZapHitRect(member);
        for (CGodZap* zap : zaps) {
            if (!hit.containsPoint(zap->mRect.origin)) {
                continue;
            }
            eng::logInfo("TouchPoint:x=%f,y=%f", zap->mRect.origin.x, zap->mRect.origin.y);
            eng::logInfo("HitRect,ori:x=%f,y=%f,size:x=%f,y=%f", hit.origin.x, hit.origin.y, hit.size.width,
                         hit.size.height);
            zap->mbHit = true;
            zap->mfHitY = member->mfY;
            zap->mpUnit = member;
            ZapCount -= 1;
            if (ZapCount < 1) {
                ZapCount = 0;
                return;
            }
        }
    }
}

bool CUnitList::Contains(const CUnitBase* u) const {
    return std::find(mvUnits.begin(), mvUnits.end(), u) != mvUnits.end();
}

bool CUnitList::Erase(const CUnitBase* u) {
    auto it = std::find(mvUnits.begin(), mvUnits.end(), u);
    if (it == mvUnits.end()) {
        return false;
    }
    mvUnits.erase(it);
    DropGrid();
    return true;
}

void CUnitList::EraseLeaving() {
    std::erase_if(mvUnits, [](const CUnitBase* u) { return u->mbLeaving; });
    DropGrid();
}

void CUnitList::Near(float x, float y, float reachSq, std::vector<CUnitBase*>& out) {
    if (const CUnitGrid* grid = Grid()) {
        grid->Near(x, y, reachSq, out);
        return;
    }
    out.clear();
    for (CUnitBase* member : mvUnits) {
        const float dx = member->mfX - x;
        const float dy = member->mfY - y;
        if (dx * dx + dy * dy <= reachSq) {
            out.push_back(member);
        }
    }
}

void CUnitList::Moved(CUnitBase* u) {
    CUnitGrid* grid = BuiltGrid();
    if (grid == nullptr) {
        return;
    }
    const auto it = std::find(mvUnits.begin(), mvUnits.end(), u);
    if (it != mvUnits.end()) {
        grid->Refresh(static_cast<int>(it - mvUnits.begin()));
    }
}

void CUnitList::BeginSearchStep() {
    ++siSearchStep;
    sbSearchStep = true;
}

void CUnitList::EndSearchStep() {
    sbSearchStep = false;
}

const CUnitGrid* CUnitList::Grid() {
    if (!sbSearchStep) {
        return nullptr;
    }
    if (miGridStep != siSearchStep) {
        mGrid.Build(mvUnits);
        miGridStep = siSearchStep;
    }
    return &mGrid;
}

void CUnitList::CompactStorage() {
    // Shrinking to the exact size on every step would cost one allocation per list per frame; the same
    // bound on memory (proportional to the live units) holds when spare room is only returned once it
    // exceeds the members by a wide margin.
    const std::size_t size = mvUnits.size();
    if (mvUnits.capacity() > 2 * size + 16) {
        std::vector<CUnitBase*> exact(mvUnits.begin(), mvUnits.end());
        mvUnits.swap(exact);
    }
}

} // namespace Verdania
