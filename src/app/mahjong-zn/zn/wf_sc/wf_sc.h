#pragma once
// The RaVarav family (game types 3, 4 and 6) over a level. A player holds on to no tile of his
// void suit: while the hand holds one he discards one of them (by position, so a tile held twice
// is twice as likely), before any level's own discard rule; and a tile of a player's void suit is
// worth only the LACK row of the column asked, to him and to the others.

#include <type_traits>

#include "app/configs/fromExcel/WeightedPick.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/mahjong-zn/zn/base/data_zn_levels.h"
#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj::zn {

template <class Level>
class wf_sc : public Level {
 public:
  static_assert(std::is_base_of_v<data_zn, Level>, "a family or game type extends a level class");
  using Level::Level;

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

  ZnEvTerm getCardEvaluationForSelf(const ZnEvContext& ctx, const ZnEvView& view, int tile) const override {
    if (!isLackOf(view, tile)) return Level::getCardEvaluationForSelf(ctx, view, tile);
    return lackTerm<ZnEvTerm>(view, data_zn::selfColumn(view));
  }
  ZnEvTerm getCardEvaluationForOtherDraw(const ZnEvContext& ctx, const ZnEvView& other, int tile) const override {
    if (!isLackOf(other, tile)) return Level::getCardEvaluationForOtherDraw(ctx, other, tile);
    return lackTerm<ZnEvTerm>(other, EvColumn::otherDrawEv);
  }
  ZnEvTerm getCardEvaluationForOtherShang(const ZnEvContext& ctx, const ZnEvView& other, int tile,
                                          std::int64_t deciderUid) const override {
    if (!isLackOf(other, tile)) return Level::getCardEvaluationForOtherShang(ctx, other, tile, deciderUid);
    return lackTerm<ZnEvTerm>(other, EvColumn::otherChowEv);
  }
  double getValueForSelf(const ZnEvContext& ctx, const ZnEvView& view, int tile) const override {
    if (!isLackOf(view, tile)) return Level::getValueForSelf(ctx, view, tile);
    return lackTerm<ZnEvValue>(view, data_zn::selfColumn(view)).value;
  }
  double getValueForOtherDraw(const ZnEvContext& ctx, const ZnEvView& other, int tile) const override {
    if (!isLackOf(other, tile)) return Level::getValueForOtherDraw(ctx, other, tile);
    return lackTerm<ZnEvValue>(other, EvColumn::otherDrawEv).value;
  }
  double getValueForOtherShang(const ZnEvContext& ctx, const ZnEvView& other, int tile,
                               std::int64_t deciderUid) const override {
    if (!isLackOf(other, tile)) return Level::getValueForOtherShang(ctx, other, tile, deciderUid);
    return lackTerm<ZnEvValue>(other, EvColumn::otherChowEv).value;
  }

 private:
  static bool isLackOf(const ZnEvView& view, int tile) {
    return view.player && util_zn_player::isLackTile(view.lack, tile);
  }
  template <class Term>
  static Term lackTerm(const ZnEvView& view, EvColumn column) {
    Term term;
    if (!view.evConfig) return term;
    term.add(view.evConfig->at(CardEvRow::LACK, column, EvColumnSlot::plain), " 缺牌", view.withLog);
    return term;
  }
};

}  // namespace mj::zn
