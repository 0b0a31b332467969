#pragma once
// The RaVarav family (game types 3, 4 and 6) over a level. A player holds on to no tile of his
// void suit: while the hand holds one he discards one of them (by position, so a tile held twice
// is twice as likely), before any level's own discard rule; and a tile of a player's void suit is
// worth only the LACK row of the column asked, to him and to the others.

#include <memory>
#include <type_traits>
#include <utility>

#include "app/configs/fromExcel/WeightedPick.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/mahjong-zn/zn/base/data_zn_levels.h"
#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj::zn {

template <class Level>
class wf_sc : public Level {
 public:
  static_assert(std::is_base_of_v<data_zn, Level>, "a family or game type extends a level class");
  wf_sc(ZnEngine& engine, std::shared_ptr<const data_zn_params> data) : Level(engine, std::move(data)) {
    this->voidSuitValuedAlone_ = true;
  }

  std::optional<ZnOperate> popCard(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                   const data_zn_params* data) override {
    ZnHandList lackTiles;
    for (int id : util_zn_player::getHandCardList(player)) {
      if (util_zn_player::isLackCard(player, id)) lackTiles.push(id);
    }
    if (lackTiles.empty()) return Level::popCard(seat, player, record, data);
    const int tile = lackTiles[static_cast<std::size_t>(
        excel::uniformInt(0, static_cast<std::int64_t>(lackTiles.size()) - 1, this->random()))];
    this->addOperateLog("=== 选定：出缺牌：%s", tile);
    return this->decision(player, tile, OPERATE_STATUS::POP_CARD);
  }
};

}  // namespace mj::zn
