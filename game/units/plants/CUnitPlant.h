// What the flowering plants and the trees share: a plant that grows, earns forest power, ages, drops
// seeds of its own row and withers into a withered plant handing over its playback state.
#pragma once

#include "game/services/Korvel_SpriteAnimation.h"
#include "game/world/CUnitBase.h"

#include <string>
#include <vector>

namespace Verdania {

struct CharParaRecord;
class CUnitSeed;

class CUnitPlant : public CUnitBase {
public:
    /// Forest power, ageing, growth, withering once life is below 0, and seed drops after 1000 ticks.
    void Update(float dt) override;
    /// Advances the playback state only: a living plant shows one fixed picture.
    void UpdateAnimation(float dt) override;

protected:
    /// A plant of `kind` and species row `ashu` at (x, y) showing the frame `frameName`, its animations
    /// taken from `tables` (entry 0 grown, 1 seed picture, 2 withering; the tables outlive the plant).
    CUnitPlant(int kind, int ashu, float x, float y, const std::string& frameName,
               const std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& tables);

    /// The species row of this plant.
    const CharParaRecord& Row() const;
    /// Entry `index` of the class's table, or nullptr outside it.
    Korvel_Lib::Korvel_SpriteAnimation* Entry(int index) const;
    /// What a living plant does after growing and before it may drop a seed; nothing by default.
    virtual void Watch() {}
    /// Gives a dropped seed what the class adds beyond its animation (the trees: cell and rectangles).
    virtual void DressSeed(CUnitSeed*) {}

    /// Builds a class table with one animation per entry of `frames`: (column, row) cells shown
    /// `time` ticks each, not looping.
    static void LoadPlantAnimations(std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& tables,
                                    const std::vector<std::vector<std::pair<int, int>>>& frames, float time);

private:
    void Wither();
    void DropSeed();

    const std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& mrTables;
};

} // namespace Verdania
