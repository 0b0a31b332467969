// The online table's controller on the real online table scene: a seat error about the player's
// gold ends the table with "金币异常" and the way home, any other seat error only redraws.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../views/dialogs/DialogsTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/network/NetCode.h"
#include "app/utils/MsgBus.h"

namespace mj::dialogtest {
namespace {

class OnlineTableAnswersTest : public DialogsTest {};

TEST_F(OnlineTableAnswersTest, AGoldSeatErrorShowsTheToastAndGoesHome) {
  struct Case {
    int code;
    bool goesHome;
  };
  const Case cases[] = {{NetCode::SEAT::LACK_OF_GOLD, true},
                        {NetCode::SEAT::TOO_MUCH_GOLD, true},
                        {NetCode::SEAT::GOLD_MISMATCHING, true},
                        {NetCode::SEAT::LACK_OF_GOLD + 1, false},
                        {500, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto table = enter("GameOnlineScene");
    ASSERT_NE(table, nullptr);
    frames(30);
    requests_.clear();
    sendMsg(EVENT_SEAT_ERROR, Value::map({{"code", c.code}}));
    frames(1);
    const auto toasts = toastTexts(*table);
    const bool toasted = std::find(toasts.begin(), toasts.end(), "金币异常") != toasts.end();
    EXPECT_EQ(toasted, c.goesHome);
    bool home = false;
    for (const auto& r : requests_) home = home || r.name == "HomeScene";
    EXPECT_EQ(home, c.goesHome);
  }
}

}  // namespace
}  // namespace mj::dialogtest
