#pragma once
// Side-by-side measurement: our path and its raw reference run in one
// program, interleaved round by round (the order swapped every round, so
// neither always runs warm), and the medians are compared.
//
//   bench_<name> [--rounds=N] [--benchmark_repetitions=N] [--only=TEXT]
//
// --only runs the pairs whose name holds TEXT (for profiling one of them).
// Each repetition prints every pair as "ours / reference = ratio", with the
// limit the ratio must stay under, and the program ends with 1 when one is
// exceeded. Run it on a quiet core: taskset -c 3 build/release/bench/bench_<name>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace ratiobench {

// One measurement: microseconds per operation of one sample.
using Sample = std::function<double()>;

struct Reference {
    std::string name;
    Sample sample;
    double limit = 0;  // the ratio ours/reference must stay at or under; 0: reported only
};

struct Pair {
    std::string name;
    Sample ours;
    std::vector<Reference> references;
};

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Microseconds per operation of fn(), which runs `operations` operations.
template <class F>
double microsPerOp(int operations, F&& fn) {
    auto start = std::chrono::steady_clock::now();
    fn();
    return secondsSince(start) * 1e6 / operations;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline const char* textOption(int argc, char** argv, const char* name) {
    size_t len = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, len) == 0 && argv[i][len] == '=') return argv[i] + len + 1;
    return nullptr;
}

inline int intOption(int argc, char** argv, const char* name, int fallback) {
    const char* text = textOption(argc, argv, name);
    return text ? std::max(1, std::atoi(text)) : fallback;
}

// Runs every pair for the given rounds and prints the medians; the return
// value is the program's exit code.
inline int run(int argc, char** argv, const std::vector<Pair>& pairs, int defaultRounds, const char* unit = "us/op") {
    int rounds = intOption(argc, argv, "--rounds", defaultRounds);
    int repetitions = intOption(argc, argv, "--benchmark_repetitions", 1);
    const char* only = textOption(argc, argv, "--only");
    bool exceeded = false;
    for (int rep = 0; rep < repetitions; ++rep) {
        if (repetitions > 1) std::printf("repetition %d of %d\n", rep + 1, repetitions);
        for (const Pair& pair : pairs) {
            if (only && pair.name.find(only) == std::string::npos) continue;
            std::vector<double> ours;
            std::vector<std::vector<double>> refs(pair.references.size());
            for (int r = 0; r < rounds; ++r) {
                if (r % 2 == 0) ours.push_back(pair.ours());
                for (size_t i = 0; i < pair.references.size(); ++i) refs[i].push_back(pair.references[i].sample());
                if (r % 2 == 1) ours.push_back(pair.ours());
            }
            double m = median(ours);
            std::printf("%s (median of %d rounds)\n  ours: %.3f %s\n", pair.name.c_str(), rounds, m, unit);
            for (size_t i = 0; i < pair.references.size(); ++i) {
                const Reference& ref = pair.references[i];
                double rm = median(refs[i]);
                double ratio = rm > 0 ? m / rm : 0;
                std::printf("  %s: %.3f %s  ratio %.2fx", ref.name.c_str(), rm, unit, ratio);
                if (ref.limit > 0) {
                    bool ok = ratio <= ref.limit;
                    exceeded = exceeded || !ok;
                    std::printf("  (limit %.2fx: %s)", ref.limit, ok ? "holds" : "EXCEEDED");
                }
                std::printf("\n");
            }
            std::fflush(stdout);
        }
    }
    return exceeded ? 1 : 0;
}

}  // namespace ratiobench
