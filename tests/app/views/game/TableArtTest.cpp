// Every picture the table screen's own views ask for exists in the generated art. The views are
// played through the states that show their pictures while the engine's log is read: a missing
// picture or a missing frame an animation swaps in is logged the first time it is asked for. The
// drawn trees are walked for placeholders as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/configs/GameModeConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/models/robot/RobotManager.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/GameSingleRootLayer.h"
#include "app/views/game/SeatRoomChangeAnimateNode.h"
#include "app/views/game/TableViewTestSupport.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatActionLook.h"
#include "app/views/game/seat/SeatActionMenuNode.h"
#include "app/views/game/seat/SeatAnimations.h"
#include "app/views/game/seat/SeatHostNode.h"
#include "app/views/game/seat/SeatLack.h"
#include "app/views/game/seat/SeatStatusFlags.h"
#include "app/views/game/ui/TableUiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

using tableuitest::FakeGameManager;
using tableuitest::TableUiTest;

// The engine's lines about missing pictures and frames while it lives.
class MissingArtLog {
 public:
  // Starts by calling resetLogOnce, since a miss is logged only the first time; without it, one
  // already reported by an earlier test would go unseen. The sink captures this, so the object
  // must stay where it was built until the destructor runs.
  MissingArtLog() {
    eng::resetLogOnce();
    previous_ = eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
      // Only lines containing "missing" are kept, but each line is still passed on to the sink
      // that was there before.
      if (line.find("missing") != std::string::npos) lines.push_back(line);
      if (previous_) previous_(level, line);
    });
  }
  // Puts the earlier sink back, so two of these objects must end in the reverse order of their
  // creation.
  ~MissingArtLog() { eng::setLogSink(previous_); }
  std::string joined() const {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
  }
  std::vector<std::string> lines;

 private:
  eng::LogSink previous_;
};

using tabletest::missingPictures;

class TableArtTest : public TableUiTest {
 protected:
  void SetUp() override {
    TableUiTest::SetUp();
    // The sheets the table's root loads when it opens.
    for (const char* sheet : {"texture/majiang.plist", "texture/font_num_table.plist", "texture/table_anims.plist",
                              "anims/anim_title_glow.plist"}) {
      // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a sheet
      // absent and blames its views.
      ASSERT_TRUE(addPVRSpriteFrames(sheet)) << sheet;
    }
  }
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kGameSingleManager);
    TableUiTest::TearDown();
  }
  // Hands back the view it was given, so that calls can be chained on it. The tests here never
  // take a placed view off the controller themselves, which lets one later walk of the controller
  // cover many of them.
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> view) {
    controller_->addChild(view, 5);
    settle();
    return view;
  }
};

TEST_F(TableArtTest, EveryTableLayoutPlaysToItsEndWithItsPictures) {
  // One layout known by name is looked up only to find the directory; the loop then takes in new
  // node_table_ layouts without a change here.
  const std::string any = eng::FileUtils::instance().fullPathForFilename("layouts/node_table_hupai.json");
  ASSERT_FALSE(any.empty());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(any).parent_path())) {
    const std::string stem = entry.path().stem().string();
    // rfind with position 0 is a prefix test: it gives 0 for "node_table_hupai" and npos for a
    // stem that starts otherwise.
    if (stem.rfind("node_table_", 0) == 0 && entry.path().extension() == ".json") names.push_back(stem);
  }
  // A floor on the count, so that an empty or wrong directory cannot pass by checking nothing.
  ASSERT_GE(names.size(), 18u);
  MissingArtLog log;
  for (const auto& name : names) {
    auto anim = place(makeView<LayoutAnimNode>(name));
    EXPECT_TRUE(anim->isLoaded()) << name;
    EXPECT_TRUE(missingPictures(*anim).empty()) << name;
  }
  // All the animations run side by side, so one wait serves them all. The tree walk above saw only
  // their first pictures; frames swapped in later can show up only in the log.
  wait(4.0);
  EXPECT_TRUE(log.lines.empty()) << log.joined();
}

TEST_F(TableArtTest, EveryActionButtonWordAndSeatMarkIsDrawn) {
  MissingArtLog log;
  std::vector<MjAction> withButtons;
  for (int code = 0; code <= 201; ++code) {
    // Codes in the range that name no action are dropped before the cast; known actions without a
    // button look are passed over below.
    if (!isKnownAction(code)) continue;
    const auto action = static_cast<MjAction>(code);
    if (auto look = actionButtonLook(action)) {
      withButtons.push_back(action);
      for (const std::string& frame : {look->title(), look->background()}) {
        auto sprite = eng::Sprite::create(frame);
        EXPECT_FALSE(sprite->isPlaceholder()) << frame;
      }
    }
  }
  ASSERT_GE(withButtons.size(), 8u);
  auto menu = place(SeatActionMenuNode::create(std::nullopt));
  menu->show({MjAction::kTing, MjAction::kChow, MjAction::kPeng, MjAction::kGang, MjAction::kWin, MjAction::kPass});
  wait(0.5);
  EXPECT_TRUE(missingPictures(*menu).empty());

  // The lack suits: the picker with each suggestion, the head flags and the flight of each suit.
  for (int suit = 1; suit <= 3; ++suit) {
    auto picker = SeatLackPickerLayer::create({suit, false, false});
    controller_->getAlertRootLayer()->pushAlertLayer(picker);
    picker->show(true);
    wait(0.6);
    EXPECT_TRUE(missingPictures(*picker).empty()) << suit;
    picker->hide(false);
    auto flag = place(SeatLackNode::create());
    flag->setLack(suit);
    // The flight is not walked on its own; a picture it lacks on the way is caught by the log
    // check at the end.
    auto fly = place(SeatLackFlyAnimateNode::create({500, 300, 1}, {100, 100, 0.5f}));
    fly->playAnim(suit, {});
    wait(1.5);
    EXPECT_TRUE(missingPictures(*flag).empty()) << suit;
  }
  place(SeatLackingNode::create())->show();

  // The standing marks of the variants.
  place(SeatChargeStatusNode::create())->show();
  place(SeatWinEndFlagNode::create())->show();
  for (bool jiaoZui : {false, true}) {
    for (bool win : {false, true}) place(SeatJiaoPaiFlagNode::create())->setJiaoZuiFlat(jiaoZui, win);
  }
  place(SeatCFJFlagNode::create())->showFlag();
  auto dou = place(SeatDouNode::create());
  dou->setDou(std::vector<PairData>{*PairData::fromTable(Value::map({{"action", 8}, {"cards", Value::list({5})}})),
                                    *PairData::fromTable(Value::map({{"action", 9}, {"cards", Value::list({6})}})),
                                    *PairData::fromTable(Value::map({{"action", 10}, {"cards", Value::list({7})}}))});
  place(SeatDoubleNode::create())->setCountTxt(2);
  place(SeatGiveUpFlagNode::create())->setVisible(true);
  place(SeatHostNode::create())->show();
  place(SeatTitleAnimateNode::create())->playAnim(1);
  wait(3.0);
  // The streamed message is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(missingPictures(*controller_).empty()) << missingPictures(*controller_).front();
  EXPECT_TRUE(log.lines.empty()) << log.joined();
}

TEST_F(TableArtTest, EveryRoomLevelsChangeAnimationIsDrawn) {
  MissingArtLog log;
  for (int level = 1; level <= 6; ++level) {
    for (auto make : {&SeatRoomChangeAnimateNode::createDown, &SeatRoomChangeAnimateNode::createUp}) {
      auto node = make(level);
      ASSERT_TRUE(node) << level;
      place(node);
      // Walked before play, so this covers the node as built; what the animation swaps in is left
      // to the log.
      EXPECT_TRUE(missingPictures(*node).empty()) << level;
      node->play({});
    }
    // The down and up nodes of one level play together during this single wait.
    wait(2.0);
  }
  EXPECT_TRUE(log.lines.empty()) << log.joined();
}

// The word the room-change banner shows for a level is the name of that level's rooms in every
// hall whose tables move players between rooms (offline and online; the tutorial's rooms never
// change): a player moved down by a declined purchase is told the room he now sits in.
TEST_F(TableArtTest, TheRoomChangeBannersNameTheRoomsOfTheirLevel) {
  const excel::RoomCatalogue rooms = excel::RoomCatalogue::load(0);
  for (const char* recipe : {"anim_word_downroom.json", "anim_word_uproom.json"}) {
    SCOPED_TRACE(recipe);
    std::ifstream file(std::filesystem::path(MJ_SOURCE_DIR) / "res/art/table" / recipe);
    std::stringstream text;
    text << file.rdbuf();
    const auto art = Value::parseJson(text.str());
    ASSERT_TRUE(art && (*art)["lists"]["levels"].isList());
    // A reference into art, which therefore has to outlive the loop below.
    const Value& words = (*art)["lists"]["levels"];
    int checked = 0;
    for (const excel::RoomRow& room : rooms.all()) {
      if (room.modeType != kGameSingleMode && room.modeType != kGameOnlineMode) continue;
      ASSERT_GE(room.roomLevel, 1);
      ASSERT_LE(room.roomLevel, static_cast<std::int64_t>(words.size()));
      // Levels count from 1 and the list from 0, so level 1 is compared with words[0]; the two
      // range checks above keep the index valid.
      EXPECT_EQ(words[static_cast<std::size_t>(room.roomLevel - 1)].asString(), room.name)
          << "room " << room.roomId << " of level " << room.roomLevel;
      ++checked;
    }
    // Keeps the test from passing when the mode filter lets through few rooms or none.
    EXPECT_GT(checked, 20);
  }
}

TEST_F(TableArtTest, ABusyTableOfEveryOfflineHallIsDrawnWithoutPlaceholders) {
  gMgr().getRobotManager().setBean(20000);
  const std::int64_t self = RobotManager::kSelfRobotId;
  for (std::int64_t roomId : {10101, 10201, 10301, 10501, 10601}) {
    SCOPED_TRACE(roomId);
    // Made anew for each room, so a picture missing in several halls is reported under each of
    // them.
    MissingArtLog log;
    const auto r = catalogueRoom(roomId);
    // Declared before root, which is given its address, so that it is destroyed after the root
    // pointer.
    FakeGameManager manager;
    std::vector<std::int64_t> uids = r.playerCount == 2 ? std::vector<std::int64_t>{self, -1002}
                                                        : std::vector<std::int64_t>{self, -1001, -1002, -1003};
    manager.setGameRoomData(gameRoom(r, uids));
    // No tile more than four times on the table: seat i melds a pung of 1+i and a concealed kong
    // of 11+i; hands and discards take the remaining copies in turn.
    std::map<int, int> left;
    // Gives the ids 1-9, 11-19 and 21-29 four copies each, 108 tiles in all.
    for (int suit : {0, 10, 20})
      for (int n = 1; n <= 9; ++n) left[suit + n] = 4;
    // Walks the ids upwards from the lowest, taking one copy of each and wrapping round at the
    // end; used-up ids are erased on the way. With four seats the first hand is 1 to 8, and the
    // discards after it are 5-9, 15-19, 21 and 22. If the tiles ran out, the list would be shorter
    // than asked.
    auto take = [&left](int count) {
      std::string out;
      for (auto it = left.begin(); count > 0 && !left.empty();) {
        if (it == left.end()) it = left.begin();
        if (it->second == 0) {
          it = left.erase(it);
          continue;
        }
        --it->second;
        out += (out.empty() ? "" : ",") + std::to_string(it->first);
        --count;
        ++it;
      }
      return out;
    };
    std::vector<std::string> cards;
    // The melds of all seats are set aside before any hand is dealt. In a single loop the first
    // seat would take a 12, leaving three, and the second seat's kong would bring that count to
    // -1, which the test for 0 in take never erases.
    for (std::size_t i = 0; i < uids.size(); ++i) {
      const int pung = 1 + static_cast<int>(i), kong = 11 + static_cast<int>(i);
      left[pung] -= 3;
      left[kong] -= 4;
    }
    for (std::size_t i = 0; i < uids.size(); ++i) {
      const int pung = 1 + static_cast<int>(i), kong = 11 + static_cast<int>(i);
      // Two melds count as six tiles, so 7 in hand make 13; the first seat's 8 make 14, as after a
      // draw.
      const std::string hand = take(i == 0 ? 8 : 7);
      std::string outs;
      std::string outIds = take(12);
      for (std::size_t at = 0; at < outIds.size();) {
        const std::size_t comma = outIds.find(',', at);
        const std::string id = outIds.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        outs += std::string(outs.empty() ? "" : ",") + "{\"card\":" + id + ",\"status\":0}";
        // After the last id there is no comma, and moving to the end of the string stops the loop.
        at = comma == std::string::npos ? outIds.size() : comma + 1;
      }
      // The lack suit runs 1, 2, 3, 1 over four seats. Each meld lists its tile id once, whatever
      // its size.
      cards.push_back("\"handList\":[" + hand + "],\"lack\":" + std::to_string(1 + i % 3) + ",\"outList\":[" + outs +
                      "],\"pairList\":[{\"action\":7,\"cards\":[" + std::to_string(pung) +
                      "]},{\"action\":10,\"cards\":[" + std::to_string(kong) + "]}]");
    }
    manager.setSeatData(seat(r, uids, kSeatPlaying, cards));
    GameRootLayerParams params;
    params.root = RootLayerParams{controller_, Value::map()};
    params.gameManager = &manager;
    auto root = GameSingleRootLayer::create(params);
    controller_->setSceneRootLayer(root);
    settle();
    root->immediateReloadData(false);
    ASSERT_TRUE(root->getSeatLayer());
    auto layer = root->getSeatLayer();
    layer->getActionMenuNode()->show({MjAction::kPeng, MjAction::kGang, MjAction::kWin, MjAction::kPass});
    layer->showHostNode();
    wait(1.0);
    EXPECT_TRUE(missingPictures(*root).empty()) << missingPictures(*root).front();
    EXPECT_TRUE(log.lines.empty()) << log.joined();
    // The root is taken down before the manager it was given goes out of scope, and the next room
    // starts without this table.
    controller_->setSceneRootLayer(nullptr);
    root->removeFromParent();
    settle();
  }
}

}  // namespace
}  // namespace mj
