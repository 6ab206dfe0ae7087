#pragma once

// The ladder solved a second way, for checking the program's results: three
// mesh currents (left loop through the source, R1, R4 and R6; middle loop
// through R2, R5, R7 and R4; right loop through R3, RL, R8 and R5) from
// Kirchhoff's voltage law, by Gaussian elimination in long double. No
// formula of the program's reduction is used.

#include <array>
#include <cmath>

namespace walk {

struct Ladder {
    double source, r1, r2, r3, r4, r5, r6, r7, r8, rl;
};

struct MeshSolution {
    bool wellConditioned = false;
    long double i1 = 0, i2 = 0, i3 = 0; // the three mesh currents, mA
};

inline MeshSolution solveMeshes(const Ladder& c) {
    using L = long double;
    std::array<std::array<L, 4>, 3> m = {{
        {L(c.r1) + c.r4 + c.r6, -L(c.r4), 0, L(c.source)},
        {-L(c.r4), L(c.r2) + c.r5 + c.r7 + c.r4, -L(c.r5), 0},
        {0, -L(c.r5), L(c.r3) + c.rl + c.r8 + c.r5, 0},
    }};
    const L scale = std::fabs(m[0][0]) * std::fabs(m[1][1]) * std::fabs(m[2][2]);
    L determinant = 1;
    for (std::size_t col = 0; col < 3; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < 3; ++row) {
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) {
                pivot = row;
            }
        }
        std::swap(m[col], m[pivot]);
        if (m[col][col] == 0) {
            return {};
        }
        determinant *= m[col][col];
        for (std::size_t row = col + 1; row < 3; ++row) {
            const L factor = m[row][col] / m[col][col];
            for (std::size_t k = col; k < 4; ++k) {
                m[row][k] -= factor * m[col][k];
            }
        }
    }
    MeshSolution s;
    s.i3 = m[2][3] / m[2][2];
    s.i2 = (m[1][3] - m[1][2] * s.i3) / m[1][1];
    s.i1 = (m[0][3] - m[0][1] * s.i2 - m[0][2] * s.i3) / m[0][0];
    s.wellConditioned = scale > 0 && std::fabs(determinant) > 1e-6L * scale;
    return s;
}

} // namespace walk
