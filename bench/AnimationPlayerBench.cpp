// Stepping the per-unit animation players of a crowded forest, and the random draws units make each tick.
#include "game/services/CUtil.h"
#include "game/services/Korvel_SpriteAnimation.h"
#include "game/services/Korvel_SpriteAnimation_State.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One tick for every player of a forest of state.range(0) units sharing one walk cycle; most
// updates stay inside a frame, a few cross one.
void AnimationPlayersOneTick(benchmark::State& state) {
    Korvel_Lib::Korvel_SpriteAnimation walk;
    walk.SetCommonValues(0, 6.0f);
    for (int column = 0; column < 8; ++column) {
        walk.AddFrameQuick(column, 2);
    }
    walk.mbLoop = true;
    std::vector<Korvel_Lib::Korvel_SpriteAnimation_State> players(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < players.size(); ++i) {
        players[i].ChangeAnimation(&walk);
        players[i].Update(static_cast<float>(i % 48));
    }
    for (auto _ : state) {
        for (auto& player : players) {
            player.Update(1.0f);
        }
        benchmark::DoNotOptimize(players.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AnimationPlayersOneTick)->Arg(100)->Arg(1000)->Arg(10000);

void RandInterpDraws(benchmark::State& state) {
    Verdania::CUtil util;
    Verdania::CUtil::SeedRand(1);
    int sum = 0;
    for (auto _ : state) {
        sum += util.RandInterp(100);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
    Verdania::CUtil::ResetRand();
}
BENCHMARK(RandInterpDraws);

} // namespace
