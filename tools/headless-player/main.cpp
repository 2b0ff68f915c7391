// Plays seeded lab games without a screen, a simple player taking the hint
// every turn, and prints score, levels reached and speed.
//
//   headless-player [--games N] [--seed S] [--turns T] [--frames]
//
// --frames plays every animation frame by frame (1/24 s steps) instead of
// collapsing them; the results are the same, only slower.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/LabHeadlessGame.hpp"

int main(int argc, char** argv) {
    int games = 20, turns = 200;
    uint64_t seed = 1;
    bool frames = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--games") games = std::atoi(next());
        else if (a == "--seed") seed = std::strtoull(next(), nullptr, 10);
        else if (a == "--turns") turns = std::atoi(next());
        else if (a == "--frames") frames = true;
        else {
            std::fprintf(stderr, "usage: %s [--games N] [--seed S] [--turns T] [--frames]\n", argv[0]);
            return 2;
        }
    }
    if (games < 1 || turns < 1) {
        std::fprintf(stderr, "games and turns must be at least 1\n");
        return 2;
    }
    long long totalTurns = 0, totalScore = 0;
    int bestLevel = 0, outOfMoves = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int g = 0; g < games; ++g) {
        labtest::HeadlessGame::Options options;
        options.seed = seed + static_cast<uint64_t>(g);
        options.maxTurns = turns;
        options.step = frames ? 1.0 / 24 : 10.0;
        labtest::HeadlessGame game(options);
        const auto r = game.play();
        std::printf("game %d seed %llu: score %d, level %d, %d turns%s, fingerprint %016llx\n", g + 1,
                    static_cast<unsigned long long>(options.seed), r.score, r.levelReached, r.turns,
                    r.outOfMoves ? ", out of moves" : "", static_cast<unsigned long long>(r.fingerprint));
        totalTurns += r.turns;
        totalScore += r.score;
        bestLevel = r.levelReached > bestLevel ? r.levelReached : bestLevel;
        outOfMoves += r.outOfMoves;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d games, %lld turns, mean score %.1f, best level %d, %d out of moves\n", games, totalTurns,
                static_cast<double>(totalScore) / games, bestLevel, outOfMoves);
    std::printf("%.0f turns per second, %.1f games per second (%.3f s)\n", totalTurns / seconds, games / seconds,
                seconds);
    return 0;
}
