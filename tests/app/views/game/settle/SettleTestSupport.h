#pragma once
// The settlement views' tests: the table model's variant fixture (settled tables made by the
// model from seat tables, or played by script) on a headless engine with the settlement sheets,
// the kit's services recorded (sounds, sheets) and the settlement views' services answered by
// the test (the running table, the hall kind, the account, the ads, the switches, statistics).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/engineExt/DisplayFactories.h"
#include "app/models/bag/EquipRecords.h"
#include "app/models/seat/mjDaZhong/DaZhongSeatData.h"
#include "app/models/seat/mjErRen/ErRenSeatData.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatData.h"
#include "app/models/seat/mjXueZhanDaoDi/XueZhanDaoDiSeatData.h"
#include "app/models/seat/variants/VariantTestSupport.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/seat/settlenew/SettleViewServices.h"
#include "app/views/seat/TileViewServices.h"
#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "support/ScopedTempFolder.h"
#include "support/ScreenProbe.h"

namespace mj::settletest {

// An image cache that holds and downloads nothing.
struct NoImages : NetImageCache {
  std::optional<std::string> getImageFullPathWithUrl(const std::string&) override { return std::nullopt; }
  bool downloadImage(const std::string&) override { return false; }
};

// Records the bus messages of some names.
class BusLog : public MsgListener {
 public:
  explicit BusLog(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      regMsg(
          *this,
          [this, name](const MsgEvent& e) {
            events.push_back({std::string(name), e.msg});
          },
          name);
    }
  }
  std::vector<Value> of(std::string_view name) const {
    std::vector<Value> out;
    for (const auto& [n, msg] : events) {
      if (n == name) out.push_back(msg);
    }
    return out;
  }
  std::vector<std::pair<std::string, Value>> events;
};

class SettleViewFixture : public test::VariantFixture {
 protected:
  void SetUp() override {
    VariantFixture::SetUp();
    tempFolder_.emplace("mj-settle", mj::testing::caseTag());
    tempDir_ = tempFolder_->path();
    eng::FileUtils::instance().resetSearchPaths();
    eng::FileUtils::instance().setWritablePath(tempDir_.string());
    headless_ = &eng::Director::instance().startHeadless();
    screenProbe_.emplace(*headless_, tempDir_);
    scene_ = eng::Scene::create();
    eng::Director::instance().runWithScene(scene_);
    initFontRegistry();

    UiKitServices ui;
    ui.addPlist = [this](const std::string& plist) {
      sheets_.push_back(plist);
      eng::Director::instance().spriteFrameCache().addSpriteFramesWithFile(plist);
    };
    ui.playEffect = [this](const std::string& path) { sounds_.push_back(path); };
    ui.deviceSeconds = [] { return std::int64_t{1700000000}; };
    setUiKitServices(ui);
    addPlist("texture/public.plist");
    addPlist("texture/majiang.plist");
    setNetImageCache(std::make_shared<NoImages>());

    TileViewServices tiles;
    tiles.currentCardBackground = [] { return CardBackgroundData::create(Value::map({{"id", 0}})); };
    tiles.playSound = [](std::string_view) {};
    tiles.currentSeat = [this] { return seat_; };
    setTileViewServices(tiles);

    SettleViewServices s;
    s.seatData = [this] { return seat_; };
    s.isSingleHall = [this] { return single_; };
    s.accountUid = [this] { return accountUid_; };
    s.adAllowed = [this](std::int64_t position, const Value& value) {
      adChecks_.push_back({position, value.asInt()});
      auto it = adsAllowed_.find(position);
      return it != adsAllowed_.end() && it->second;
    };
    s.adInfo = [](std::int64_t position) { return Value::map({{"id", 900 + position}, {"positionId", position}}); };
    s.paramSwitch = [this](std::string_view key) {
      auto it = switches_.find(std::string(key));
      return it != switches_.end() && it->second;
    };
    s.autoPlayDebug = [this] { return autoPlay_; };
    s.reportVideoButtonShowed = [this](const Value& ad) {
      reports_.push_back("videoShowed:" + std::to_string(ad["id"].asInt()));
    };
    s.reportVideoButtonClicked = [this](const Value& ad, const Value& title) {
      reports_.push_back("videoClicked:" + std::to_string(ad["id"].asInt()) + ":" + title.str());
    };
    s.reportShareClicked = [this] { reports_.push_back("share"); };
    s.reportButtonClicked = [this](const Value& title) { reports_.push_back("button:" + title.str()); };
    s.reportPlayerClicked = [this](std::int64_t uid, std::int64_t delta) {
      reports_.push_back("player:" + std::to_string(uid) + ":" + std::to_string(delta));
    };
    setSettleViewServices(std::move(s));
  }

  void TearDown() override {
    resetSettleViewServices();
    setTileViewServices({});
    setNetImageCache(nullptr);
    setUiKitServices({});
    scene_.reset();
    eng::Director::instance().shutdown();
    eng::FileUtils::instance().resetSearchPaths();
    tempFolder_.reset();
    VariantFixture::TearDown();
  }

  // ---- settled tables made by the model

  // A four-player GuoBiao hand the second seat won by self-draw (24 fans, base 100): he gains
  // 7200, the three others pay 2400 each.
  SeatData::Ptr daZhongSelfDrawn(int mode = kGameSingleMode) {
    static const char* hands[4] = {
        R"("handList":[4,5,6,14,15,16,23,24,25,30,30,31,31])", R"("handList":[1,2,3,11,12,13,20,21,22,28,28,29,29])",
        R"("handList":[7,8,9,17,18,10,26,27,19,32,32,33,33])", R"("handList":[1,2,3,4,5,6,7,8,9,34,34,34,28])"};
    const std::int64_t first = mode == kGameOnlineMode ? 1000001 : -1000;
    std::vector<test::SeatSpec> seats;
    for (int i = 0; i < 4; ++i) {
      const std::int64_t uid = mode == kGameOnlineMode ? first + i : first - i;
      seats.push_back({uid, 0, hands[i], R"("gold":5000)"});
    }
    const std::string win = "{\"uid\":" + std::to_string(mode == kGameOnlineMode ? first + 1 : first - 1) +
                            ",\"action\":12,\"cards\":[5],\"number\":9,\"hu\":{\"uid\":" +
                            std::to_string(mode == kGameOnlineMode ? first + 1 : first - 1) +
                            ",\"action\":12,\"allPoint\":24,\"points\":[32]}}";
    return tableOf<DaZhongSeatData>(
        kGuoBiaoDaZhongGame, test::seatTable(roomJson(test::roomWithBase(mode, 2, 100)), first, seats, win, "", 33));
  }

  // A two-player GuoBiao hand the bottom seat won on a discard after doubling twice, with the
  // table's task (x2) done: 10 fans x 4 x 2 = 80 points at base 50.
  SeatData::Ptr erRenDoubled() {
    return tableOf<ErRenSeatData>(
        kGuoBiaoErRenGame,
        test::seatTable(
            roomJson(test::roomWithBase(kGameSingleMode, 1, 50)), -1000,
            {{-1000, 0, R"("handList":[1,2,3,4,5,6,7,8,9,28,28,29,29],"double":2,"doneTask":true)", R"("gold":10000)"},
             {-1001, 0, R"("handList":[1,2,3,4,5,6,7,8,9,30,30,31,31],"double":1)", R"("gold":10000)"}},
            R"({"uid":-1000,"action":11,"cards":[29],"fromUid":-1001,"number":9,"hu":{"uid":-1000,"fromUid":-1001,"action":11,"allPoint":10,"points":[72]}})",
            R"("task":{"id":6,"value":2,"double":2})"));
  }

  // A RaVarav hand (XueLiuChengHe or FengKuangXueZhan) to its empty wall: the right seat
  // declares a concealed kong, the wall runs out, the end checks find him a flower pig and the
  // top seat not ready, and his kong is refunded. Nobody won. `beforeKong` runs just before the
  // kong is declared.
  std::shared_ptr<RaVaravSeatData> raVaravEmptyWall(int gameType,
                                                    const std::function<void(RaVaravSeatData&)>& beforeKong = {}) {
    auto seat = std::dynamic_pointer_cast<RaVaravSeatData>(createSeatDataForGameType(
        gameType, test::seatTable(roomJson(test::room(kGameSingleMode, gameType)), -1000,
                                  {{-1000, 0, R"("lack":3,"handList":[1,1,1,2,3,4,5,6,7,8,8,12,12,17])"},
                                   {-1001, 0, R"("lack":3,"handList":[10,10,10,10,2,3,4,11,12,13,14,15,19])"},
                                   {-1002, 0, R"("lack":1,"handList":[16,16,17,20,22,24,26,21,23,25,18,18,13])"},
                                   {-1003, 0, R"("lack":2,"handList":[19,19,19,20,21,22,23,24,25,26,26,27,27])"}},
                                  R"({"action":1,"number":1})", "", 2024)));
    if (!seat) return nullptr;
    seat_ = seat;
    EXPECT_TRUE(play(*seat, -1000, MjAction::kDiscard, 17));
    EXPECT_TRUE(play(*seat, -1001, MjAction::kDraw, seat->getOneRemainCardId(std::nullopt)));
    if (beforeKong) beforeKong(*seat);
    EXPECT_TRUE(play(*seat, -1001, MjAction::kGang, std::nullopt, PairData::createAnGang(10)));
    EXPECT_TRUE(play(*seat, -1001, MjAction::kGangDraw, seat->getOneRemainCardId(std::nullopt)));
    EXPECT_TRUE(play(*seat, -1001, MjAction::kDiscard, seat->getPlayerCardsDataWithUid(-1001)->getDraw()));
    for (int turn = 0; turn < 200 && seat->getStatus() != kSeatEnd; ++turn) {
      auto drawer = seat->getEnableDrawUid();
      if (!drawer || !play(*seat, *drawer, MjAction::kDraw, seat->getOneRemainCardId(std::nullopt))) break;
      if (seat->getStatus() == kSeatEnd) break;
      auto drawn = seat->getPlayerCardsDataWithUid(*drawer)->getDrawCardData();
      if (!drawn || !play(*seat, *drawer, MjAction::kDiscard, drawn->getId())) break;
    }
    EXPECT_EQ(seat->getStatus(), kSeatEnd);
    return seat;
  }

  // A XueZhanDaoDi hand three players win: the right seat on the bottom's discard, the left seat
  // on the top's, then the bottom by self-draw; the top pays the last two.
  std::shared_ptr<XueZhanDaoDiSeatData> xueZhanThreeWinners() {
    auto seat = tableOf<XueZhanDaoDiSeatData>(
        kRaVaravXueZhanGame,
        test::seatTable(roomJson(test::room(kGameSingleMode, 6)), -1000,
                        {{-1000, 0, R"("lack":3,"handList":[1,2,3,4,5,6,7,8,9,11,11,13,13,10])"},
                         {-1001, 0, R"("lack":1,"handList":[19,19,19,21,22,23,24,25,26,27,27,10,10])"},
                         {-1002, 0, R"("lack":2,"handList":[1,2,3,4,5,6,7,8,9,20,21,22,23])"},
                         {-1003, 0, R"("lack":1,"handList":[14,14,14,15,16,17,25,25,26,26,18,18,18])"}},
                        R"({"action":1,"number":1})", "", 66));
    if (!seat) return nullptr;
    seat_ = seat;
    EXPECT_TRUE(play(*seat, -1000, MjAction::kDiscard, 10));
    EXPECT_TRUE(play(*seat, -1001, MjAction::kWin));
    EXPECT_TRUE(play(*seat, -1002, MjAction::kDraw, 25));
    EXPECT_TRUE(play(*seat, -1002, MjAction::kDiscard, 25));
    EXPECT_TRUE(play(*seat, -1003, MjAction::kWin));
    EXPECT_TRUE(play(*seat, -1000, MjAction::kDraw, 11));
    EXPECT_TRUE(play(*seat, -1000, MjAction::kWin));
    EXPECT_EQ(seat->getStatus(), kSeatEnd);
    return seat;
  }

  // A GuiYang table whose last action is `win` (none: a drawn hand); the tiles entries by seat.
  std::shared_ptr<GuiYangZhuoJiSeatData> guiYangTable(const std::vector<std::string>& cards, const std::string& win,
                                                      const std::string& extra = "") {
    std::vector<test::SeatSpec> seats;
    for (int i = 0; i < 4; ++i) seats.push_back({-1000 - i, 0, cards[static_cast<std::size_t>(i)], R"("gold":1000)"});
    auto seat = tableOf<GuiYangZhuoJiSeatData>(
        kGuiYangZhuoJiGame,
        test::seatTable(roomJson(test::roomWithBase(kGameSingleMode, 5, 10)), -1000, seats, win, extra));
    seat_ = seat;
    return seat;
  }

  // The record of a server-settled table once the server's figures `settles` (rows of
  // "on_seat_settle": uid, gold, deltaGold, buffList, equipAddGoldList, ...) have arrived.
  static SeatLocalSettleData::Ptr withServerFigures(const SeatData& seat, const std::string& settles) {
    auto record = seat.newLocalSettleData();
    auto server = SeatOnlineSettleData::create(test::json("{\"settles\":" + settles + "}"));
    EXPECT_TRUE(record && server);
    if (record && server) record->setOnlineSettleData(server.get());
    return record;
  }

  eng::HeadlessBackend& headless() { return *headless_; }
  eng::Scene& scene() { return *scene_; }
  void frames(int n) { headless_->advanceFrames(n, 1.0 / 60.0); }
  // The running scene seen, touched and run on as the driver does a client's.
  mj::testing::ScreenProbe& screenProbe() { return *screenProbe_; }
  static eng::Vec2 centreOf(const eng::Node& node) {
    const eng::Size s = node.getContentSize();
    return node.convertToWorldSpace({s.width / 2.0f, s.height / 2.0f});
  }

  std::optional<mj::testing::ScopedTempFolder> tempFolder_;
  std::filesystem::path tempDir_;  // the case's own folder, the engine's writable path
  eng::HeadlessBackend* headless_ = nullptr;
  std::optional<mj::testing::ScreenProbe> screenProbe_;
  std::shared_ptr<eng::Scene> scene_;
  std::vector<std::string> sheets_;
  std::vector<std::string> sounds_;
  SeatData::Ptr seat_;
  bool single_ = true;
  std::optional<std::int64_t> accountUid_;
  std::map<std::int64_t, bool> adsAllowed_;
  std::vector<std::pair<std::int64_t, std::int64_t>> adChecks_;
  std::map<std::string, bool> switches_;
  bool autoPlay_ = false;
  std::vector<std::string> reports_;
};

// ---- looking at what the views draw

// The frame a sprite shows ("missing:<name>" for the engine's placeholder, "" for none).
inline std::string frameOf(const eng::Node* node) {
  if (auto* nine = dynamic_cast<const eng::Scale9Sprite*>(node)) {
    if (nine->isPlaceholder()) return "missing:nine-slice";
    return nine->getSpriteFrame() ? nine->getSpriteFrame()->getName() : "";
  }
  auto* sprite = dynamic_cast<const eng::Sprite*>(node);
  if (!sprite) return "";
  if (sprite->isPlaceholder()) return "missing:" + sprite->getMissingName();
  const auto& frame = sprite->getSpriteFrame();
  return frame ? frame->getName() : "";
}

// Every node below `root` (root included), depth first.
inline void forEachNode(eng::Node& root, const std::function<void(eng::Node&)>& fn) {
  fn(root);
  for (const auto& child : root.getChildren()) forEachNode(*child, fn);
}

// The texts of the labels below `root`, in tree order (not those inside rich labels).
inline void collectLabels(eng::Node& node, std::vector<std::string>& texts) {
  if (dynamic_cast<UiRichLabel*>(&node)) return;
  if (auto* label = dynamic_cast<eng::Label*>(&node); label && !label->getString().empty())
    texts.push_back(label->getString());
  for (const auto& child : node.getChildren()) collectLabels(*child, texts);
}
inline std::vector<std::string> labelTexts(eng::Node& root) {
  std::vector<std::string> texts;
  collectLabels(root, texts);
  return texts;
}

// The markup of the rich labels below `root`.
inline std::vector<std::string> richTexts(eng::Node& root) {
  std::vector<std::string> texts;
  forEachNode(root, [&texts](eng::Node& n) {
    if (auto* label = dynamic_cast<UiRichLabel*>(&n)) texts.push_back(label->getString());
  });
  return texts;
}

// The frames of every sprite below `root` that draws the missing-picture placeholder.
inline std::vector<std::string> missingPictures(eng::Node& root) {
  std::vector<std::string> missing;
  forEachNode(root, [&missing](eng::Node& n) {
    const std::string f = frameOf(&n);
    if (f.rfind("missing:", 0) == 0) missing.push_back(f);
  });
  return missing;
}

inline bool near(eng::Color4B c, int r, int g, int b, int tolerance = 14) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

}  // namespace mj::settletest
