/*
 * Replays hands on one bean balance: initGame stores the balance in beans_ and registers for
 * kTestDidShowSettle, and the message handler restores it and starts the next hand.
 */
#include "app/controllers/protocals/TestGameProtocal.h"

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/game/GameControllerBase.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Stores.h"
#include "app/views/game/seat/settlenew/SettleLayer.h"

namespace mj {

void TestGameProtocal::initGame() {
  if (kIsRelease || !getValue(kDebugAutoGame).truthy()) return;
  zn::setDebugZnStep(true);
  zn::setDebugZnAuto(true);
  beans_ = gMgr().getUserManager().getBean();
  // Dropping earlier registrations first keeps a second initGame from handling one settlement
  // twice.
  unregAllMsg(*this);
  regMsg(
      *this, [this](const MsgEvent&) { didShowSettle(); }, kTestDidShowSettle);
}

void TestGameProtocal::exitGame() {
  unregAllMsg(*this);
  beans_.reset();
}

void TestGameProtocal::didShowSettle() {
  if (!beans_) return;
  UserManager& user = gMgr().getUserManager();
  // addBean takes a difference: with 5000 remembered and 4200 left it adds 800, and after a win to
  // 5600 it adds -600.
  user.addBean(*beans_ - user.getBean());
  auto controller = std::dynamic_pointer_cast<GameControllerBase>(getTarget());
  if (!controller) return;
  if (auto alerts = controller->getAlertRootLayer()) {
    // A copy: the continue closes the settlement, which leaves the stack.
    const auto open = alerts->getAlertArr();
    for (const auto& layer : open) {
      if (auto* settle = dynamic_cast<SettleLayer*>(layer.get())) {
        settle->continueOnClicked();
        break;
      }
    }
  }
  // The next hand is asked for even when no settlement layer was found.
  controller->reliefStartGame();
}

}  // namespace mj
