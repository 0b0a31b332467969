/*
 * Points the global hooks that views and models read (stores, login, gold, room rows, atlas
 * loading) at members of the fixture in SetUp, and detaches them in TearDown. A test therefore
 * changes what a view sees by setting a member such as gold_. Rows made by room or catalogueRoom
 * collect in rooms_, where the seat model's lookup searches, so a room has to be made before a
 * seat table uses it. gameRoom and seat then turn a row and a list of uids into model data by way
 * of JSON text. The fakes answer from public fields and log calls for comparison.
 */
#pragma once
// Fixture of the in-table UI tests: a headless engine with a running screen (its controller's
// alert, loading and toast layers), temporary stores, the table's sprite sheets loaded, a table
// root that records what the UI layer asks of it, a game manager whose answers the test sets,
// and helpers to build room records and seat tables.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/UserData.h"
#include "app/models/game/GameManagerBase.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/game/GameRoomData.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatServices.h"
#include "app/scenes/SceneTestSupport.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/UtilsTestSupport.h"
#include "app/views/game/heads/GameHeadNode.h"
#include "app/views/game/ui/GameUiReports.h"
#include "app/views/game/ui/GameUiRoot.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace mj::tableuitest {

// SetUp stores this uid and returns it as the logged-in one, so the player who has it in a room or
// seat table is the user.
inline constexpr std::int64_t kOwnUid = 1000007;

// Bad text is recorded as a failure together with the text, and an empty Value is returned. An
// ASSERT is not possible here, because it needs a function that returns void.
inline Value json(const std::string& text) {
  auto v = Value::parseJson(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v.value_or(Value());
}

// The frame a sprite shows, or the image file's name for a whole-file sprite ("missing:<name>"
// for the placeholder, "" for none).
inline std::string frameOf(const eng::Sprite* sprite) {
  if (!sprite) return "";
  if (sprite->isPlaceholder()) return "missing:" + sprite->getMissingName();
  // A frame without a name does not count as a sheet frame and falls through to the texture's file
  // name.
  if (const auto& frame = sprite->getSpriteFrame(); frame && !frame->getName().empty()) return frame->getName();
  const auto texture = sprite->getTexture();
  if (!texture) return "";
  const std::string& key = texture->getKey();
  // Keeps what follows the last slash: "a/b.png" gives "b.png". Without a slash, npos + 1 wraps to
  // 0 and the whole key is returned.
  return key.substr(key.find_last_of('/') + 1);
}
// A null pointer, or a node that is not a sprite, casts to null and gives "", the same answer as
// for no picture.
inline std::string frameOf(const std::shared_ptr<eng::Node>& node) {
  return frameOf(dynamic_cast<const eng::Sprite*>(node.get()));
}

// A game manager whose mode, waiting state and request answers the test sets.
class FakeGameManager : public GameManagerBase {
 public:
  std::optional<int> getModeType() const override { return mode; }
  bool getIsWaitReady() override { return waitReady; }
  // The attempt is counted even when startWorks makes it fail, so tests can tell a refused request
  // from one that was never made. changeGame works the same way.
  bool startGame() override {
    ++starts;
    return startWorks;
  }
  bool changeGame() override {
    ++changes;
    return changeWorks;
  }
  // The base class's exit runs only if the room is not kept, but the seat data is dropped in both
  // cases.
  void didExitScene(bool keepRoom) override {
    exits.push_back(keepRoom);
    if (!keepRoom) GameManagerBase::didExitScene(keepRoom);
    setSeatData(nullptr);
  }

  // Starts in the single-player mode, so an online test has to set the mode itself.
  std::optional<int> mode = kGameSingleMode;
  bool waitReady = false;
  bool startWorks = true;
  bool changeWorks = true;
  int starts = 0;
  int changes = 0;
  std::vector<bool> exits;
};

// The table root: records every question and report of the UI layer.
class FakeRoot : public LayerBase,
                 public GameUiRoot,
                 public MoreMenuDidClickedExit,
                 public MoreMenuDidClickedQuestion,
                 public MoreMenuDidClickedHost,
                 public MoreMenuDidClickedSetting,
                 public HeadNodeDidClicked,
                 public BiaoqingOnClicked,
                 public JiesuanOnClicked,
                 public RecommendDiscardOnClicked {
 public:
  const char* getDescription() const override { return "FakeRoot"; }
  // Logs the room's id, or 0 for a null room, and returns what the test chose. The default false
  // plays a root that shows nothing.
  bool showForceUpRoom(const std::shared_ptr<const RoomData>& room) override {
    calls.push_back("showForceUpRoom:" + std::to_string(room ? room->roomId : 0));
    return forceUpShows;
  }
  bool showDownRoomCharge(const std::shared_ptr<const RoomData>& room) override {
    calls.push_back("showDownRoomCharge:" + std::to_string(room ? room->roomId : 0));
    return downChargeShows;
  }
  bool showBrokeCharge(const std::shared_ptr<const RoomData>& lowest) override {
    calls.push_back("showBrokeCharge:" + std::to_string(lowest ? lowest->roomId : 0));
    return true;
  }
  void downRoom(const std::shared_ptr<const RoomData>& room) override {
    calls.push_back("downRoom:" + std::to_string(room ? room->roomId : 0));
  }
  void upRoom(const std::shared_ptr<const RoomData>& room, bool autoBegin) override {
    calls.push_back("upRoom:" + std::to_string(room ? room->roomId : 0) + (autoBegin ? ":auto" : ""));
  }
  void immediateReloadData(bool needDeal) override { calls.push_back(needDeal ? "reload:deal" : "reload"); }
  // Kept as an optional, so that a root that was never told differs from one that was told to hide
  // the label.
  void setFeeLabelVisible(bool visible) override { feeVisible = visible; }
  // The flags become suffixes in a fixed order: two waits with points and toggle set, but not
  // hideMark, log "showTingGroup:2:points:toggle".
  void showTingGroup(const std::vector<SeatWaitWinData>& waits, bool showPoints, bool toggle, bool hideMark) override {
    calls.push_back("showTingGroup:" + std::to_string(waits.size()) + (showPoints ? ":points" : ":nopoints") +
                    (toggle ? ":toggle" : "") + (hideMark ? ":nomark" : ""));
  }
  void moreMenuDidClickedExit(GameMoreMenu&) override { calls.push_back("exit"); }
  void moreMenuDidClickedQuestion(GameMoreMenu&) override { calls.push_back("question"); }
  void moreMenuDidClickedHost(GameMoreMenu&) override { calls.push_back("host"); }
  void moreMenuDidClickedSetting(GameMoreMenu&) override { calls.push_back("setting"); }
  void headNodeDidClicked(GameHeadNode& head) override {
    calls.push_back("head:" + std::to_string(head.getData() ? head.getData()->getUid() : 0));
  }
  void biaoqingOnClicked(GameUiLayerBase&) override { calls.push_back("biaoqing"); }
  void jiesuanOnClicked(GameUiLayerBase&) override { calls.push_back("jiesuan"); }
  // The selected state is read at the moment of the call, so the entry shows what the button
  // looked like to the receiver.
  void recommendDiscardOnClicked(GameTableMenu&, RZButton& button) override {
    calls.push_back(std::string("recommend:") + (button.getSelected() ? "on" : "off"));
  }

  // Compares whole entries, so "upRoom:10202" does not find "upRoom:10202:auto".
  bool has(const std::string& call) const {
    for (const auto& c : calls) {
      if (c == call) return true;
    }
    return false;
  }

  std::vector<std::string> calls;
  std::optional<bool> feeVisible;
  bool forceUpShows = false;
  bool downChargeShows = false;
};

class TableUiTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    env_ = std::make_unique<testing::StoreEnvironment>();
    store_ = std::make_shared<UserDefaultManager>();
    store_->init();
    today_ = std::make_shared<TodayManager>();
    today_->init();
    // Binding comes before the first setValue, which writes to the bound stores.
    bindStores(store_, today_);
    setValue(kUid, Value(kOwnUid));
    aiModeSwitches() = AiModeSwitches{};
    UserData::Services u;
    u.loggedInUid = [] { return kOwnUid; };
    UserData::setServices(std::move(u));
    GameModeLinks links;
    // Captures the fixture and reads gold_ at each call, so a test may change the gold after
    // SetUp.
    links.userGold = [this] { return gold_; };
    setGameModeLinks(std::move(links));
    SeatServices s;
    // Both hall and id must match. Rows are searched in the order they were added, so of two equal
    // keys the earlier one wins, and an unknown room gives nullopt.
    s.roomWithHallAndRoom = [this](std::int64_t hall, std::int64_t roomId) -> std::optional<excel::RoomRow> {
      for (const auto& r : rooms_) {
        if (r.hallId == hall && r.roomId == roomId) return r;
      }
      return std::nullopt;
    };
    setSeatServices(std::move(s));
    // The screen's controller really loads the sheets its views ask for.
    SceneServices services = fakes();
    services.fullPath = [](const std::string& p) { return p; };
    services.loadAtlas = [this](const std::string& plist) {
      // Noted before loading, so plists_ lists what the screen asked for. The sheets loaded
      // directly below do not appear in it.
      plists_.push_back(plist);
      addPVRSpriteFrames(plist);
    };
    setSceneServices(services);
    for (const char* sheet :
         {"texture/table_public.plist", "texture/tableui_public.plist", "texture/font_num_jiesuan_yellow.plist",
          "texture/font_num_table_word.plist", "anims/anim_guide_click.plist"}) {
      addPVRSpriteFrames(sheet);
    }
    // The screen is entered last, because it may use the services and sheets set up above as soon
    // as it is built.
    controller_ = enter("ProbeScene");
    // A fatal failure in SetUp makes gtest skip the test body, so tests can use controller_
    // without checking it.
    ASSERT_TRUE(controller_);
  }

  // The order is the reverse of use: first the screen, whose nodes may still reach the hooks, then
  // the hooks that capture this fixture, then the managers, and last the stores and their
  // environment.
  void TearDown() override {
    controller_.reset();
    current_.reset();
    resetSeatServices();
    resetGameModeLinks();
    UserData::setServices({});
    aiModeSwitches() = AiModeSwitches{};
    for (std::string_view path : {ManagerPath::kRobotManager, ManagerPath::kRoomManager, ManagerPath::kReliefManager,
                                  ManagerPath::kGameToastManager, ManagerPath::kAdvertisementManager}) {
      gMgr().clearManager(path);
    }
    bindStores(nullptr, nullptr);
    env_.reset();
    SceneTest::TearDown();
  }

  // A room row (hall = mode * 100 + game type) known to the table model.
  excel::RoomRow room(int mode, int gameType, std::int64_t min = 0, std::int64_t max = -1, int level = 1) {
    // Ids are built from the arguments: mode 1, game type 2 and level 2 give hall 102 and room
    // 10202. Each call also adds the row to rooms_.
    excel::RoomRow r;
    r.hallId = mode * 100 + gameType;
    r.roomId = r.hallId * 100 + level;
    r.roomLevel = level;
    r.modeType = mode;
    r.gameType = gameType;
    r.isSingle = mode != kGameOnlineMode;
    // Game type 1 seats two players and the other types four. gameRoom takes its directions from
    // this count.
    r.playerCount = gameType == 1 ? 2 : 4;
    r.base = 10;
    r.min = min;
    r.max = max;
    rooms_.push_back(r);
    return r;
  }

  // A room of the shipped catalogue, also known to the table model.
  excel::RoomRow catalogueRoom(std::int64_t roomId) {
    auto found = gMgr().getRoomManager().getRoomWithRoomId(roomId);
    EXPECT_TRUE(found) << roomId;
    // Returns an empty row after recording the failure, so the optional is not dereferenced while
    // empty.
    if (!found) return {};
    rooms_.push_back(*found);
    return *found;
  }

  // The game room of `r` with one player per uid, in direction order from the bottom.
  std::shared_ptr<GameRoomData> gameRoom(const excel::RoomRow& r, const std::vector<std::int64_t>& uids,
                                         const std::string& extra = {}) {
    std::vector<Value> players;
    // Two players sit opposite each other, at directions 0 and 2. Four players take 0 to 3.
    const int step = r.playerCount == 2 ? 2 : 1;
    for (std::size_t i = 0; i < uids.size(); ++i) {
      // Nickname and gold differ from player to player and sex alternates, so a view that shows
      // the wrong player's data can be noticed. The extra fragment is put into every record and
      // must come without a leading comma.
      players.push_back(json("{\"uid\":" + std::to_string(uids[i]) + ",\"nickname\":\"p" + std::to_string(i) +
                             "\",\"gold\":" + std::to_string(12000 + i) + ",\"sex\":" + std::to_string(i % 2) +
                             ",\"direction\":" + std::to_string(static_cast<int>(i) * step) +
                             (extra.empty() ? "" : "," + extra) + "}"));
    }
    return std::make_shared<GameRoomData>(std::make_shared<RoomData>(r), std::move(players));
  }

  // A seat table of `r`; `status` and the per-player entries as JSON fragments.
  SeatData::Ptr seat(const excel::RoomRow& r, const std::vector<std::int64_t>& uids, int status,
                     const std::vector<std::string>& cards = {}, const std::string& extra = {}) {
    auto made = SeatData::create(seatTable(r, uids, status, cards, extra));
    EXPECT_TRUE(made) << seatTable(r, uids, status, cards, extra).toJson();
    return made;
  }

  // The server's form of that seat table, for a test that makes the variant's own table from it.
  Value seatTable(const excel::RoomRow& r, const std::vector<std::int64_t>& uids, int status,
                  const std::vector<std::string>& cards = {}, const std::string& extra = {}) {
    std::string players, entries;
    for (std::size_t i = 0; i < uids.size(); ++i) {
      const std::string uid = std::to_string(uids[i]);
      if (i) {
        players += ",";
        entries += ",";
      }
      players += "{\"uid\":" + uid + ",\"nickname\":\"p" + std::to_string(i) + "\",\"gold\":5000,\"online\":true}";
      // cards may be shorter than uids. A missing or empty fragment leaves an entry that holds
      // just the uid.
      entries += "{\"uid\":" + uid + (i < cards.size() && !cards[i].empty() ? "," + cards[i] : "") + "}";
    }
    // The first uid also serves as bid, so the list must not be empty. Here extra goes to the top
    // level of the table, not into the players as in gameRoom.
    const std::string text = "{\"bid\":" + std::to_string(uids.front()) + ",\"status\":" + std::to_string(status) +
                             ",\"gameId\":7,\"players\":[" + players + "],\"playerCards\":[" + entries +
                             "],\"room\":{\"hall\":" + std::to_string(r.hallId) +
                             ",\"room\":" + std::to_string(r.roomId) + "}" + (extra.empty() ? "" : "," + extra) + "}";
    return json(text);
  }

  // An online switch, through the debug overrides of the player store.
  void setOnlineSwitch(std::string_view key, bool on) {
    setValue(kDebugOlineParamOpen, Value(true));
    // The stored map is read, extended and written back, so switches set earlier stay in force. If
    // no map is stored yet, a new one is started.
    Value overrides = getValue(kDebugOlineParamConfig);
    if (!overrides.isMap()) overrides = Value::map();
    // The override is stored as the text "true" or "false", not as a boolean.
    overrides.set(key, Value(on ? "true" : "false"));
    setValue(kDebugOlineParamConfig, overrides);
  }

  std::unique_ptr<testing::StoreEnvironment> env_;
  std::shared_ptr<UserDefaultManager> store_;
  std::shared_ptr<TodayManager> today_;
  std::vector<excel::RoomRow> rooms_;
  std::int64_t gold_ = 0;
  std::vector<std::string> plists_;
  std::shared_ptr<ControllerBase> controller_;
};

}  // namespace mj::tableuitest
