#pragma once
// The four play levels over data_zn. A level is five switches set at construction; the best
// level (the robot holding a prepared hand) also replaces the win, kong, ready, pung, chow,
// discard and draw rules with rules that steer it to its prepared hand, and the bad level
// replaces the chow.
//
//   level  class           label   useOtherDrawEvForDraw useOtherChowEvForDraw useOtherChowEvForPop useZuodapai
//   mingCard 1      data_zn_best    "发牌"   on                    on                    on                   on on 2
//   data_zn_good    "极好"   on                    on                    on                   on          on 3
//   data_zn_normal  "较好"   off                   on                    on                   off         on 4
//   data_zn_bad     "普通"   off                   off                   off                  off         off

#include "app/mahjong-zn/zn/base/data_zn.h"

namespace mj::zn {

class data_zn_good : public data_zn {
 public:
  data_zn_good(ZnEngine& engine, std::shared_ptr<const data_zn_params> data) : data_zn(engine, std::move(data)) {
    name_ = "极好";
    useOtherDrawEvForDraw_ = true;
    useOtherChowEvForDraw_ = true;
    useOtherChowEvForPop_ = true;
    useZuodapai_ = true;
    mingCard_ = true;
  }
};

class data_zn_normal : public data_zn {
 public:
  data_zn_normal(ZnEngine& engine, std::shared_ptr<const data_zn_params> data) : data_zn(engine, std::move(data)) {
    name_ = "较好";
    useOtherDrawEvForDraw_ = false;
    useOtherChowEvForDraw_ = true;
    useOtherChowEvForPop_ = true;
    useZuodapai_ = false;
    mingCard_ = true;
  }
};

class data_zn_bad : public data_zn {
 public:
  data_zn_bad(ZnEngine& engine, std::shared_ptr<const data_zn_params> data) : data_zn(engine, std::move(data)) {
    name_ = "普通";
    useOtherDrawEvForDraw_ = false;
    useOtherChowEvForDraw_ = false;
    useOtherChowEvForPop_ = false;
    useZuodapai_ = false;
    mingCard_ = false;
  }
  // No chow when ready; else the best-scoring offered chow, without the aims, the wait counts
  // and the test for a lone claimed tile.
  std::optional<ZnOperate> chi(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                               const data_zn_params* data) override;
};

// The robot dealt a prepared hand. In its terms: R the prepared tiles its melds have not used,
// the reserved winning tiles less those it won on by self-draw, W those of them the wall still
// holds, H its hand; lists are multisets and "A less B" removes one copy of A per copy of B.
// While W is empty, or when it cannot choose its tiles, it plays by the base rules.
class data_zn_best : public data_zn {
 public:
  data_zn_best(ZnEngine& engine, std::shared_ptr<const data_zn_params> data) : data_zn(engine, std::move(data)) {
    name_ = "发牌";
    useOtherDrawEvForDraw_ = true;
    useOtherChowEvForDraw_ = true;
    useOtherChowEvForPop_ = true;
    useZuodapai_ = true;
    mingCard_ = true;
  }

  std::optional<ZnOperate> win(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                               const data_zn_params* data) override;
  std::optional<ZnOperate> gang(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                const data_zn_params* data) override;
  std::optional<ZnOperate> ting(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                const data_zn_params* data) override;
  std::optional<ZnOperate> peng(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                const data_zn_params* data) override;
  std::optional<ZnOperate> chi(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                               const data_zn_params* data) override;
  std::optional<ZnOperate> popCard(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                   const data_zn_params* data) override;
  int getDrawCard(SeatData& seat, SeatPlayerCardsData& player) override;

  // W: the reserved winning tiles of which the wall still holds a copy.
  static ZnHandList liveReservedTiles(SeatData& seat, const SeatPlayerCardsData& player);
  // Whether the hand is not yet the prepared one: R less H is not empty, H leaving out one copy
  // of `offered` when the hand holds its drawn tile (3n+2 tiles).
  static bool isPreparedHandIncomplete(const SeatPlayerCardsData& player, int offered);

 private:
  // Whether the winning tiles of the prepared tiles left (`remaining`) still include every
  // reserved winning tile of the deal.
  static bool keepsWaits(const SeatPlayerCardsData& player, const TileCounts& remaining);
};

}  // namespace mj::zn
