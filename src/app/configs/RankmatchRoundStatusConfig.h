#pragma once
// States of a ranked-match round.

namespace mj {

inline constexpr int RankmatchRoundNotStart = 0;
inline constexpr int RankmatchRoundMatching = 1;         // under way
inline constexpr int RankmatchRoundEndNotRank = 2;       // ended, not ranked
inline constexpr int RankmatchRoundEndRankNotAward = 3;  // ended, ranked without award
inline constexpr int RankmatchRoundEndRankAward = 4;     // ended, ranked with award

}  // namespace mj
