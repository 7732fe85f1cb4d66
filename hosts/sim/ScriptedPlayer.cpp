// Looking at the play field and playing it by strategy.
#include "hosts/sim/ScriptedPlayer.h"

#include "engine/director/Director.h"
#include "engine/input/TouchRecord.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/play/CArena.h"
#include "game/play/CHUD.h"
#include "game/play/CMissionScene.h"
#include "game/services/CUtil.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"
#include "hosts/sim/MissionRun.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sim {

namespace {

// A dialog is tapped once it has had this long to open (its picture grows in for 0.4 s).
constexpr long kDialogWaitFrames = 30;
// A long press lasts longer than the 0.5 s that opens the magnifier.
constexpr long kPressFrames = 40;
// The finger the scripted player uses; a person's first finger.
constexpr int kFinger = 0;

using Phase = eng::TouchRecordEvent::Phase;

eng::Rect screenBox(const eng::Node* parent, const eng::Rect& box) {
    const eng::Vec2 a = parent->convertToWorldSpace(box.origin);
    const eng::Vec2 b = parent->convertToWorldSpace(box.origin + eng::Vec2(box.size.width, box.size.height));
    return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool matches(const UnitPattern& p, const SeenUnit& u) {
    using Class = UnitPattern::Class;
    if (p.cls == Class::Machine || u.cls == Class::Machine) {
        return p.cls == u.cls;
    }
    if (p.cls != Class::Any && p.cls != u.cls) {
        return false;
    }
    if (p.kind >= 0 && p.kind != u.kind) {
        return false;
    }
    switch (p.stage) {
    case UnitPattern::Stage::Young:
        return u.young;
    case UnitPattern::Stage::Grown:
        return !u.young;
    case UnitPattern::Stage::Any:
        break;
    }
    return true;
}

// Whether `now` can be the picture `before` one frame later: no unit changes family or grows up
// under a finger without leaving its list, and none moves this far in a frame.
bool SamePicture(const SeenUnit& before, const SeenUnit& now) {
    constexpr float kMostMoveAFrame = 32.0f;
    return before.cls == now.cls && before.young == now.young && before.kind == now.kind &&
           before.world.distance(now.world) <= kMostMoveAFrame;
}

int countOf(const UnitPattern& p, const std::vector<SeenUnit>& seen) {
    return static_cast<int>(
        std::count_if(seen.begin(), seen.end(), [&p](const SeenUnit& u) { return matches(p, u); }));
}

} // namespace

std::vector<SeenUnit> lookAtPlayField(const MissionRun& run) {
    std::vector<SeenUnit> seen;
    const Verdania::CMissionScene* mission = run.GetMission();
    if (mission == nullptr || mission->mpArena == nullptr || mission->mpArena->mpWorld == nullptr) {
        return seen;
    }
    const Verdania::CUtil* util = Verdania::getMyUtil();
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    float bottom = origin.y;
    if (mission->mpHUD != nullptr && mission->mpHUD->mpBar != nullptr &&
        mission->mpHUD->mpBar->getParent() != nullptr) {
        const eng::Rect bar =
            screenBox(mission->mpHUD->mpBar->getParent(), mission->mpHUD->mpBar->getBoundingBox());
        bottom = std::max(bottom, bar.getMaxY());
    }
    const eng::Rect field(origin.x, bottom, util->mVisibleSize.width,
                          origin.y + util->mVisibleSize.height - bottom);
    const eng::Node* world = mission->mpArena->mpWorld;

    using Class = UnitPattern::Class;
    const struct {
        Verdania::CUnitList* list;
        Class cls;
        bool young;
    } lists[] = {
        {util->mpSeedList, Class::Plant, true},         {util->mpEggList, Class::Animal, true},
        {util->mpHanaList, Class::Plant, false},        {util->mpKonohanaList, Class::Plant, false},
        {util->mpNGKList, Class::Plant, false},         {util->mpNawateList, Class::Plant, false},
        {util->mpKoboreguchiList, Class::Plant, false}, {util->mpTenList, Class::Animal, false},
        {util->mpThirteenList, Class::Animal, false},   {util->mpGamouList, Class::Animal, false},
        {util->mpTamatukuriList, Class::Animal, false}, {util->mpZusiList, Class::Animal, false},
        {util->mpTenRedList, Class::Animal, false},     {util->mpEnemyList, Class::Machine, false},
    };
    for (const auto& l : lists) {
        if (l.list == nullptr) {
            continue;
        }
        for (const Verdania::CUnitBase* u : *l.list) {
            const eng::Sprite* picture = u->mpSprite;
            if (u->miAlive == 0 || picture == nullptr || !picture->isVisible() ||
                picture->getParent() == nullptr) {
                continue;
            }
            SeenUnit s;
            s.identity = u;
            s.cls = l.cls;
            s.young = l.young;
            s.kind = l.young ? u->miKindTwo : u->miKindOne;
            const eng::Rect box = picture->getBoundingBox();
            s.world = eng::Vec2(box.getMidX(), box.getMidY());
            s.box = screenBox(picture->getParent(), box);
            s.screen = eng::Vec2(s.box.getMidX(), s.box.getMidY());
            s.feet = world->convertToWorldSpace(eng::Vec2(u->mfX, u->mfY));
            if (field.containsPoint(s.screen)) {
                seen.push_back(s);
            }
        }
    }
    return seen;
}

Player::Player(const Strategy* strategy, double rate, eng::TouchRecordWriter* record)
    : mpStrategy(strategy), miFramesPerAction(std::max(1L, std::lround(60.0 / rate))), mpRecord(record) {
    if (mpStrategy != nullptr) {
        mvRuleUses.assign(mpStrategy->rules.size(), 0);
        mvRuleStruckAt.assign(mpStrategy->rules.size(), -1);
    }
}

void Player::Finger(MissionRun& run, int phase, const eng::Vec2& at) {
    const Phase p = static_cast<Phase>(phase);
    if (mpRecord != nullptr && mpRecord->isOpen()) {
        mpRecord->write({run.GetFrames(), kFinger, p, at});
    }
    switch (p) {
    case Phase::Began:
        run.FingerDown(kFinger, at);
        break;
    case Phase::Moved:
        run.FingerMove(kFinger, at);
        break;
    case Phase::Ended:
    case Phase::Cancelled:
        run.FingerUp(kFinger, at);
        break;
    }
}

void Player::BeforeFrame(MissionRun& run) {
    if (run.GetOutcome() != MissionRun::Outcome::Open) {
        return;
    }
    if (run.IsPaused()) {
        // A dialog holds the stage: once it has opened, a tap in the middle of the screen closes it.
        if (++miPausedFrames >= kDialogWaitFrames) {
            const Verdania::CUtil* util = Verdania::getMyUtil();
            const eng::Vec2 middle(util->mfCenterX, util->mfCenterY);
            Finger(run, static_cast<int>(Phase::Began), middle);
            Finger(run, static_cast<int>(Phase::Ended), middle);
            ++miDialogTaps;
            miPausedFrames = 0;
        }
        return;
    }
    miPausedFrames = 0;
    if (mpStrategy == nullptr) {
        return;
    }
    if (mbPressing) {
        ++miPressFrames;
        // The finger follows the picture it holds, as a person's would, and stays where it is once the
        // picture is gone. A unit is known only by its address, which a unit made later may be given:
        // so the finger lets go the first frame the picture is missing, and never follows the address
        // into another family, age or place, or the run would depend on how memory is reused.
        const std::vector<SeenUnit> seen = lookAtPlayField(run);
        const SeenUnit* held = nullptr;
        if (mPressed.identity != nullptr) {
            for (const SeenUnit& u : seen) {
                if (u.identity == mPressed.identity) {
                    held = SamePicture(mPressed, u) ? &u : nullptr;
                    break;
                }
            }
        }
        if (held == nullptr) {
            mPressed.identity = nullptr;
        } else {
            mPressed = *held;
            if (held->feet.distance(mPressAt) > 0.5f) {
                mPressAt = held->feet;
                Finger(run, static_cast<int>(Phase::Moved), mPressAt);
            }
        }
        if (miPressFrames >= kPressFrames) {
            Finger(run, static_cast<int>(Phase::Ended), mPressAt);
            mbPressing = false;
        }
        return;
    }
    if (run.GetFrames() - miLastAction < miFramesPerAction) {
        return;
    }
    if (Act(run)) {
        miLastAction = run.GetFrames();
        ++miActions;
    }
}

bool Player::Act(MissionRun& run) {
    const std::vector<SeenUnit> seen = lookAtPlayField(run);
    const long clock = run.GetClock();
    for (size_t r = 0; r < mpStrategy->rules.size(); ++r) {
        const StrategyRule& rule = mpStrategy->rules[r];
        if (clock < rule.fromTicks || (rule.untilTicks >= 0 && clock > rule.untilTicks)) {
            continue;
        }
        if (mvRuleStruckAt[r] >= 0 && clock - mvRuleStruckAt[r] < rule.waitTicks) {
            continue;
        }
        const bool countsHold = std::all_of(rule.counts.begin(), rule.counts.end(), [&seen](const auto& c) {
            const int n = countOf(c.what, seen);
            return c.above ? n > c.n : n < c.n;
        });
        if (!countsHold) {
            continue;
        }
        // The candidate: with a neighbour named, the closest pair; otherwise the one nearest the middle
        // of the field.
        const SeenUnit* best = nullptr;
        float bestScore = std::numeric_limits<float>::max();
        const Verdania::CUtil* util = Verdania::getMyUtil();
        const eng::Vec2 middle(util->mfCenterX, util->mfCenterY);
        for (const SeenUnit& u : seen) {
            if (!matches(rule.target, u)) {
                continue;
            }
            float score = u.screen.distance(middle);
            if (rule.hasNeighbour) {
                score = std::numeric_limits<float>::max();
                for (const SeenUnit& n : seen) {
                    if (&n != &u && matches(rule.neighbour, n)) {
                        score = std::min(score, u.world.distance(n.world));
                    }
                }
                if (score > rule.within) {
                    continue;
                }
            }
            if (score < bestScore) {
                bestScore = score;
                best = &u;
            }
        }
        if (best == nullptr) {
            continue;
        }
        // A tap strikes the first picture under the finger in the tap's order; when another picture
        // that comes first covers the spot, only the magnifier picks the right one.
        bool covered = false;
        for (const SeenUnit& u : seen) {
            if (&u == best) {
                break;
            }
            covered = covered || (u.cls != UnitPattern::Class::Machine && u.box.containsPoint(best->screen));
        }
        ++mvRuleUses[r];
        mvRuleStruckAt[r] = clock;
        if (rule.press || covered) {
            mbPressing = true;
            mPressed = *best;
            mPressAt = best->feet;
            miPressFrames = 0;
            Finger(run, static_cast<int>(Phase::Began), mPressAt);
        } else {
            Finger(run, static_cast<int>(Phase::Began), best->screen);
            Finger(run, static_cast<int>(Phase::Ended), best->screen);
        }
        return true;
    }
    return false;
}

} // namespace sim
