// Every picture the in-table UI asks for exists in the generated art: the views are built in the
// states that show their pictures and their node trees are walked for placeholders; the frames
// only animations ask for are looked up in the loaded sheets. Then a whole online table UI is
// drawn and its screenshot checked by pixels at known places.

#include <gtest/gtest.h>

#include <filesystem>

#include "TableUiTestSupport.h"
#include "app/models/item/CommerceServices.h"
#include "app/uikit/NetImage.h"
#include "app/utils/UmengConfig.h"
#include "app/views/game/heads/GameHeadNode.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/online/CouponPackageNode.h"
#include "app/views/game/online/GameOnlineUiLayer.h"
#include "app/views/game/online/GameRankmatchInfoNode.h"
#include "app/views/game/online/SeatPropsUseNode.h"
#include "app/views/game/ui/ChatAlertLayer.h"
#include "app/views/game/ui/GameMoreMenu.h"
#include "app/views/game/ui/GameSettingLayer.h"
#include "app/views/game/ui/GameStartMenuNode.h"
#include "app/views/game/ui/GameTableMenu.h"
#include "app/views/game/ui/GameTimeNode.h"
#include "app/views/game/ui/GameToastEventNode.h"
#include "engine/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace mj::tableuitest {
namespace {

// The pictures of a tree that draw the placeholder of a missing picture.
std::vector<std::string> missingPictures(eng::Node& root) {
  // Walks depth first, the root included, and takes no account of visibility, so pictures on
  // hidden nodes are checked as well.
  std::vector<std::string> out;
  // A std::function, because the lambda has to call itself by name for the children.
  std::function<void(eng::Node&)> walk = [&](eng::Node& node) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(&node); sprite && sprite->isPlaceholder()) {
      out.push_back(sprite->getMissingName());
    }
    if (auto* nine = dynamic_cast<eng::Scale9Sprite*>(&node); nine && nine->isPlaceholder()) {
      // A nine-slice is reported by its parent's description, with "?" for one that has no parent.
      out.push_back("nine-slice under " + std::string(node.getParent() ? node.getParent()->getDescription() : "?"));
    }
    for (const auto& child : node.getChildren()) walk(*child);
  };
  walk(root);
  return out;
}

class TableUiArtTest : public TableUiTest {
 protected:
  // These managers and the commerce answers are global and would carry over into the next test.
  // They are cleared before the base TearDown, which unbinds the stores.
  void TearDown() override {
    for (std::string_view path :
         {ManagerPath::kGameSingleManager, ManagerPath::kBagManager, ManagerPath::kSeatPropsManager}) {
      gMgr().clearManager(path);
    }
    resetCommerceServices();
    TableUiTest::TearDown();
  }
  // Views get the address of this manager. As a fixture member it outlives the test body and is
  // still there when TearDown releases the screen.
  FakeGameManager manager_;
};

TEST_F(TableUiArtTest, EveryPictureTheTableUiAsksForIsDrawn) {
  setOnlineSwitch(kConfigRecommendDiscardOpen, true);
  // The seat table below names its room by hall and id only. catalogueRoom also registers the row,
  // so that the fixture's room lookup can answer for it.
  const auto r = catalogueRoom(20302);
  manager_.mode = kGameOnlineMode;
  // The own uid comes first and so gets direction 0, the bottom seat. The extra fragment goes into
  // every player's record, giving all four the same vipLevel.
  manager_.setGameRoomData(gameRoom(r, {kOwnUid, 2, 3, 4}, "\"vipLevel\":3"));
  // There is one card fragment for four players: it belongs to the first uid, and the others get
  // entries with nothing but their uid.
  manager_.setSeatData(
      seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying, {R"("handList":[5,6,14,15,16,23,24,25,29,29,29,31,31])"}));
  auto root = makeView<FakeRoot>();
  controller_->addChild(root, 1);
  auto layer = GameOnlineUiLayer::create(GameUiLayerParams{root, &manager_, false});
  root->addChild(layer, 3);
  settle();
  layer->immediateReloadData(false);
  layer->resetGameRoomData(manager_.getGameRoomData());
  auto& menu = *layer->getTableMenu();
  // From here on, states are piled up whether or not they occur together in play, because the
  // check asks only whether each picture exists.
  for (const char* type : {"kSeatPackageBtn", "kRecommendDiscardBtn"}) menu.addItemButton(type, true);
  layer->getMoreMenu()->showMenu();
  layer->getStartMenu()->showAllItem(std::make_shared<RoomData>(catalogueRoom(20303)));
  layer->doDraftDiscardAnim();
  layer->getManagerLayer()->showReady(kOwnUid);
  layer->getManagerLayer()->getHeadNode(1)->startBreathe();
  layer->getManagerLayer()->getHeadNode(2)->addFireEffect();
  layer->getManagerLayer()->resetHeadBuffInfo(0, BuffCountList{{102, 500}});
  layer->getManagerLayer()->showChatWithData(2, ChatData{kChat, 1, Value("出啊，好牌留着存银行啊~")});
  layer->getManagerLayer()->showChatWithData(3, ChatData{kFace, 2, Value(0)});
  // The commerce answers are global functions. They are set before the props panel opens, so that
  // it finds a current room and a running match.
  commerceServices().currentRoom = [] { return std::optional<CommerceRoom>(CommerceRoom{20302, 1}); };
  commerceServices().isRankMatching = [] { return true; };
  layer->getSeatPropsUseNode()->open(SeatPropsUseNode::kOpenAtStart);
  auto badge = layer->getRankmatchInfoNode();
  RankmatchSeatUIData d;
  // Times are taken from the test environment's clock: the match start lies just behind it, and
  // the coupon's time further down lies ahead of it.
  d.startTimestamp = env_->deviceNow - 1;
  // By the id rule hall * 100 + level, 203 is the hall of room 20302, the room given to the
  // commerce services above.
  d.signupHallIds = Value::list({203});
  d.rank = 1;
  badge->resetData(d);
  badge->setVisible(true);
  badge->resetBuffInfo(BuffCountList{{104, 5}});
  auto tip = RankChangeTipNode::create({3, 20, 15, 8, 10});
  current_->addChild(tip, 50);
  auto coupon = CouponPackageNode::create(Value::map({{"id", 1}, {"couponTime", env_->deviceNow + 100}}));
  current_->addChild(coupon, 50);
  auto hints = GameToastEventNode::create(&manager_);
  current_->addChild(hints, 50);
  excel::HintRow hint;
  hint.id = 1;
  hint.content = "先打缺门";
  hint.maxShowTime = 9;
  hints->getGameToastNode()->update(hint, false);
  auto clock = GameTimeNode::create();
  current_->addChild(clock, 50);
  // Two states are set in turn, but the walk comes later and sees what the second one left. Two of
  // the network icons are therefore also looked up by name below.
  clock->setNetStatus(0);
  clock->setNetStatus(2);
  auto chat = ChatAlertLayer::create();
  controller_->getAlertRootLayer()->pushAlertLayer(chat);
  auto settings = GameSettingLayer::create();
  controller_->getAlertRootLayer()->pushAlertLayer(settings);
  wait(0.5);

  // Two trees are walked because the nodes hang in two places: the table root and the dialogs
  // under controller_, the tip, coupon, hints and clock under current_. Comparing with an empty
  // list makes a failure print the missing names.
  EXPECT_EQ(missingPictures(*controller_), std::vector<std::string>{});
  EXPECT_EQ(missingPictures(*current_), std::vector<std::string>{});

  // Frames only animations and later states ask for.
  std::vector<std::string> frames = {"anim_guide_click_sz_2.png",         "table_public_more_menu_host_disable.png",
                                     "table_public_menu_tjcp_normal.png", "table_rankmatch_word_guanjun.png",
                                     "table_rank_tip_caption_trophy.png", "public_icon_network_wifi.png",
                                     "public_icon_network_not.png",       "table_settle_buff_icon_103.png",
                                     "table_settle_buff_icon_104.png"};
  for (int k = 1; k <= 3; ++k) frames.push_back("table_rankmatch_glow_" + std::to_string(k) + ".png");
  for (int k = 1; k <= 8; ++k) frames.push_back("table_rank_tip_burst_" + std::to_string(k) + ".png");
  // Numbers below ten need a leading zero, so the names run from anim_head_fire_01.png through
  // anim_head_fire_09.png and anim_head_fire_10.png to anim_head_fire_13.png.
  for (int k = 1; k <= 13; ++k)
    frames.push_back((k < 10 ? "anim_head_fire_0" : "anim_head_fire_") + std::to_string(k) + ".png");
  for (int k = 1; k <= 14; ++k) {
    // The longest name, such as chat_face_14_02.png, has 19 characters, which fits the buffer
    // together with its terminating zero.
    char name[32];
    std::snprintf(name, sizeof name, "chat_face_%02d_02.png", k);
    frames.push_back(name);
  }
  // A sample of each number font: the first and last digit and the two signs, twelve names for the
  // three fonts.
  for (const char* digit : {"0", "9", "jiahao", "jianhao"}) {
    frames.push_back(std::string("font_num_table_word_y_") + digit + ".png");
    frames.push_back(std::string("font_num_table_word_b_") + digit + ".png");
    frames.push_back(std::string("font_num_jiesuan_yellow_") + digit + ".png");
  }
  auto& cache = eng::Director::instance().spriteFrameCache();
  for (const std::string& name : frames) EXPECT_TRUE(cache.getSpriteFrameByName(name)) << name;
}

// Allows a difference of up to 14 in each colour channel and ignores alpha. The differences are
// computed as int, so a channel darker than expected does not wrap round.
bool near(eng::Color4B c, int r, int g, int b) {
  return std::abs(c.r - r) <= 14 && std::abs(c.g - g) <= 14 && std::abs(c.b - b) <= 14;
}

TEST_F(TableUiArtTest, AnOnlineTableUiDrawsItsMenusHeadsAndStartButtons) {
  const auto r = catalogueRoom(20202);
  manager_.mode = kGameOnlineMode;
  // The manager waits for ready and no seat data is set, which is the state between hands in which
  // the start menu is offered.
  manager_.waitReady = true;
  manager_.setGameRoomData(gameRoom(r, {kOwnUid, 2, 3, 4}));
  auto root = makeView<FakeRoot>();
  // A plain backdrop of a known colour behind the UI layer. A pixel of this colour means that
  // nothing was drawn over that place.
  root->addChild(eng::LayerColor::create({18, 80, 48, 255}, 1138, 640), -1);
  controller_->addChild(root, 1);
  auto layer = GameOnlineUiLayer::create(GameUiLayerParams{root, &manager_, false});
  root->addChild(layer, 3);
  settle();
  layer->immediateReloadData(false);
  layer->getManagerLayer()->showReady(kOwnUid);
  layer->getMoreMenu()->showMenu();
  wait(0.5);

  // Pixels are read from the drawn frame, so it has to be rendered after the waits and before the
  // first read.
  headless().renderFrame();
  const auto at = [this](const eng::Node& node) { return headless().readDesignPixel(centreOf(node)); };
  // The "more" strip is open: the exit button in red, the plus button in blue.
  EXPECT_TRUE(near(at(*layer->getMoreMenu()->getExitBtn()), 0xC0, 0x50, 0x4D));
  EXPECT_TRUE(near(headless().readDesignPixel(centreOf(*layer->getMoreMenu()->getJiahaoBtn()) + eng::Vec2{16, 16}),
                   0x3E, 0x6B, 0x8C));
  // The chat item of the table menu in yellow.
  EXPECT_TRUE(near(at(*layer->getTableMenu()->getItemByBtnType("kBiaoQianBtn")), 0xF2, 0xB1, 0x34));
  // The start menu between hands: change table (green) and begin (yellow) at the bottom centre.
  const auto begin = layer->getStartMenu()->getBeginBtn();
  const auto change = layer->getStartMenu()->getChangeBtn();
  // The design is 1138 wide, so 569 is the middle, and 150 is the offset of the begin button in
  // the layout with two buttons.
  EXPECT_NEAR(centreOf(*begin).x, 569 + 150, 1);
  EXPECT_NEAR(centreOf(*begin).y, 152, 1);
  // Its lower edge stands above the own hand's 106 points.
  EXPECT_GT(centreOf(*begin).y - begin->getContentSize().height * begin->getScaleY() / 2, 107);
  // Sampled 60 left of and 12 below the centre. The change button is read at the same offset, so
  // the two checks compare like with like.
  const auto beginPixel = headless().readDesignPixel(centreOf(*begin) + eng::Vec2{-60, -12});
  EXPECT_TRUE(near(beginPixel, 0xFF, 0xD4, 0x3B))
      << int(beginPixel.r) << "," << int(beginPixel.g) << "," << int(beginPixel.b);
  const auto changePixel = headless().readDesignPixel(centreOf(*change) + eng::Vec2{-60, -12});
  EXPECT_TRUE(near(changePixel, 0x5C, 0xC4, 0x5F))
      << int(changePixel.r) << "," << int(changePixel.g) << "," << int(changePixel.b);
  // The own ready mark right of the own head, in yellow.
  const auto ready = headless().readDesignPixel({270 + 8, 180});
  EXPECT_TRUE(near(ready, 0xFF, 0xE1, 0x4D)) << int(ready.r) << "," << int(ready.g) << "," << int(ready.b);
  // Beside the heads the table itself shows.
  EXPECT_TRUE(near(headless().readDesignPixel({569, 400}), 18, 80, 48));

  // The picture goes to the system's temporary directory. The size check catches a file without
  // real content, and the file is removed unless MJ_KEEP_SCREENSHOTS is set, to whatever value.
  const auto path = (std::filesystem::temp_directory_path() / "mj-tableui-online.png").string();
  EXPECT_TRUE(headless().saveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  if (!std::getenv("MJ_KEEP_SCREENSHOTS")) std::filesystem::remove(path);
}

// The last two players of a blood-battle hand wear the fire glow. The top seat's row of tiles and
// melds ends right above the top head, so the glow shows at the head's sides and foot and stays
// below its top edge, whatever frame of the animation is on screen.
TEST_F(TableUiArtTest, TheTopHeadsFireGlowsBesideTheHeadAndStaysBelowTheTopRow) {
  const auto r = catalogueRoom(20202);
  manager_.mode = kGameOnlineMode;
  manager_.setGameRoomData(gameRoom(r, {kOwnUid, 2, 3, 4}));
  auto root = makeView<FakeRoot>();
  root->addChild(eng::LayerColor::create({18, 80, 48, 255}, 1138, 640), -1);
  controller_->addChild(root, 1);
  auto layer = GameOnlineUiLayer::create(GameUiLayerParams{root, &manager_, false});
  root->addChild(layer, 3);
  settle();
  layer->immediateReloadData(false);
  // With four players the directions run 0, 1, 2, 3 from the bottom, so index 2 is the seat
  // opposite the player's own.
  auto top = layer->getManagerLayer()->getHeadNode(2);
  top->addFireEffect();
  // A hidden head would leave plain table colour above it, and the checks there would pass without
  // proving anything.
  ASSERT_TRUE(top->isVisible());
  const eng::Rect box = layer->getManagerLayer()->getHeadNodeRect(2);
  const float topEdge = box.origin.y + box.size.height;
  const float middle = box.origin.x + box.size.width / 2;
  // The waits add up, so the frames are drawn about 0.1, 0.4 and 0.9 s after the effect starts, at
  // different points of the animation.
  for (double step : {0.1, 0.3, 0.5}) {
    wait(step);
    headless().renderFrame();
    // Just above the head, where the top row's tiles stand: the table.
    for (float dx : {-30.0f, 0.0f, 30.0f}) {
      const auto above = headless().readDesignPixel({middle + dx, topEdge + 6});
      EXPECT_TRUE(near(above, 18, 80, 48))
          << "above the head at " << dx << ": " << int(above.r) << "," << int(above.g) << "," << int(above.b);
    }
    // Beside the head, the glow.
    const auto beside = headless().readDesignPixel({box.origin.x - 4, box.origin.y + box.size.height / 2});
    // The backdrop's red is 18, so a value above 60 cannot be the bare table. The limit on blue
    // then tells the warm glow from something white or grey.
    EXPECT_GT(beside.r, 60) << "the glow shows left of the head";
    EXPECT_LT(beside.b, 60) << "the glow shows left of the head";
  }
}

TEST_F(TableUiArtTest, TheChatDialogAndTheOnlinePanelsDraw) {
  auto chat = ChatAlertLayer::create();
  controller_->getAlertRootLayer()->pushAlertLayer(chat);
  chat->show(false);
  wait(0.3);
  headless().renderFrame();
  // The two tabs are read on opposite sides of their centres, 60 above for this one and 60 below
  // for the other.
  const auto tab = headless().readDesignPixel(centreOf(*chat->getTabCommon()) + eng::Vec2{0, 60});
  EXPECT_TRUE(near(tab, 0xFF, 0xC8, 0x81)) << "the chosen tab is light";
  const auto other = headless().readDesignPixel(centreOf(*chat->getTabFace()) + eng::Vec2{0, -60});
  EXPECT_TRUE(near(other, 0x6B, 0x4A, 0x2B)) << "the other dark";
  const auto body = headless().readDesignPixel(chat->getRootNode()->convertToWorldSpace({600, 20}));
  EXPECT_TRUE(near(body, 0xF3, 0xE3, 0xC3)) << int(body.r) << "," << int(body.g) << "," << int(body.b);
  auto path = (std::filesystem::temp_directory_path() / "mj-tableui-chat.png").string();
  EXPECT_TRUE(headless().saveScreenshot(path));
  // The dialog has to be gone before the panels are drawn, or it could cover the places read next.
  chat->hide(false);
  wait(0.3);

  commerceServices().currentRoom = [] { return std::optional<CommerceRoom>(CommerceRoom{20302, 1}); };
  commerceServices().isRankMatching = [] { return true; };
  auto props = SeatPropsUseNode::create(&manager_);
  props->setPosition(569, 360);
  current_->addChild(props, 10);
  auto badge = GameRankmatchInfoNode::create();
  badge->setPosition(0, 545);
  RankmatchSeatUIData d;
  d.matchName = "周末赛";
  badge->resetData(d);
  current_->addChild(badge, 10);
  auto tip = RankChangeTipNode::create({3, 20, 15, 8, 10});
  tip->setPosition(569, 20);
  current_->addChild(tip, 10);
  settle();
  props->open(SeatPropsUseNode::kOpenAtStart);
  wait(0.1);
  // A new frame is needed here: the last one drawn still shows the chat dialog.
  headless().renderFrame();
  // The point is given in the card's own coordinates and converted, so the check holds wherever
  // the panel lays out its first card.
  const auto card = headless().readDesignPixel(props->getCards()[0]->convertToWorldSpace({10, 100}));
  EXPECT_TRUE(near(card, 0xF3, 0xE3, 0xC3)) << "the first card's backing";
  const auto badgePixel = headless().readDesignPixel(badge->convertToWorldSpace({120, 4}));
  EXPECT_TRUE(near(badgePixel, 0x2A, 0x1E, 0x4A))
      << int(badgePixel.r) << "," << int(badgePixel.g) << "," << int(badgePixel.b);
  // The variable is reused for the second picture, which is why the chat picture's path is spelled
  // out again where both files are removed.
  path = (std::filesystem::temp_directory_path() / "mj-tableui-panels.png").string();
  EXPECT_TRUE(headless().saveScreenshot(path));
  if (!std::getenv("MJ_KEEP_SCREENSHOTS")) {
    std::filesystem::remove(path);
    std::filesystem::remove(std::filesystem::temp_directory_path() / "mj-tableui-chat.png");
  }
}

}  // namespace
}  // namespace mj::tableuitest
