#pragma once
// ErRen, GuoBiao for two players (game type 1), over the GuoBiao family of a level: a robot
// takes every win it is offered, and decides the doubling the table offers together with a win
// by its level:
//   - bad: the K row's rule on the win's points (below maxPointDouble always, up to minPointWin
//     with chance doublePro, never above);
//   - normal and good: no doubling when none of its winning tiles is left unseen, or when the
//     win's gold would take the opponent below the room's floor; else the K row's rule;
//   - best: the same two refusals; then it doubles when it has not doubled yet; with no live
//     reserved tile it does not; it doubles while its prepared hand is incomplete; it does not
//     when every wall tile is one the user wins on; else the K row's rule.

#include <type_traits>

#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/utils/util_operate.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/mahjong-zn/zn/wf_gb/wf_gb.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj::zn {

template <class Level>
class wf01 : public wf_gb<Level> {
 public:
  static_assert(std::is_base_of_v<data_zn, Level>, "a family or game type extends a level class");
  using wf_gb<Level>::wf_gb;

  std::optional<ZnOperate> win(SeatData&, SeatPlayerCardsData& player, ZnOperateRecord& record,
                               const data_zn_params*) override {
    const bool onDiscard = util_operate::isHu(record.status);
    this->addOperateLog(onDiscard ? "==== 选定：吃胡" : "==== 选定：自摸");
    return this->decision(player, record.card, onDiscard ? OPERATE_STATUS::HU : OPERATE_STATUS::ZI_MO);
  }

  std::optional<ZnOperate> doubleOperate(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                         const data_zn_params*) override {
    this->addOperateLog("== 加倍逻辑");
    const auto doubled = [&] {
      this->addOperateLog("=== 选定：加倍");
      return std::optional<ZnOperate>(this->decision(player, record.card, OPERATE_STATUS::DOUBLE));
    };
    if (!util_operate::isWin(record.status)) return doubled();
    const std::int64_t points = record.allPoint.value_or(0);
    const auto kRule = [&]() -> std::optional<ZnOperate> {
      const data_k_player* row = this->getKPlayer(player);
      if (row && row->getDoubleRandom(static_cast<double>(points), this->random())) return doubled();
      return std::nullopt;
    };
    if constexpr (std::is_same_v<Level, data_zn_bad>) {
      return kRule();
    } else {
      // Winning tiles the robot cannot see, whatever its level counts elsewhere.
      if (this->getRemainWinCardCount(seat, player, record, false) == 0) return std::nullopt;
      if (const excel::RoomRow* room = seat.getRoomData()) {
        const std::int64_t stake = points * room->base;
        for (const auto& other : util_zn_game::getPlayerDataArr(seat)) {
          if (other->getUid() == player.getUid()) continue;
          if (util_zn_game::getPlayerGold(seat, *other) - stake < room->min) return std::nullopt;
          break;  // the first other player is the opponent
        }
      }
      if constexpr (std::is_same_v<Level, data_zn_best>) {
        if (util_zn_player::getDoubleCount(player) == 0) return doubled();
        if (data_zn_best::liveReservedTiles(seat, player).empty()) return std::nullopt;
        if (data_zn_best::isPreparedHandIncomplete(player, record.card)) return doubled();
        const TileMask userWins = this->getBeWinCardList();
        if (!userWins.empty()) {
          bool allFeedTheUser = true;
          for (int id : util_zn_game::getPoolCards(seat)) allFeedTheUser = allFeedTheUser && userWins.test(id);
          if (allFeedTheUser) return std::nullopt;
        }
      }
      return kRule();
    }
  }
};

}  // namespace mj::zn
