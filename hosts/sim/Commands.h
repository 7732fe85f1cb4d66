// The simulator's commands beyond the plain runs of main.cpp, and what they share.
#pragma once

#include <string>
#include <vector>

namespace sim {

/// `judge`: one stage on the real mission screen, with nobody or the scripted player.
int runJudge(const std::vector<std::string>& args);
/// `replay`: a touch record played again, through the whole game or in its stage.
int runReplay(const std::vector<std::string>& args);
/// `sweep`: every stage judged over several seeds, in parallel, into docs/balance.md and charts.
int runSweep(const std::vector<std::string>& args);

/// The species row's name as the book heads its page ("Azure Oozy"), in the current language.
std::string speciesName(int row);

} // namespace sim
