// The settlement screen: cards flying home one after another and counting their gold, the
// button bar rising after the fly-in, the buttons' answers and their defaults, the video
// button and its ad events, the ads after an online hand, a card's detail opening and closing,
// holding to see the table, and the bonus popup beside a card.

#include <gtest/gtest.h>

#include "SettleTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatLocalSettleData.h"
#include "app/utils/Log.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/views/game/seat/SeatHostNode.h"
#include "app/views/game/seat/settlenew/ModeSettleCells.h"
#include "app/views/game/seat/settlenew/SettleViews.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/LayerColor.h"

namespace mj::settle_layer_test {
namespace {

struct SeatLayerProbe : ViewTarget,
                        SettleLayerDidClickedShare,
                        SettleLayerDidClickedVideo,
                        SettleLayerDidClickedContinue,
                        SettleLayerDidClickedReturn {
  void settleLayerDidClickedShare(AlertLayerBase&) override { calls.push_back("share"); }
  void settleLayerDidClickedVideo(AlertLayerBase&) override { calls.push_back("video"); }
  void settleLayerDidClickedContinue(AlertLayerBase&, bool autoStart) override {
    calls.push_back(autoStart ? "continue:auto" : "continue");
  }
  void settleLayerDidClickedReturn(AlertLayerBase&) override { calls.push_back("return"); }
  std::vector<std::string> calls;
};

// The table's controller: the level-up check and the ads after a hand.
class TableController : public ControllerBase, public GameCheckLevelUp, public GameShowAdvertisement {
 public:
  using ControllerBase::ControllerBase;
  void checkLevelUp() override { calls.push_back("levelUp"); }
  void showAdvertisement(std::int64_t position) override { calls.push_back("ad:" + std::to_string(position)); }
  std::vector<std::string> calls;
};

class SettleLayerTest : public settletest::SettleViewFixture {
 protected:
  std::shared_ptr<SettleLayer> open(const SeatData::Ptr& seat, std::string cellName = kSingleSettleCellView,
                                    bool withTarget = true, SeatLocalSettleData::Ptr record = nullptr) {
    seat_ = seat;
    SettleLayerArgs args;
    args.seatSettleData = record ? record : seat->getLocalSettleData();
    args.settleCellName = std::move(cellName);
    auto layer = newSettleLayerView(settleLayerPathForGameType(seat->getGameType()), args);
    if (withTarget) layer->setTarget(probe_);
    scene().addChild(layer, 100);
    frames(1);
    return layer;
  }
  // The line the screen logs when it opens, as JSON.
  std::optional<Value> openLogged(const SeatData::Ptr& seat, SeatLocalSettleData::Ptr record = nullptr) {
    std::vector<std::string> lines;
    log::setLineTap([&lines](std::string_view line) { lines.emplace_back(line); });
    open(seat, kSingleSettleCellView, true, std::move(record));
    log::setLineTap(nullptr);
    std::optional<Value> logged;
    for (const auto& line : lines) {
      const auto at = line.find(kSettlementLogPrefix);
      if (at != std::string::npos)
        logged = Value::parseJson(line.substr(at + std::string(kSettlementLogPrefix).size()));
    }
    return logged;
  }
  // The screen after the bar has settled.
  std::shared_ptr<SettleLayer> openAndSettle(const SeatData::Ptr& seat, std::string cellName = kSingleSettleCellView) {
    auto layer = open(seat, std::move(cellName));
    screenProbe().wait(2.3);
    return layer;
  }
  // The online hand of daZhongSelfDrawn with the server's figures.
  std::shared_ptr<SettleLayer> openOnline(const std::string& settles = kOnlineSettles) {
    auto seat = daZhongSelfDrawn(kGameOnlineMode);
    return open(seat, kOnlineSettleCellView, true, withServerFigures(*seat, settles));
  }
  static constexpr const char* kOnlineSettles =
      R"([{"uid":1000001,"gold":2600,"deltaGold":-2400},{"uid":1000002,"gold":12200,"deltaGold":7200},)"
      R"({"uid":1000003,"gold":2600,"deltaGold":-2400},{"uid":1000004,"gold":2600,"deltaGold":-2400}])";
  std::shared_ptr<SeatLayerProbe> probe_ = std::make_shared<SeatLayerProbe>();
};

TEST_F(SettleLayerTest, CardsFlyHomeOneAfterAnotherAndCountTheirGold) {
  auto layer = open(daZhongSelfDrawn());
  const auto& groups = layer->getCellGroups();
  ASSERT_EQ(groups.size(), 4u);
  const float w = groups[0]->getContentSize().width;
  ASSERT_GT(w, 200.0f);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(groups[i]->getTag(), static_cast<int>(i) + 1);
    EXPECT_EQ(groups[i]->getName(), "cell_" + std::to_string(i + 1));
    // Right-centre homes: each card's middle where the full-size row from 26 points in, no gap,
    // puts it, drawn smaller with its top edge kept (565, 30 above the middle plus half its
    // height), its bottom above the bar's buttons; the start one screen width to the right.
    const float s = layer->getCardScale();
    const float h = groups[i]->getContentSize().height;
    EXPECT_LT(s, 1.0f);
    EXPECT_FLOAT_EQ(groups[i]->getScale(), s);
    EXPECT_FLOAT_EQ(layer->getCellHome(i).x, 26.0f + w * (static_cast<float>(i) + 0.5f) + s * w / 2.0f);
    EXPECT_FLOAT_EQ(layer->getCellHome(i).y + s * h / 2.0f, 350.0f + h / 2.0f);
    ASSERT_TRUE(layer->getContinueButton());
    EXPECT_GE(layer->getCellHome(i).y - s * h / 2.0f,
              156.0f + layer->getContinueButton()->getContentSize().height / 2.0f);
    if (i > 0) { EXPECT_FLOAT_EQ(groups[i]->getPositionX(), layer->getCellHome(i).x + 1138.0f); }
  }
  // Card i is home 0.25 (i - 1) + 0.3 s after the start.
  screenProbe().wait(0.32);
  EXPECT_FLOAT_EQ(groups[0]->getPositionX(), layer->getCellHome(0).x);
  EXPECT_GT(groups[1]->getPositionX(), layer->getCellHome(1).x + 1.0f);
  screenProbe().wait(0.8);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(groups[i]->getPositionX(), layer->getCellHome(i).x);
  EXPECT_EQ(std::count(sounds_.begin(), sounds_.end(), "sound/search_photo.mp3"), 4);
  // Counting starts at 0.6 + 0.25 (i - 1) + 0.2 (n - i): 1.2 s for the first card, 1.35 s for the last.
  auto cell = [&](std::size_t i) { return std::dynamic_pointer_cast<SingleSettleCell>(groups[i]->getSettleCell()); };
  ASSERT_TRUE(cell(0) && cell(3));
  screenProbe().wait(0.05);  // 1.17 s
  EXPECT_EQ(cell(0)->getDeltaGoldLabel()->getString(), "");
  screenProbe().wait(0.08);  // 1.25 s
  EXPECT_NE(cell(0)->getDeltaGoldLabel()->getString(), "");
  EXPECT_EQ(cell(3)->getDeltaGoldLabel()->getString(), "");
  screenProbe().wait(1.0);
  // The counts end at what the model settled: the winner +7200 in yellow, the others -2400 in blue.
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& row = groups[i]->getData();
    const char* digits = row->getDeltaGold() < 0 ? kBlueDigits : kYellowDigits;
    EXPECT_EQ(cell(i)->getDeltaGoldLabel()->getString(), "<img src='icon_item_middle_b_901.png' scale='0.92'/>" +
                                                             settleWithNumer(row->getDeltaGold(), digits, true, 1.0))
        << i;
  }
  EXPECT_EQ(groups[1]->getData()->getDeltaGold(), 7200);
  EXPECT_EQ(groups[0]->getData()->getDeltaGold(), -2400);
}

TEST_F(SettleLayerTest, OpeningLogsWhatTheHandSettledOnOneLine) {
  auto logged = openLogged(daZhongSelfDrawn());
  ASSERT_TRUE(logged);
  EXPECT_EQ((*logged)["screen"].str(), "DaZhongSettleLayer");
  const auto& rows = seat_->getLocalSettleData()->getSettlePlayerDataArr();
  ASSERT_EQ((*logged)["rows"].size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Value& r = (*logged)["rows"].items()[i];
    EXPECT_EQ(r["uid"].asInt(), rows[i]->getUid());
    EXPECT_EQ(r["deltaGold"].asInt(), rows[i]->getDeltaGold());
    EXPECT_EQ(r["points"].size(), rows[i]->getPoints().size());
  }
  EXPECT_EQ((*logged)["rows"].items()[1]["points"].items()[0].asInt(), 32) << "the winner's pattern";
}

TEST_F(SettleLayerTest, TheLoggedPatternsOfRaVaravAndGuiYangRowsAreNamedAsTheirDetailsListThem) {
  // XueZhanDaoDi: each winner's patterns by their names in the RaVarav table, each one written
  // into the name of a win he was paid for; the top seat only paid and has none.
  auto xueZhan = xueZhanThreeWinners();
  ASSERT_TRUE(xueZhan);
  auto logged = openLogged(xueZhan);
  ASSERT_TRUE(logged);
  const auto& rows = xueZhan->getLocalSettleData()->getSettlePlayerDataArr();
  ASSERT_EQ((*logged)["rows"].size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const Value& patterns = (*logged)["rows"].items()[i]["patterns"];
    const auto* row = dynamic_cast<const RaVaravSeatLocalSettlePlayerData*>(rows[i].get());
    ASSERT_TRUE(row);
    EXPECT_EQ(patterns.size(), row->getPoints().size()) << "one name per point id";
    EXPECT_EQ(patterns.empty(), row->getWinCardDataArr().empty()) << "only winners have patterns";
    for (const Value& pattern : patterns.items()) {
      const std::string name = pattern["name"].str();
      EXPECT_FALSE(name.empty());
      EXPECT_GT(pattern["point"].asInt(), 0) << name;
      bool written = false;
      for (const auto& part : row->getRealTimeSettlePlayerDataArr()) {
        written = written || (part->getStatus() == kWinStatus && part->getPointName().find(name) != std::string::npos);
      }
      EXPECT_TRUE(written) << name;
    }
  }
  EXPECT_TRUE((*logged)["rows"].items()[2]["patterns"].empty());

  // GuiYang: the lines a player receives, by name with their fans; the feeder of the kong only
  // pays (被点豆) and has none.
  auto guiYang =
      guiYangTable({R"("isJiaoZui":true,"handList":[10,10],"gangPairArr":[{"action":8,"cards":[7],"fromUid":-1002}])",
                    R"("isJiaoZui":true)", R"("isJiaoZui":true)", R"("isJiaoZui":true)"},
                   "");
  logged = openLogged(guiYang, guiYang->newLocalSettleData());
  ASSERT_TRUE(logged);
  EXPECT_EQ((*logged)["rows"].items()[0]["patterns"],
            Value::list({Value::map({{"name", "幺鸡"}, {"point", 6}}), Value::map({{"name", "点豆"}, {"point", 3}})}));
  EXPECT_TRUE((*logged)["rows"].items()[2]["patterns"].empty());
}

TEST_F(SettleLayerTest, TwoCardsStandWithAGapOf150From220PointsIn) {
  auto layer = open(erRenDoubled());
  ASSERT_EQ(layer->getCellGroups().size(), 2u);
  const float w = layer->getCellGroups()[0]->getContentSize().width;
  const float s = layer->getCardScale();
  // The full-size cards' middles (220 points in, 150 apart), each drawn smaller about its middle.
  const float middle0 = layer->getCellHome(0).x - s * w / 2.0f;
  const float middle1 = layer->getCellHome(1).x - s * w / 2.0f;
  EXPECT_FLOAT_EQ(middle0 - w / 2.0f, 220.0f);
  EXPECT_FLOAT_EQ(middle1 - middle0, w + 150.0f);
}

TEST_F(SettleLayerTest, TheBarRisesAfterTheFlyInAndItsButtonsAnswerTheSeatLayer) {
  auto layer = open(daZhongSelfDrawn());
  ASSERT_TRUE(layer->getContinueButton());
  EXPECT_FLOAT_EQ(layer->getBottomNode()->getPositionY(), -100.0f);
  EXPECT_FALSE(layer->getReturnBtn()->isVisible());
  // Neither video nor sharing: "继续游戏" stands in the middle.
  EXPECT_FALSE(layer->getShareButton());
  EXPECT_FALSE(layer->getVideoAdBtn());
  EXPECT_FLOAT_EQ(layer->getContinueButton()->getPositionX(), 569.0f);
  screenProbe().wait(1.0);
  // During the fly-in cards and the return arrow do nothing.
  layer->settleCellOnClicked(*layer->getCellGroups()[0], *layer->getCellGroups()[0]);
  layer->returnOnClicked();
  EXPECT_FALSE(layer->getCellGroups()[0]->getDetailNode());
  EXPECT_TRUE(probe_->calls.empty());
  screenProbe().wait(1.12);  // 2.12 s
  // Above the own hand laid open along the bottom (106 high): 50 plus the hand.
  EXPECT_FLOAT_EQ(layer->getBottomNode()->getPositionY(), 156.0f);
  EXPECT_TRUE(layer->getReturnBtn()->isVisible());
  EXPECT_FALSE(layer->getFingerNode()->isVisible());
  EXPECT_TRUE(layer->getBottomMoving());
  screenProbe().wait(0.1);  // 2.22 s
  EXPECT_TRUE(layer->getFingerNode()->isVisible());
  EXPECT_FALSE(layer->getBottomMoving());

  screenProbe().tap(*layer->getContinueButton());
  screenProbe().tap(*layer->getReturnBtn());
  layer->close();
  EXPECT_EQ(probe_->calls, (std::vector<std::string>{"continue:auto", "return", "return"}));
  // The stack's close reports no button.
  EXPECT_EQ(reports_, (std::vector<std::string>{"button:继续游戏", "button:返回"}));
}

// At an online table a hand played by the trustee ends with "取消托管" gone from the middle of the
// bottom edge; "继续游戏", alone on the bar, keeps its right slot there, apart from the place that
// button stood, so a tap meant for it does not skip the settlement.
TEST_F(SettleLayerTest, OnlineTheLoneContinueButtonStandsApartFromTheTrusteeButton) {
  single_ = false;
  accountUid_ = 1000001;  // an online loser: no video, and sharing is off
  auto layer = openOnline();
  screenProbe().wait(2.3);
  ASSERT_FALSE(layer->getVideoAdBtn());
  ASSERT_FALSE(layer->getShareButton());
  ASSERT_TRUE(layer->getContinueButton());
  EXPECT_FLOAT_EQ(layer->getContinueButton()->getPositionX(), 569.0f + 206.0f);
  auto host = SeatHostNode::create();
  scene().addChild(host, 1);
  host->show();
  screenProbe().wait(0.1);
  const auto cancel = eng::findNodeByName(*host, "hostCancel");
  ASSERT_TRUE(cancel);
  const eng::Rect was = cancel->getNodeToWorldTransform().applyToRect({{0, 0}, cancel->getContentSize()});
  const auto& next = *layer->getContinueButton();
  const eng::Rect is = next.getNodeToWorldTransform().applyToRect({{0, 0}, next.getContentSize()});
  EXPECT_FALSE(was.intersectsRect(is)) << "继续游戏 (" << is.getMinX() << ", " << is.getMinY() << ") over 取消托管 ("
                                       << was.getMinX() << ", " << was.getMinY() << ")";
  // Offline there is no trustee: alone, it stands in the middle (the case above).
}

TEST_F(SettleLayerTest, WithSharingOnTheLeftSlotSharesAndWithoutAnAnswerTheScreenHidesItself) {
  switches_[std::string(kConfigShareOpenWX)] = true;
  auto layer = openAndSettle(daZhongSelfDrawn());
  ASSERT_TRUE(layer->getShareButton());
  EXPECT_FLOAT_EQ(layer->getShareButton()->getPositionX(), 569.0f - 206.0f);
  EXPECT_FLOAT_EQ(layer->getContinueButton()->getPositionX(), 569.0f + 206.0f);
  screenProbe().tap(*layer->getShareButton());
  EXPECT_EQ(probe_->calls, std::vector<std::string>{"share"});
  EXPECT_EQ(reports_, std::vector<std::string>{"share"});
  EXPECT_FALSE(layer->getHiding()) << "sharing leaves the screen up";

  for (const char* button : {"share", "continue", "return"}) {
    auto alone = open(daZhongSelfDrawn(), kSingleSettleCellView, false);
    screenProbe().wait(2.3);
    if (std::string(button) == "share") alone->shareOnClicked();
    if (std::string(button) == "continue") alone->continueOnClicked();
    if (std::string(button) == "return") alone->returnOnClicked();
    EXPECT_TRUE(alone->getHiding()) << button;
    screenProbe().wait(0.2);
    EXPECT_EQ(alone->getParent(), nullptr) << button;
  }
}

TEST_F(SettleLayerTest, AQualifyingOnlineWinOffersTheVideoWhichTheAdEventsEnableAndSpend) {
  single_ = false;
  accountUid_ = 1000002;  // the online winner
  adsAllowed_[SettleAdPosition::kWinVideo] = true;
  auto controller = ControllerBase::create<TableController>();
  auto layer = openOnline();
  EXPECT_EQ(layer->getSelfDeltaGold(), std::optional<std::int64_t>(7200));
  ASSERT_TRUE(layer->getVideoAdBtn());
  EXPECT_FLOAT_EQ(layer->getVideoAdBtn()->getPositionX(), 569.0f - 206.0f);
  EXPECT_FALSE(layer->getShareButton());
  EXPECT_EQ(reports_, std::vector<std::string>{"videoShowed:918"});
  screenProbe().wait(2.3);
  // Online, after the fly-in: the level-up check, then the ad of a hand not lost (position 8).
  EXPECT_EQ(controller->calls, std::vector<std::string>{"levelUp"}) << "position 8 is not allowed";
  EXPECT_NE(std::find(adChecks_.begin(), adChecks_.end(), std::pair<std::int64_t, std::int64_t>{8, 7200}),
            adChecks_.end());

  screenProbe().tap(*layer->getVideoAdBtn());
  EXPECT_FALSE(layer->getVideoAdBtn()->getEnabled());
  EXPECT_EQ(probe_->calls, std::vector<std::string>{"video"});
  EXPECT_EQ(reports_.back(), "videoClicked:918:观看视频");
  // Another position's events change nothing; the ad showing allows another try.
  sendMsg(kMiddleAdShowed, Value::map({{"positionId", 3}, {"code", 200}}));
  EXPECT_FALSE(layer->getVideoAdBtn()->getEnabled());
  sendMsg(kMiddleAdShowed, Value::map({{"positionId", 18}, {"code", 200}}));
  EXPECT_TRUE(layer->getVideoAdBtn()->getEnabled());
  // A failed play leaves it; a played video spends it for good.
  sendMsg(kMiddleAdPlayEnd, Value::map({{"positionId", 18}, {"code", 500}}));
  EXPECT_TRUE(layer->getVideoAdBtn()->getEnabled());
  sendMsg(kMiddleAdPlayEnd, Value::map({{"positionId", 18}, {"code", 200}}));
  EXPECT_FALSE(layer->getVideoAdBtn()->getEnabled());
  EXPECT_TRUE(layer->getVideoAdPlayEnd());
  sendMsg(kMiddleAdShowed, Value::map({{"positionId", 18}, {"code", 200}}));
  EXPECT_FALSE(layer->getVideoAdBtn()->getEnabled());
}

TEST_F(SettleLayerTest, TheAdAfterAHandFollowsTheOwnChangeOnlineAndNeverOffline) {
  struct Case {
    const char* what;
    bool single;
    std::int64_t account;
    std::vector<std::string> controllerCalls;
  } cases[] = {
      {"online loss of 2400: position 3", false, 1000001, {"levelUp", "ad:3"}},
      {"online win: position 8", false, 1000002, {"levelUp", "ad:8"}},
      {"offline: no level-up check and no ad", true, 1000002, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    single_ = c.single;
    accountUid_ = c.account;
    adsAllowed_ = {{SettleAdPosition::kLose, true}, {SettleAdPosition::kNotLose, true}};
    auto controller = ControllerBase::create<TableController>();
    auto layer = openOnline();
    EXPECT_FALSE(layer->getVideoAdBtn()) << "position 18 is not allowed";
    screenProbe().wait(1.75);
    EXPECT_TRUE(controller->calls.empty());
    screenProbe().wait(0.1);
    EXPECT_EQ(controller->calls, c.controllerCalls);
    layer->removeFromParent();
  }
}

TEST_F(SettleLayerTest, AClickedCardOpensItsDetailAndASecondClickOrTheCloseButtonClosesIt) {
  auto layer = openAndSettle(daZhongSelfDrawn());
  const auto& groups = layer->getCellGroups();
  const float w = groups[0]->getContentSize().width;
  screenProbe().tap(*groups[1]->getSettleCell());
  EXPECT_TRUE(layer->getMoveing());
  EXPECT_EQ(reports_, std::vector<std::string>{"player:-1001:7200"});
  screenProbe().wait(0.35);
  EXPECT_FALSE(layer->getMoveing());
  EXPECT_EQ(layer->getClickedCell(), groups[1]);
  EXPECT_FLOAT_EQ(groups[0]->getPositionX(), layer->getCellHome(0).x - 1138.0f);
  EXPECT_FLOAT_EQ(groups[1]->getPositionX(), 50.0f + w * layer->getCardScale());
  EXPECT_FLOAT_EQ(groups[2]->getPositionX(), layer->getCellHome(2).x + 1138.0f);
  EXPECT_FLOAT_EQ(groups[3]->getPositionX(), layer->getCellHome(3).x + 1138.0f);
  const auto& detail = groups[1]->getDetailNode();
  ASSERT_TRUE(detail);
  EXPECT_TRUE(detail->getIsShown());
  EXPECT_EQ(detail->getContentSize(), (eng::Size{750, 410}));
  // Its left-centre stands 10 points right of the card, 12 above its middle.
  EXPECT_FLOAT_EQ(detail->getPositionX(), w + 10.0f);
  EXPECT_FLOAT_EQ(detail->getPositionY(), groups[1]->getContentSize().height / 2.0f + 12.0f);

  // The panel's close button acts as a second click on the card.
  screenProbe().tap(*detail->getCloseButton());
  screenProbe().wait(0.35);
  EXPECT_FALSE(layer->getClickedCell());
  EXPECT_FALSE(detail->getIsShown());
  EXPECT_FALSE(detail->getActionNode()->isVisible());
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(groups[i]->getPositionX(), layer->getCellHome(i).x) << i;

  // Opened again (the same panel slides in) and closed by clicking the card.
  screenProbe().tap(*groups[1]->getSettleCell());
  screenProbe().wait(0.35);
  EXPECT_EQ(groups[1]->getDetailNode(), detail);
  EXPECT_TRUE(detail->getIsShown());
  screenProbe().tap(*groups[1]->getSettleCell());
  screenProbe().wait(0.35);
  EXPECT_FALSE(detail->getIsShown());
  EXPECT_FLOAT_EQ(groups[1]->getPositionX(), layer->getCellHome(1).x);
}

TEST_F(SettleLayerTest, HoldingTheDimmerFadesTheScreenToShowTheTable) {
  // The table beneath: white.
  scene().addChild(eng::LayerColor::create({255, 255, 255, 255}, 1138, 640), 10);
  // A hold during the fly-in does nothing, also on release.
  auto early = open(daZhongSelfDrawn());
  early->blockLayerDidClicked(*early->getBlockLayer());
  early->blockLayerTouchEnd(*early->getBlockLayer());
  EXPECT_TRUE(early->getIsLayerShow());
  early->removeFromParent();

  auto layer = openAndSettle(daZhongSelfDrawn());
  const eng::Vec2 card = settletest::SettleViewFixture::centreOf(*layer->getCellGroups()[0]);
  headless().renderFrame();
  EXPECT_FALSE(settletest::near(headless().readDesignPixel(card), 255, 255, 255)) << "the card covers the table";
  // A press on the dimmer where nothing lies.
  const eng::Vec2 empty{1100.0f, 600.0f};
  headless().touchBegan(empty);
  EXPECT_FALSE(layer->getIsLayerShow());
  screenProbe().wait(0.75);
  EXPECT_EQ(layer->getCellGroups()[0]->getOpacity(), 0);
  EXPECT_EQ(layer->getBlockLayer()->getOpacity(), 0);
  headless().renderFrame();
  EXPECT_TRUE(settletest::near(headless().readDesignPixel(card), 255, 255, 255)) << "the table shows through";
  EXPECT_TRUE(settletest::near(headless().readDesignPixel({569, 320}), 255, 255, 255));
  headless().touchEnded(empty);
  EXPECT_TRUE(layer->getIsLayerShow());
  screenProbe().wait(0.25);
  EXPECT_EQ(layer->getCellGroups()[0]->getOpacity(), 255);
  EXPECT_EQ(layer->getBlockLayer()->getOpacity(), 255);
  headless().renderFrame();
  EXPECT_FALSE(settletest::near(headless().readDesignPixel(card), 255, 255, 255));
  // A hidden screen ignores its buttons.
  headless().touchBegan(empty);
  layer->continueOnClicked();
  EXPECT_TRUE(probe_->calls.empty());
  headless().touchEnded(empty);
}

TEST_F(SettleLayerTest, TheBonusPopupOpensBesideTheHelpButtonAndListsTheSources) {
  single_ = false;
  // The winner wore equipment and is a VIP: both add gold.
  auto layer = openOnline(
      R"([{"uid":1000001,"gold":2600,"deltaGold":-2400},{"uid":1000002,"gold":12200,"deltaGold":7200,"equipAddGold":300,)"
      R"("equipAddGoldList":[{"id":7,"addItems":[{"id":101,"count":200}]},{"id":301,"addItems":[{"id":101,"count":100}]}]}])");
  screenProbe().wait(2.3);
  auto winner = std::dynamic_pointer_cast<OnlineSettleCell>(layer->getCellGroups()[1]->getSettleCell());
  ASSERT_TRUE(winner && winner->getAddDetialBtn());
  EXPECT_TRUE(winner->getAddDetialBtn()->isVisible()) << "a shown bonus line shows the help button";
  EXPECT_FALSE(layer->getCellGroups()[0]->getSettleCell()->getAddDetialBtn()->isVisible());
  screenProbe().tap(*winner->getAddDetialBtn());
  const auto& popup = layer->getAddResourceDetailNode();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->getTitleLabel()->getString(), "金币加成详情");
  EXPECT_EQ(settletest::labelTexts(*popup->getListNode()),
            (std::vector<std::string>{"装备加成    +200", "贵族加成    +100"}));
  // In the left three quarters it opens to the right of the button, top-left anchored.
  EXPECT_EQ(popup->getAnchorPoint(), (eng::Vec2{0.0f, 1.0f}));
  // A touch outside hides it; one in the right quarter opens to the left.
  screenProbe().tapAt(10, 10);
  EXPECT_FALSE(popup->isVisible());
  auto sender = eng::Node::create();
  sender->setContentSize({36, 36});
  sender->setPosition(1000, 300);
  scene().addChild(sender);
  layer->addDetialOnClicked(*sender, AddResourceInfo{"金币加成详情", {}});
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(layer->getAddResourceDetailNode(), popup) << "made once";
  EXPECT_EQ(popup->getAnchorPoint(), (eng::Vec2{1.0f, 1.0f}));
  EXPECT_EQ(popup->getPosition(), (eng::Vec2{1000.0f, 300.0f + 18.0f + 5.0f}));
  EXPECT_TRUE(settletest::labelTexts(*popup->getListNode()).empty()) << "no sources: the title alone";
}

}  // namespace
}  // namespace mj::settle_layer_test
