#pragma once
// The end settlement of a RaVarav hand: the sum of each player's in-play payments, his payment
// rows as the settlement screens list them, the tiles he won on, his end status ("认输", "大叫",
// "花猪", "叫牌" or nothing) and the headline pattern of the table. Gold moved during the hand, so
// the settlement moves none; its rows feed the screens and the settle records sent to the
// server.

#include <memory>
#include <string>
#include <vector>

#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatSettleData.h"
#include "app/models/seat/mjRaVarav/RaVaravRealTimeSettleData.h"

namespace mj {

class RaVaravSeatPlayerCardsData;

class RaVaravSeatLocalSettlePlayerData : public SeatLocalSettlePlayerData {
 public:
  using Ptr = std::shared_ptr<RaVaravSeatLocalSettlePlayerData>;

  const std::string& getSeatEndStatus() const { return seatEndStatus_; }
  void setSeatEndStatus(std::string v) { seatEndStatus_ = std::move(v); }
  // All his payment rows, in payment order.
  const std::vector<RaVaravRealTimeSettlePlayerData::Ptr>& getRealTimeSettlePlayerDataArr() const {
    return paymentRows_;
  }
  void setRealTimeSettlePlayerDataArr(std::vector<RaVaravRealTimeSettlePlayerData::Ptr> v) {
    paymentRows_ = std::move(v);
  }
  // The point ids of his receiving rows, in row and point order.
  std::vector<int> getPoints() const override;

  // The end status text of a player's tiles.
  static std::string seatEndStatusOf(RaVaravSeatPlayerCardsData& cards);

 private:
  std::string seatEndStatus_ = "";
  std::vector<RaVaravRealTimeSettlePlayerData::Ptr> paymentRows_{};
};

class RaVaravSeatLocalSettleData : public SeatLocalSettleData {
 public:
  using Ptr = std::shared_ptr<RaVaravSeatLocalSettleData>;
  // Nothing (logged) without a table.
  static Ptr createWithSeatData(SeatData* seat);
};

}  // namespace mj
