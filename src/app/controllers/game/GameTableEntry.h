#pragma once
// Straight into an offline table, for working on the table (`mahjong --enter-table HALL`) and for
// the tools that play on it: the offline mode takes the hall's room for the player's beans (the
// hall's first room when none fits) and the offline table scene is entered. With `autoStart`
// the table starts its first hand by itself, as after "直接打牌". A player who cannot afford
// the hall's lowest room is first given its stake (a tool for working on the table). Asked from
// a running table, that table is left first (its hand and room go, a hand still in play paying
// the leave's penalty), so the room chosen for the new table stays when the old scene goes.

#include <cstdint>

namespace mj {

enum class TableEntry {
  kEntered,  // the offline table scene is on its way
  kNoRoom,   // the hall is not an offline hall with rooms
  kNotYet,   // the running scene is still within its transition: ask again later
};

TableEntry enterOfflineTable(std::int64_t hallId, bool autoStart = true);

// Asks for the table every frame until the running scene lets it in, for at most `seconds` of
// the engine's clock (the first scene's entry must have finished its transition); logs when
// the hall has no room or the time ran out.
void enterOfflineTableWhenReady(std::int64_t hallId, bool autoStart = true, double seconds = 10.0);

}  // namespace mj
