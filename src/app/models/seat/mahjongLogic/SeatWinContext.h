#pragma once
// What the table knows about a win, as the three scoring frames take it: the winner's tiles and
// melds and the circumstances from which each family derives its facts (self-draw, kong, last
// tile, first-turn wins). The table model fills one per win, per waiting-tile preview (fromUid
// -1) and per point preview.

#include <cstdint>
#include <optional>

#include "app/configs/MjActionConfig.h"
#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {

struct SeatWinContext {
  TileCounts handCards{};  // the winner's concealed tiles as held (with the drawn tile after a draw)
  int drawCard = 0;        // his drawn tile when he holds 3n+2 tiles; 0 for none
  MeldList melds{};        // his declared melds
  int winCard = 0;         // the win tile; 0: the last action's first tile
  std::int64_t winUid = 0;
  std::optional<std::int64_t> fromUid{};  // the giver (-1 for previews); unset: the last action's player
  std::int64_t bankerUid = 0;
  std::optional<MjAction> winAction{};  // unset: the last action's code
  MjAction lastAction = MjAction::kUnkown;
  std::int64_t lastActionUid = 0;
  int lastActionFirstCard = 0;
  bool anyoneHasMeld = false;       // any player at the table has a declared meld
  bool winnerHasDiscarded = false;  // his discard list is not empty
  bool winnerHasWonBefore = false;  // he won earlier in this hand (RaVarav)
  bool wallEmpty = false;
  bool winnerDidTing = false;  // his ting flag
  bool tianTing = false;       // the table's answer to isTianTingWithUid for him
  int lack = 0;                // his void suit (RaVarav)
};

// The tiles to analyse and the circumstances common to every family.
struct PreparedWin {
  TileCounts analysed{};  // held tiles, less the drawn tile, plus the win tile
  int analysedCount = 0;
  int winCard = 0;  // the win tile, else the drawn tile
  std::int64_t fromUid = 0;
  MjAction winAction = MjAction::kUnkown;
  bool selfWon = false;
  bool fromBanker = false;
  bool winnerIsBanker = false;
};

// Steps shared by the families; nothing (with a log line) when there is neither a win tile nor
// a drawn tile, or when the tiles are not valid.
std::optional<PreparedWin> prepareWin(const SeatWinContext& ctx);

// The win facts GuoBiao and RaVarav read the same way: heavenly win (the banker's self-draw on
// the deal only), earthly and human wins on the first turn while nobody has melded, self-draw,
// robbing or winning on a kong, and the last-tile wins.
WinFacts deriveClassicWinFacts(const SeatWinContext& ctx, const PreparedWin& prepared);

}  // namespace mj
