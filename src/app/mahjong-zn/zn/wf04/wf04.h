#pragma once
// FengKuangXueZhan (game type 4), over the RaVarav family of a level: a robot takes every win it
// is offered, a level 1 robot's incomplete prepared hand included.

#include <type_traits>

#include "app/mahjong-zn/utils/util_operate.h"
#include "app/mahjong-zn/zn/wf_sc/wf_sc.h"

namespace mj::zn {

template <class Level>
class wf04 : public wf_sc<Level> {
 public:
  static_assert(std::is_base_of_v<data_zn, Level>, "a family or game type extends a level class");
  using wf_sc<Level>::wf_sc;

  std::optional<ZnOperate> win(SeatData&, SeatPlayerCardsData& player, ZnOperateRecord& record,
                               const data_zn_params*) override {
    const bool onDiscard = util_operate::isHu(record.status);
    this->addOperateLog(onDiscard ? "==== 选定：吃胡" : "==== 选定：自摸");
    return this->decision(player, record.card, onDiscard ? OPERATE_STATUS::HU : OPERATE_STATUS::ZI_MO);
  }
};

}  // namespace mj::zn
