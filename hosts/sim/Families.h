// The eleven families as players know them, with the kind numbers the world gives them.
#pragma once

#include <array>
#include <string_view>

namespace sim {

struct Family {
    const char* name;
    int kind;
    bool plant;
};

/// The five plant families, then the six animal families, in the order of the book's chapters.
inline constexpr std::array<Family, 11> kFamilies = {{
    {"Shrub", 40, true},
    {"Orchard", 42, true},
    {"Greenroof", 43, true},
    {"Palm", 41, true},
    {"Trench", 44, true},
    {"Dot", 30, false},
    {"Rawberry", 35, false},
    {"Oozy", 31, false},
    {"Ellyps", 32, false},
    {"Headram", 33, false},
    {"Rex", 34, false},
}};

/// The family of a kind number, or nullptr.
inline const Family* familyOfKind(int kind) {
    for (const Family& f : kFamilies) {
        if (f.kind == kind) {
            return &f;
        }
    }
    return nullptr;
}

/// The family of a name (exact, as written above), or nullptr.
inline const Family* familyNamed(std::string_view name) {
    for (const Family& f : kFamilies) {
        if (name == f.name) {
            return &f;
        }
    }
    return nullptr;
}

} // namespace sim

namespace sim {

/// The invading machines by kind, as the book of the enemy roster names them.
inline const char* machineName(int kind) {
    switch (kind) {
    case 100:
        return "Peep";
    case 101:
        return "Peepix";
    case 102:
        return "Peepo";
    case 103:
        return "Richmond";
    case 110:
        return "Roobix";
    case 111:
        return "Eblo";
    case 112:
        return "Finister";
    case 113:
        return "U.F.Ahh!";
    case 114:
        return "AwfulTower";
    case 115:
        return "Towerton";
    case 116:
        return "SILOrd";
    default:
        return "machine";
    }
}

} // namespace sim
