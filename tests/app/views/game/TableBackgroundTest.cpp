// The table background at a real table root with catalogue rooms: the hall and room name and the
// stake line in the currency of the table (gold online and at the tutorial, though it is played
// without a server; beans offline), redrawn for another room or a room configuration change but
// left alone when the same room is reloaded.

#include <gtest/gtest.h>

#include "app/views/game/GameBackgroundLayer.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/ui/TableUiTestSupport.h"
#include "engine/nodes/Label.h"

namespace mj {
namespace {

using tableuitest::FakeGameManager;
using tableuitest::kOwnUid;
using tableuitest::TableUiTest;

class TableBackgroundTest : public TableUiTest {
 protected:
  void TearDown() override {
    root_.reset();
    TableUiTest::TearDown();
  }
  void makeRoot(const excel::RoomRow& r) {
    manager_.mode = static_cast<int>(r.modeType);
    manager_.setGameRoomData(gameRoom(r, {kOwnUid, 2, 3, 4}));
    GameRootLayerParams params;
    params.root = RootLayerParams{controller_, Value::map()};
    params.gameManager = &manager_;
    root_ = GameRootLayerBase::create(params);
    controller_->setSceneRootLayer(root_);
    settle();
  }
  std::string nameText() const { return root_->getGameBackgroundLayer()->getNameLabel()->getString(); }
  std::string baseText() const { return root_->getGameBackgroundLayer()->getBaseLabel()->getString(); }

  FakeGameManager manager_;
  std::shared_ptr<GameRootLayerBase> root_;
};

TEST_F(TableBackgroundTest, TheStakeLineNamesTheCurrencyOfTheTable) {
  struct Case {
    const char* what;
    std::int64_t roomId;
    const char* currency;
  };
  const Case cases[] = {
      {"online", 20101, "金币"},
      {"offline", 10201, "金豆"},
      {"tutorial (an offline room of the tutorial mode)", 90399, "金币"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto r = catalogueRoom(k.roomId);
    ASSERT_EQ(r.roomId, k.roomId);
    makeRoot(r);
    root_->immediateReloadData(false);
    EXPECT_EQ(baseText(), "底注 " + std::to_string(r.base) + " " + k.currency);
    EXPECT_EQ(nameText(), r.hallName + "(" + r.name + ")");
    EXPECT_FALSE(r.name.empty());
  }
}

TEST_F(TableBackgroundTest, TheSameRoomIsNotRedrawnUnlessItsConfigurationChanged) {
  makeRoot(catalogueRoom(20101));
  root_->immediateReloadData(false);
  auto background = root_->getGameBackgroundLayer();
  const std::string drawn = nameText();
  const auto shown = background->getShownRoom();
  ASSERT_TRUE(shown);
  // Marks on the labels show whether a reload wrote them again.
  background->getNameLabel()->setString("mark");
  background->getBaseLabel()->setString("mark");
  root_->immediateReloadData(false);
  EXPECT_EQ(nameText(), "mark") << "the same room again: untouched";
  EXPECT_EQ(baseText(), "mark");
  EXPECT_EQ(background->getShownRoom(), shown);

  root_->reloadRoomData();
  EXPECT_EQ(nameText(), drawn) << "a room configuration change rewrites it";
  EXPECT_NE(baseText(), "mark");

  // Another room (the table moved) is drawn without force.
  const auto lower = catalogueRoom(20102);
  manager_.setGameRoomData(gameRoom(lower, {kOwnUid, 2, 3, 4}));
  background->getNameLabel()->setString("mark");
  root_->immediateReloadData(false);
  EXPECT_EQ(nameText(), lower.hallName + "(" + lower.name + ")");
  EXPECT_EQ(background->getShownRoom()->roomId, 20102);
}

}  // namespace
}  // namespace mj
