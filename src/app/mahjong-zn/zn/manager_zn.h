#pragma once
// manager_zn: the smart engine's entry for the table model. It asks a player's decision object
// for his next move, drawn tile and void suit, and after a purchase at a table tilts the rest of
// the hand towards the user (charge protect). It keeps, beside each player's record of the table
// being played, the player's params object and decision object for the hand: they are made on
// first use from the record's `znParams`, dropped with the record, and dropped by charge protect
// so that the next decision rebuilds them from the rewritten params.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/mahjong-zn/zn/base/ZnSmartPlay.h"

namespace mj::zn {

class ZnEngine;
class data_zn;
class data_zn_params;

class manager_zn : public ZnSmartPlay {
 public:
  explicit manager_zn(ZnEngine& engine) : engine_(engine) {}

  // The move the engine makes for the player now, or nothing: the decision object's operation,
  // which becomes a draw of the engine's tile when it is nothing or a pass and he may draw.
  std::optional<ZnOperate> getOperateEx(SeatData& seat, SeatPlayerCardsData& player) override;
  // The decision object's operation alone.
  std::optional<ZnOperate> getOperate(SeatData& seat, SeatPlayerCardsData& player) override;
  // The tile the player draws (0 when the wall offers none).
  std::optional<int> getDrawCard(SeatData& seat, SeatPlayerCardsData& player) override;
  // The void suit, 1-3.
  std::optional<int> getLackCardType(SeatData& seat, SeatPlayerCardsData& player) override;
  void chargeProtect(SeatData& seat) override;

  // -- the objects kept beside the players' records
  std::shared_ptr<const data_zn_params> paramsFor(SeatData& seat, SeatPlayerCardsData& player);
  void setParamsFor(SeatData& seat, SeatPlayerCardsData& player, std::shared_ptr<const data_zn_params> params);
  // Nothing when no decision class exists for the table's game type and the player's level.
  std::shared_ptr<data_zn> dataFor(SeatData& seat, SeatPlayerCardsData& player);
  void clearFor(SeatData& seat, SeatPlayerCardsData& player);

  // -- the debug draw toast: shown only in debug builds with the player store's
  // kShowDrawLevelToast on; the app binds the sink to the current controller's toast layer
  using ToastSink = std::function<void(const std::string& text, double seconds)>;
  void setToastSink(ToastSink sink) { toastSink_ = std::move(sink); }
  bool getShowDrawLevelToast() const;
  // Tests fix the switch instead of reading the store.
  void setShowDrawLevelToastOverride(std::optional<bool> on) { showToastOverride_ = on; }
  void showToast(const std::string& text, double seconds) const;

 private:
  struct Slot {
    // The record's address, to find a live slot without taking a reference to its record.
    const SeatPlayerCardsData* key = nullptr;
    std::weak_ptr<SeatPlayerCardsData> record;
    std::shared_ptr<const data_zn_params> params;
    std::shared_ptr<data_zn> data;
  };
  // The slot of a record the table holds (made when asked); nothing for a record it does not.
  Slot* slotFor(SeatData& seat, SeatPlayerCardsData& player, bool make);

  ZnEngine& engine_;
  std::vector<Slot> slots_;
  ToastSink toastSink_;
  std::optional<bool> showToastOverride_;
};

}  // namespace mj::zn
