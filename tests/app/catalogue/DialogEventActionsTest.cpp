// The event actions that open dialogs (feedback 14, customer service 15) and the mini-game's
// check for a hand still running (36).

#include <gtest/gtest.h>

#include "../views/dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/views/public/notice/FeedbackAlertLayer.h"

namespace mj::dialogtest {
namespace {

class DialogEventActionsTest : public DialogsTest {
 protected:
  // Only game 202 exists here, and choosing a game fills currentGame_, so an empty value after an
  // action means that no game was chosen.
  void adjust(SceneServices& s) override {
    s.miniGameExists = [](std::int64_t id) { return id == 202; };
    s.setCurMiniGame = [this](std::int64_t id) { currentGame_ = id; };
  }
  // Puts a table with status kSeatPlaying into the shared seat manager. It stays there until it is
  // replaced, so a test that calls this has to clear it with setSeatData(nullptr).
  void runningHand() {
    auto table = std::make_shared<SeatData>();
    table->setStatus(kSeatPlaying);
    gMgr().getSeatManager().setSeatData(table);
  }
  std::optional<std::int64_t> currentGame_;
};

TEST_F(DialogEventActionsTest, FeedbackAndCustomerServiceOpenTheirDialogs) {
  auto c = enter("HomeScene");
  c->doEventAction(Value(14));
  ASSERT_EQ(c->getAlertCount(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<FeedbackAlertLayer>(c->getAlertRootLayer()->getAlertArr().back()), nullptr);
  c->doEventAction(Value(15));
  // The feedback dialog has not been closed, so the service dialog is fetched by its id and not by
  // the number of open dialogs.
  auto service =
      std::dynamic_pointer_cast<NormalAlertLayer>(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kCallService));
  ASSERT_NE(service, nullptr);
  EXPECT_NE(service->getData().msg.find("玩家ID：1001"), std::string::npos);
  EXPECT_NE(service->getData().msg.find("客服电话：400-800"), std::string::npos);
}

TEST_F(DialogEventActionsTest, TheMiniGameAsksAboutARunningHandInEveryCase) {
  struct Case {
    Value params;
    bool handRunning;
    bool entered;
    bool returnDialog;
  };
  // The second and third rows show that a running hand blocks the entry with or without a game id.
  // The last row has no hand and an id that miniGameExists rejects: neither the scene nor the
  // return dialog may come up.
  const std::vector<Case> cases = {
      {Value::map({{"gameId", 202}}), false, true, false},
      {Value::map({{"gameId", 202}}), true, false, true},
      {Value::map(), true, false, true},  // no game id: the way back is still offered
      {Value::map({{"gameId", 999}}), false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.params.toJson() + (k.handRunning ? " running" : ""));
    isLogin_ = true;
    currentGame_.reset();
    gMgr().getSeatManager().setSeatData(nullptr);
    if (k.handRunning) runningHand();
    auto c = enter("HomeScene");
    const std::size_t before = requests_.size();
    c->doEventAction(Value(36), k.params);
    // requests_ may still hold entries of earlier rows, so only one added since the count was
    // taken matters. Comparing the size first also keeps back() off an empty list.
    const bool entered = requests_.size() > before && requests_.back().name == "MiniGameScene";
    EXPECT_EQ(entered, k.entered);
    EXPECT_EQ(currentGame_.has_value(), k.entered);
    EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kMiniGameReturnToSeat) != nullptr, k.returnDialog);
  }
  gMgr().getSeatManager().setSeatData(nullptr);
}

}  // namespace
}  // namespace mj::dialogtest
