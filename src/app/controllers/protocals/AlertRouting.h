#pragma once
// What the answers of the dialogs' buttons (AlertLayerProtocal) ask of the screen they run on and
// read of the dialog that was pressed.
//
// Operations that only some screens offer are small interfaces (the convention of ViewTarget.h):
// the routing asks the current controller, or its scene root layer, with dynamic_cast (or, for
// the controller, the newest component that exports the name) and skips an operation the screen
// lacks, so that dialog is then only hidden. The home controller offers the start-up chain and
// the hall buttons, the table controllers the exit and the next game after a relief, the table's
// root layer the relief closing and the room moves; every controller offers the room and
// purchase entry.
//
// What the routing reads of a dialog beyond its id: the context its opener attached to it
// (AlertContext: the goods, the bag item, the rooms, the package dialog it belongs to, the mail;
// plain values such as `limitId` or `hitRate` go to alertExtras), or, for the purchase and
// relief dialogs, what the dialog itself answers (OfferDialog, BrokePackageDialog, ReliefDialog).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controllers/ControllerBase.h"
#include "app/models/bag/BagRecords.h"
#include "app/models/room/RoomData.h"
#include "platform/value/Value.h"

namespace mj {

class AlertLayerBase;
class GoodsData;
class MessageData;
class RZButton;

// ---- the purchase entry of every controller (the room entry is the controller's own; the
// purchase entry comes with the purchase flow and is asked for as the other operations are)

class PurchaseEntry {
 public:
  virtual ~PurchaseEntry() = default;
  // Money goods go to the purchase flow, diamond goods to the diamond purchase dialog.
  virtual void buyGoods(const std::shared_ptr<const GoodsData>& goods, bool fromDialog, const std::string& reason,
                        const Value& coupon) = 0;
};

class RankmatchSignup {
 public:
  virtual ~RankmatchSignup() = default;
  virtual void signupRankmatch(const Value& rankmatchId, const Value& modelId, const Value& roundId) = 0;
};

// ---- operations some controllers offer

class StartAlertChain {  // the home screen's chain of start-up dialogs
 public:
  virtual ~StartAlertChain() = default;
  virtual void showStartAlert() = 0;
};
class HallButtonSimulation {  // the home screen presses a hall button as the player would
 public:
  virtual ~HallButtonSimulation() = default;
  virtual void simulationClickRoomHallBtn(std::int64_t hallId) = 0;
};
class TableExit {  // the table controllers leave the running game
 public:
  virtual ~TableExit() = default;
  virtual void exitScene() = 0;
};
class ReliefStartGame {  // home: quick start; table: the next game
 public:
  virtual ~ReliefStartGame() = default;
  virtual void reliefStartGame() = 0;
};

// ---- operations the table's scene root layer offers

class ReliefClosing {
 public:
  virtual ~ReliefClosing() = default;
  virtual void closeRelief() = 0;
};
class RoomMoving {
 public:
  virtual ~RoomMoving() = default;
  virtual void upRoom(const RoomDataPtr& room, bool force) = 0;
};
// The player stays in the room but keeps the move up on offer: the game manager remembers the
// higher room (setCanUpRoomData) and the UI layer redraws its start menu (resetStartMenu).
class UpRoomOffer {
 public:
  virtual ~UpRoomOffer() = default;
  virtual void keepUpRoomOffer(const RoomDataPtr& upRoom) = 0;
};

// ---- what dialogs tell the routing

// The purchase offers (quick recharge, broke package, diamond purchase results).
class GoodsDialog {
 public:
  virtual ~GoodsDialog() = default;
  virtual std::shared_ptr<GoodsData> getGoodsData() const = 0;
};
class OfferDialog : public virtual GoodsDialog {
 public:
  // The purchase reason its opener gave; absent when none.
  virtual std::optional<std::string> getReason() const { return std::nullopt; }
  // A room of the same hall that fits what the player holds (offered by the left button).
  virtual RoomDataPtr getFitRoomData() const { return nullptr; }
};
class BrokePackageDialog : public virtual GoodsDialog {
 public:
  virtual bool getPackageTimeUp() const = 0;
};
class ReliefDialog {
 public:
  virtual ~ReliefDialog() = default;
  virtual bool needShowStartAlert() const = 0;
};

// What the opener of a configured dialog attached for the answer (an attachment of the dialog).
struct AlertContext {
  std::shared_ptr<GoodsData> goodsData{};        // kExit4, kBuyFailed, kBrokePackageCloseWarning
  BagItemPtr item{};                             // "data_": the exchange confirmations and failures
  RoomDataPtr roomData{};                        // kForceUpRoom, kUpRoom
  RoomDataPtr currRoomData{};                    // kSeatUpRoomHint
  RoomDataPtr upRoomData{};                      // kSeatUpRoomHint
  std::weak_ptr<AlertLayerBase> packageAlert{};  // kTirggerPackageSecondConfirm
  std::shared_ptr<MessageData> messageData{};    // kDeleteMessage
};
AlertContext& alertContext(AlertLayerBase& alert);
// The attached context, or nothing.
const AlertContext* alertContextOf(const AlertLayerBase& alert);

// The coupon the player chose on a buy button: the coupon badge component keeps its choice on
// the button as this attachment. Absent without a badge.
struct ButtonCoupon {
  Value coupon{};
};
Value couponOfButton(const RZButton& button);

// The operation `Op` where the controller offers it: the controller itself, else the newest
// component that exports `name`.
template <class Op>
Op* offeredBy(ControllerBase& controller, std::string_view name) {
  if (auto* op = dynamic_cast<Op*>(&controller)) return op;
  return controller.exported<Op>(name);
}

}  // namespace mj
