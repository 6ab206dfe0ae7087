#include "model/exercise.h"

namespace model {

namespace {

std::uint64_t next(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr const char* kE12[] = {"1.0", "1.2", "1.5", "1.8", "2.2", "2.7", "3.3", "3.9",
                                "4.7", "5.6", "6.8", "8.2", "10",  "12",  "15",  "18",
                                "22",  "27",  "33",  "39",  "47",  "56",  "68",  "82"};

} // namespace

std::array<std::string, 10> exerciseTexts(int n) {
    std::uint64_t state = static_cast<std::uint64_t>(n);
    std::array<std::string, 10> texts;
    texts[0] = std::to_string(5 + next(state) % 20);
    for (std::size_t i = 1; i < texts.size(); ++i) {
        texts[i] = kE12[next(state) % 24];
    }
    return texts;
}

} // namespace model
