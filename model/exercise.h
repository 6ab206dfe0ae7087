#pragma once

// Numbered exercises: a ladder made from a number N (1 to 99999) by a rule
// of our own, so that the same N gives the same ten values on every edition
// and every processor, and a teacher can hand each student a different N and
// still have the key. The rule:
//
//   state := N; next() is SplitMix64: state += 0x9E3779B97F4A7C15, then
//   z := state, z := (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9,
//   z := (z ^ (z >> 27)) * 0x94D049BB133111EB, next() := z ^ (z >> 31)
//   (64-bit unsigned arithmetic, wrapping);
//   the source := 5 + next() mod 20 volts (5 to 24);
//   R1, ..., R8, RL in that order := E12[next() mod 24] kilo-ohms, where E12
//   lists the E12 series from 1.0 K to 82 K: 1.0 1.2 1.5 1.8 2.2 2.7 3.3 3.9
//   4.7 5.6 6.8 8.2 10 12 15 18 22 27 33 39 47 56 68 82;
//   while the ladder drawn does not qualify, the next ten values are drawn
//   the same way from the same state (the state goes on, it is not seeded
//   again). A ladder qualifies when every value the lesson shows (the
//   reduction, the expansion and every power, the ladder with the load
//   removed, R_Thev and the load from the Thevenin equivalent, ISC through R3
//   and R8, R_Nort's pair and the load from the Norton equivalent) is at
//   least 0.01 in its unit (V, mA, mW, K), so that its box, with three
//   decimals, shows at least two significant digits. (The test is against
//   0.00999999999: a value that is 0.01 exactly qualifies whichever way the
//   formulas round its last bit.)
//
// Exercises made before version 1.9 did not qualify their ladders: the same
// N gave other values then.
//
//   exerciseTexts(1) -> the ten values as a student types them ("17", "4.7", ...)

#include <array>
#include <cstdint>
#include <string>

namespace model {

inline constexpr int kFirstExercise = 1;
inline constexpr int kLastExercise = 99999;
inline constexpr double kLeastShownValue = 0.00999999999;

// The source and R1..R8, RL of exercise n (kFirstExercise..kLastExercise),
// written with ".", as the input column takes them.
std::array<std::string, 10> exerciseTexts(int n);

} // namespace model
