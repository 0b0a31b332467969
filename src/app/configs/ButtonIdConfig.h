#pragma once
// Ids of the button styles: rows of the button style table (BottonConfig), from which the button
// factory builds a titled button. The table also holds orange rows 25, 28 and 31 for the A2, A3
// and A4 families, which have no names here.

namespace mj {

inline constexpr int kGreenButton = 1;            // green
inline constexpr int kNewGreenButton = 1;         // the same style as kGreenButton
inline constexpr int kNewOrangeButton = 2;        // orange
inline constexpr int kNewYellowButton = 3;        // yellow
inline constexpr int kNewSmallGreenButton = 21;   // small green
inline constexpr int kNewSmallYellowButton = 23;  // small yellow
inline constexpr int kA2GreenButton = 24;         // green of the A2 family
inline constexpr int kA2YellowButton = 26;        // yellow of the A2 family
inline constexpr int kA3GreenButton = 27;         // green of the A3 family
inline constexpr int kA3YellowButton = 29;        // yellow of the A3 family
inline constexpr int kA4GreenButton = 30;         // green of the A4 family
inline constexpr int kA4YellowButton = 32;        // yellow of the A4 family

}  // namespace mj
