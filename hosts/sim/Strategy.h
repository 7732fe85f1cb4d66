// How the scripted player plays a stage, written as a short list of rules in the game's own terms, one
// rule a line, the first that finds something to strike winning:
//
//     zap Shrub near Shrub seed within 40 if Orchard below 5
//     zap Dot keep 12 from 0:30
//
// A rule names what to strike (a family, a family's seed or egg, or any seed, egg, plant or animal)
// and may add: `near WHAT [within POINTS]` (only one with such a neighbour, the closest pair first),
// `if WHAT below|above N` (a count of what is on screen), `keep N` (strike only while more than N of
// it are on screen), `from M:SS` / `until M:SS` (the stage clock), `wait N` (once the rule has struck,
// it rests N seconds, time for the food of what it struck to reach the egg or seed it was meant for) and
// `press` (a long press through the magnifier instead of a tap). A person can follow the same list by
// hand.
#pragma once

#include <string>
#include <vector>

namespace sim {

/// What a rule can name: one family (optionally only its seeds or eggs, or only the grown ones), or a
/// whole class of units.
struct UnitPattern {
    enum class Stage { Any, Young, Grown }; // Young: a seed or an egg
    int kind = -1;                          // family kind, or -1 for every family of the class
    enum class Class { Any, Plant, Animal, Machine } cls = Class::Any;
    Stage stage = Stage::Grown;
    /// The rule's own words for it, for the judge's report.
    std::string text;
};

struct StrategyRule {
    UnitPattern target;
    bool hasNeighbour = false;
    UnitPattern neighbour;
    float within = 40.0f; // world points
    struct Count {
        UnitPattern what;
        bool above = false; // else below
        int n = 0;
    };
    std::vector<Count> counts;
    long fromTicks = 0;
    long untilTicks = -1; // -1: to the end
    long waitTicks = 0;   // the stage clock the rule rests after it has struck
    bool press = false;
    int line = 0;
    std::string text;
};

struct Strategy {
    std::vector<StrategyRule> rules;
    std::string source; ///< the file it came from, or "(none)"
};

/// Reads a strategy; false with "FILE:LINE: reason" in `error` on the first line it cannot read.
bool readStrategy(const std::string& path, Strategy& out, std::string& error);
/// Reads strategy text (`name` names it in errors).
bool parseStrategy(const std::string& text, const std::string& name, Strategy& out, std::string& error);

} // namespace sim
