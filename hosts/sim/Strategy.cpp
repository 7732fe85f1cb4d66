// Reading strategies.
#include "hosts/sim/Strategy.h"

#include "hosts/sim/Families.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace sim {

namespace {

// Turns strategy text into rules, one line at a time. readStrategy loads a file and hands its text
// to parseStrategy, which strips comments, cuts each line into Words and lets readRule consume
// them from left to right. The smaller readers share that one cursor, so each must take exactly
// its own words and leave the next key for readRule. Taking past the end gives an empty string,
// which the readers report as a missing word, but peek needs a done() check first. The first
// failure fills in the reason and ends the parse.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream in(line);
        for (std::string w; in >> w;) {
            m_words.push_back(w);
        }
    }
    bool done() const { return m_next >= m_words.size(); }
    const std::string& peek() const { return m_words[m_next]; }
    std::string take() { return done() ? std::string() : m_words[m_next++]; }

private:
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

// Tries the class words first, then a family name, which may claim a second word. 'Shrub' alone
// means grown ones, while 'Shrub seed' sets the stage to Young and the text to 'Shrub seed'. In
// 'Shrub near' the second word is only peeked at and stays for readRule.
bool readPattern(Words& words, UnitPattern& out, std::string& why) {
    const std::string word = words.take();
    out = UnitPattern{};
    out.text = word;
    using Class = UnitPattern::Class;
    using Stage = UnitPattern::Stage;
    struct Generic {
        const char* word;
        Class cls;
        Stage stage;
    };
    static const Generic generics[] = {
        {"seed", Class::Plant, Stage::Young},    {"egg", Class::Animal, Stage::Young},
        {"plant", Class::Plant, Stage::Grown},   {"animal", Class::Animal, Stage::Grown},
        {"machine", Class::Machine, Stage::Any}, {"anything", Class::Any, Stage::Any},
    };
    for (const Generic& g : generics) {
        if (word == g.word) {
            out.cls = g.cls;
            out.stage = g.stage;
            return true;
        }
    }
    const Family* family = familyNamed(word);
    if (family == nullptr) {
        why = word.empty() ? "a family or seed, egg, plant, animal, machine is missing"
                           : "'" + word +
                                 "' is not a family (Shrub, Orchard, Greenroof, Palm, Trench, Dot, "
                                 "Rawberry, Oozy, Ellyps, Headram, Rex) nor seed, egg, plant, "
                                 "animal, machine";
        return false;
    }
    // A named family sets kind as well as class; the class words above leave kind at -1, which
    // matches every family of the class.
    out.kind = family->kind;
    out.cls = family->plant ? Class::Plant : Class::Animal;
    out.stage = Stage::Grown;
    if (!words.done() && (words.peek() == "seed" || words.peek() == "egg")) {
        const std::string young = words.take();
        // Plants must be paired with seed and animals with egg, so a family with the wrong young
        // form is refused here instead of becoming a pattern that matches nothing.
        if ((young == "seed") != family->plant) {
            why = std::string(family->name) +
                  (family->plant ? " grows from a seed" : " hatches from an egg") + ", not from a " + young;
            return false;
        }
        out.stage = Stage::Young;
        out.text += " " + young;
    }
    return true;
}

bool readNumber(Words& words, int& out, std::string& why, const std::string& after) {
    const std::string word = words.take();
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < 0) {
        why = "a whole number must follow '" + after + "'";
        return false;
    }
    out = value;
    return true;
}

// "M:SS" on the stage clock, as ticks.
bool readClock(Words& words, long& out, std::string& why, const std::string& after) {
    const std::string word = words.take();
    const size_t colon = word.find(':');
    int minutes = 0;
    int seconds = 0;
    const char* text = word.data();
    // The size test demands exactly two characters after the colon: '0:30' has size 4 and its
    // colon at 1, leaving 3 with the colon counted, while '0:5' is refused. The npos test must
    // come first because the later ones add colon to a pointer.
    if (colon == std::string::npos || std::from_chars(text, text + colon, minutes).ptr != text + colon ||
        std::from_chars(text + colon + 1, text + word.size(), seconds).ptr != text + word.size() ||
        minutes < 0 || seconds < 0 || seconds > 59 || word.size() - colon != 3) {
        why = "a time M:SS must follow '" + after + "'";
        return false;
    }
    // '1:30' becomes 90 seconds and so 5400 ticks.
    out = (minutes * 60L + seconds) * 60L;
    return true;
}

bool readRule(Words& words, StrategyRule& rule, std::string& why) {
    if (words.take() != "zap") {
        why = "a rule starts with 'zap'";
        return false;
    }
    if (!readPattern(words, rule.target, why)) {
        return false;
    }
    // Only the target is barred from being a machine; a neighbour or an 'if' count may still name
    // one.
    if (rule.target.cls == UnitPattern::Class::Machine) {
        why = "zaps never touch machines: name a family, seed, egg, plant or animal to strike";
        return false;
    }
    // The clauses may come in any order. Repeated 'if' and 'keep' clauses add up in counts, while
    // a repeated 'near', 'from', 'until' or 'wait' overwrites the earlier value.
    while (!words.done()) {
        const std::string key = words.take();
        if (key == "near") {
            rule.hasNeighbour = true;
            if (!readPattern(words, rule.neighbour, why)) {
                return false;
            }
            // 'within' is read only directly after the neighbour; anywhere else it is an unknown
            // key. Without it the rule keeps its default distance.
            if (!words.done() && words.peek() == "within") {
                words.take();
                int points = 0;
                if (!readNumber(words, points, why, "within")) {
                    return false;
                }
                rule.within = static_cast<float>(points);
            }
        } else if (key == "if") {
            StrategyRule::Count count;
            if (!readPattern(words, count.what, why)) {
                return false;
            }
            const std::string compare = words.take();
            if (compare != "below" && compare != "above") {
                why = "'if " + count.what.text + "' needs 'below N' or 'above N'";
                return false;
            }
            count.above = compare == "above";
            if (!readNumber(words, count.n, why, compare)) {
                return false;
            }
            rule.counts.push_back(count);
        } else if (key == "keep") {
            StrategyRule::Count count;
            // 'keep' is shorthand for a count on the target itself: 'zap Dot keep 12' stores the
            // same condition as 'if Dot above 12'. The pattern is copied with its stage, so only
            // grown Dots count here.
            count.what = rule.target;
            count.above = true;
            if (!readNumber(words, count.n, why, "keep")) {
                return false;
            }
            rule.counts.push_back(count);
        } else if (key == "from") {
            if (!readClock(words, rule.fromTicks, why, "from")) {
                return false;
            }
        } else if (key == "until") {
            if (!readClock(words, rule.untilTicks, why, "until")) {
                return false;
            }
        } else if (key == "wait") {
            int seconds = 0;
            if (!readNumber(words, seconds, why, "wait")) {
                return false;
            }
            rule.waitTicks = seconds * 60L;
        } else if (key == "press") {
            rule.press = true;
        } else {
            why = "'" + key + "' is not one of near, within, if, keep, from, until, wait, press";
            return false;
        }
    }
    return true;
}

} // namespace

// The output is cleared first, so a Strategy can be reused. After a failure it still holds the
// rules read before the bad line, so callers must heed the result.
bool parseStrategy(const std::string& text, const std::string& name, Strategy& out, std::string& error) {
    out = Strategy{};
    out.source = name;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted before they are skipped, which keeps the numbers in
        // errors and rules equal to those in the file.
        ++number;
        const size_t hash = line.find('#');
        // Without a '#', hash is npos and substr keeps the whole line.
        const std::string body = line.substr(0, hash);
        Words words(body);
        if (words.done()) {
            continue;
        }
        StrategyRule rule;
        rule.line = number;
        std::string why;
        if (!readRule(words, rule, why)) {
            error = name + ":" + std::to_string(number) + ": " + why;
            return false;
        }
        const size_t first = body.find_first_not_of(" \t");
        // The carriage return is trimmed as well, so a file with Windows line ends gives the same
        // rule text. The line holds at least one word by now, so both searches find something.
        const size_t last = body.find_last_not_of(" \t\r");
        rule.text = body.substr(first, last - first + 1);
        out.rules.push_back(rule);
    }
    return true;
}

bool readStrategy(const std::string& path, Strategy& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    // An empty file yields empty text, which parses as a strategy without rules and not as an
    // error.
    text << in.rdbuf();
    return parseStrategy(text.str(), path, out, error);
}

} // namespace sim
