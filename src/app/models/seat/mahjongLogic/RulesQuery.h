#pragma once
// One-line rule queries for the developer tool: a JSON object in, a JSON object out, never a
// failure: a malformed line answers {"error": "..."}.
//
// fan:   {"rules":"guobiao"|"ravarav"|"guiyang","hand":[concealed ids without the win tile],
//         "melds":[{"action":6-10,"cards":[ids]}],"win":id,"selfDrawn":bool,"gangWin":bool,
//         "robbingGang":bool,"discardGangWin":bool,"lastTile":bool,"lack":1-3 (RaVarav)}
//        -> {"fans":[[id,count],...],"total":N}, or {"fans":[],"total":0} when it does not win.
// waits: {"rules":...,"hand":[13-3n ids],"melds":[...],"lack":1-3}
//        -> {"waits":[ids ascending]}.
// A RaVarav query without "lack" takes the first suit the player holds none of.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mj::rules_query {

std::string answerFanLine(std::string_view line);
std::string answerWaitsLine(std::string_view line);

// Timing of the rule engines on a corpus of query lines: each line is read once, the queries
// are answered once untimed (building the shared tables), then in turn, round after round,
// until at least `minSeconds` passed; the answers themselves are dropped. `hands` counts the
// answers given, `refused` the malformed lines left out. `untimedRoundSum` sums the untimed
// round's answers (a fan answer counts its total and its patterns, repeats included; a waits
// answer its winning ids), so that the answers timed can be held to the lines' own.
struct BenchResult {
  std::size_t hands = 0;
  double nsPerHand = 0;
  std::size_t refused = 0;
  std::uint64_t untimedRoundSum = 0;
};
BenchResult benchFanLines(const std::vector<std::string>& lines, double minSeconds);
BenchResult benchWaitsLines(const std::vector<std::string>& lines, double minSeconds);

}  // namespace mj::rules_query
