// The table's dialogs: the chat dialog (tabs, the phrase list and face grid, what a tap sends)
// and the settings dialog (which switches it offers, what each writes and does at once, how it
// closes).

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "TableUiTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/models/login/LoginManager.h"
#include "app/models/seat/ai/AiKKeys.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/RZTime.h"
#include "app/utils/UmengConfig.h"
#include "app/views/game/ui/ChatAlertLayer.h"
#include "app/views/game/ui/GameSettingLayer.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace mj::tableuitest {
namespace {

// Takes the dialog's sends and keeps a copy of each record, so a test can examine them after the
// tap. It does nothing else: in particular it never closes the dialog, which the phrase and face
// test relies on.
struct ChatRecorder : ViewTarget, ChatAlertLayerSendChatData {
  void chatAlertLayerSendChatData(ChatAlertLayer&, const ChatData& chat) override { sent.push_back(chat); }
  std::vector<ChatData> sent;
};

// Also the base of the settings tests below. Dialogs go through the alert root layer of whatever
// controller_ points to at that moment, so a test that needs its own controller replaces
// controller_ before it calls push() or open().
class TableDialogsTest : public TableUiTest {
 protected:
  template <class T>
  std::shared_ptr<T> push(std::shared_ptr<T> dialog) {
    controller_->getAlertRootLayer()->pushAlertLayer(dialog);
    dialog->show(false);
    settle();
    return dialog;
  }
  // Compares addresses in the layer's list, so it tells whether this very dialog is still held
  // there. It says nothing about visibility, and a dialog that was never pushed also gives false.
  bool open(const AlertLayerBase& dialog) const {
    for (const auto& d : controller_->getAlertRootLayer()->getAlertArr()) {
      if (d.get() == &dialog) return true;
    }
    return false;
  }
};

// ---- chat

TEST_F(TableDialogsTest, TheChatDialogListsTheTwelvePhrasesAndTheFourteenFaces) {
  auto chat = push(ChatAlertLayer::create());
  ASSERT_EQ(chat->getCommonCells().size(), 12u);
  ASSERT_EQ(chat->getFaceCells().size(), 14u);
  EXPECT_EQ(chat->getRootNode()->getContentSize(), ChatAlertLayer::kSize);
  EXPECT_EQ(chat->getTabCommon()->getPosition(), (eng::Vec2{6, 311.5f}));
  EXPECT_EQ(chat->getTabFace()->getPosition(), (eng::Vec2{6, 112.5f}));
  EXPECT_EQ(chat->getCloseBtn()->getPosition(), (eng::Vec2{621, 424}));
  // The tabs, the close button and the two lists share no strip: a tap meant for one never
  // lands on another.
  {
    const auto box = [](const eng::Node& n) { return n.getBoundingBox(); };
    const std::vector<std::pair<const char*, eng::Rect>> parts = {
        {"tabCommon", box(*chat->getTabCommon())},   {"tabFace", box(*chat->getTabFace())},
        {"close", box(*chat->getCloseBtn())},        {"phrases", box(*chat->getCommonScrollPanel())},
        {"faces", box(*chat->getFaceScrollPanel())},
    };
    // Starting j at i + 1 takes each pair once and never sets a part against itself.
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        // Indexes 3 and 4 are the phrase and face lists, so the order of parts matters: a part
        // inserted before them would shift the pair that is skipped here.
        if (i >= 3 && j >= 3) continue;  // the two lists take turns in one place
        const eng::Rect& a = parts[i].second;
        const eng::Rect& b = parts[j].second;
        // The width of the common strip, negative when the boxes stand apart. Both w and h must
        // exceed 1 to count as an overlap, so spans 0 to 100 and 99.5 to 200 share 0.5 and pass,
        // as do boxes that overlap in one direction only.
        const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
        const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
        EXPECT_FALSE(w > 1 && h > 1) << parts[i].first << " overlaps " << parts[j].first;
      }
    }
  }
  // The phrases, in table order, 48 apart in a list 576 high.
  EXPECT_EQ(chat->getCommonScrollPanel()->getContainerSize().height, 576);
  EXPECT_EQ(ChatAlertLayer::phraseOf(*chat->getCommonCells()[0])->msg, "出啊，好牌留着存银行啊~");
  EXPECT_EQ(ChatAlertLayer::phraseOf(*chat->getCommonCells()[11])->msg, "你的牌打得真好，让我意乱神迷了！");
  // Entries are placed from the top down in coordinates that grow upwards: the first at 518, the
  // second 48 lower at 470. Twelve steps of 48 fill the 576 exactly.
  EXPECT_FLOAT_EQ(chat->getCommonCells()[0]->getPositionY(), 576 - 48 - 10);
  EXPECT_FLOAT_EQ(chat->getCommonCells()[1]->getPositionY(), 576 - 96 - 10);
  // The faces: four rows of four, the last holding two.
  EXPECT_EQ(chat->getFaceScrollPanel()->getContainerSize().height, 498);
  // Cells are indexed from 0 while faceCentre counts faces from 1, so cell 0 is face 1.
  EXPECT_EQ(chat->getFaceCells()[0]->getPosition(), ChatAlertLayer::faceCentre(1, 4));
  // A row is 124.5 high, a quarter of 498, and 62.25 is half of it: the top row's centre lies at
  // 435.75.
  EXPECT_EQ(ChatAlertLayer::faceCentre(1, 4), (eng::Vec2{68.3f, 498 - 124.5f + 62.25f}));
  // Face 14 is the second in the fourth row: one column step of 131.6 past the first centre gives
  // x 199.9, and the bottom row's centre is at 62.25.
  EXPECT_EQ(ChatAlertLayer::faceCentre(14, 4), (eng::Vec2{131.6f + 68.3f, 62.25f}));
  EXPECT_EQ(ChatAlertLayer::faceCentre(13, 4).y, ChatAlertLayer::faceCentre(14, 4).y);
  EXPECT_FLOAT_EQ(chat->getFaceCells()[3]->getScale(), 0.85f);
  // A table of 13 faces still has four rows.
  EXPECT_EQ(ChatAlertLayer::faceCentre(13, 4), (eng::Vec2{68.3f, 62.25f}));
}

TEST_F(TableDialogsTest, TheTabChosenLastOpensFirstNextTime) {
  auto first = push(ChatAlertLayer::create());
  EXPECT_TRUE(first->getCommonScrollPanel()->isVisible());
  EXPECT_FALSE(first->getFaceScrollPanel()->isVisible());
  EXPECT_TRUE(first->getTabCommon()->getSelected());
  tap(centreOf(*first->getTabFace()));
  EXPECT_TRUE(first->getFaceScrollPanel()->isVisible());
  // The tap itself stores the choice, before the dialog closes. kFace serves here as the tab's id
  // and in the next test as the type of a face record.
  EXPECT_EQ(getValue(kChatTabId).asInt(), kFace);
  first->close();
  wait(0.3);

  // A new dialog object, so the choice has to outlast the first one.
  auto second = push(ChatAlertLayer::create());
  EXPECT_TRUE(second->getFaceScrollPanel()->isVisible());
  EXPECT_TRUE(second->getTabFace()->getSelected());
  EXPECT_FALSE(second->getTabCommon()->getSelected());
}

TEST_F(TableDialogsTest, APhraseOrAFaceGoesToTheTargetAsAChatRecord) {
  auto chat = push(ChatAlertLayer::create());
  auto recorder = std::make_shared<ChatRecorder>();
  chat->setTarget(recorder);
  tap(centreOf(*chat->getCommonCells()[2]));
  // The lists take turns in one place, so the faces must be brought up before one of them can be
  // tapped.
  chat->showFace();
  tap(centreOf(*chat->getFaceCells()[4]));
  ASSERT_EQ(recorder->sent.size(), 2u);
  EXPECT_EQ(recorder->sent[0].type, kChat);
  // The tag counts from 1: cell 2 sends 3, and face cell 4 below sends 5.
  EXPECT_EQ(recorder->sent[0].tagId, 3);
  EXPECT_EQ(recorder->sent[0].content.str(), "没梦游吧，都在等你呢！");
  EXPECT_EQ(recorder->sent[1].type, kFace);
  EXPECT_EQ(recorder->sent[1].tagId, 5);
  EXPECT_EQ(recorder->sent[1].content, Value(0)) << "a face keeps the record's default content";
  EXPECT_TRUE(open(*chat)) << "closing is the target's choice";
}

TEST_F(TableDialogsTest, ADragOverAnEntryScrollsAndSendsNothing) {
  auto chat = push(ChatAlertLayer::create());
  auto recorder = std::make_shared<ChatRecorder>();
  chat->setTarget(recorder);
  const eng::Vec2 at = centreOf(*chat->getCommonCells()[1]);
  // The press starts on a phrase and moves only vertically, 15 points and then 40 in all. That is
  // less than the 48 between entries, so even a drag shorter than one row must not count as a tap.
  press(at);
  drag({at.x, at.y + 15});
  drag({at.x, at.y + 40});
  release({at.x, at.y + 40});
  EXPECT_TRUE(recorder->sent.empty());
}

TEST_F(TableDialogsTest, WithoutATargetThatSendsATapClosesTheDialog) {
  auto chat = push(ChatAlertLayer::create());
  // Without this the last check would also pass for a dialog that had never been opened.
  ASSERT_TRUE(open(*chat));
  tap(centreOf(*chat->getCommonCells()[0]));
  EXPECT_FALSE(open(*chat));
}

// ---- settings

class SettingsTest : public TableDialogsTest {
 protected:
  // Sets both things the fifth switch depends on: the online parameter and the age of the account,
  // stored as a registration time counted back from the current clock. Call it before the dialog
  // is created.
  void offerRecommend(bool parameter, std::int64_t registeredDaysAgo) {
    setOnlineSwitch(kConfigRecommendDiscardOpen, parameter);
    setValue(kAkRegisterTime, Value(RZTime::GetCurrentTime() - registeredDaysAgo * RZTime::kSecondsPerDay));
  }
  // Returns the rows that exist, in the order of this title list and not the dialog's own. A row
  // with a title not listed here would go unnoticed.
  std::vector<std::pair<std::string, eng::Vec2>> rows(const GameSettingLayer& dialog) {
    std::vector<std::pair<std::string, eng::Vec2>> out;
    for (const char* title : {"背景音乐", "游戏音效", "牌局聊天", "单击出牌", "推荐出牌"}) {
      if (auto row = dialog.getItemNode(title)) out.emplace_back(title, row->getPosition());
    }
    return out;
  }
};

TEST_F(SettingsTest, FourSwitchesOnTheDayOfRegistrationAndFiveLater) {
  offerRecommend(true, 0);
  auto first = push(GameSettingLayer::create());
  EXPECT_EQ(rows(*first), (std::vector<std::pair<std::string, eng::Vec2>>{{"背景音乐", {180, 241.5f}},
                                                                          {"游戏音效", {504, 241.5f}},
                                                                          {"牌局聊天", {180, 101.5f}},
                                                                          {"单击出牌", {504, 101.5f}}}));
  first->hide(false);
  offerRecommend(true, 3);
  auto later = push(GameSettingLayer::create());
  EXPECT_EQ(rows(*later), (std::vector<std::pair<std::string, eng::Vec2>>{{"背景音乐", {180, 264.5f}},
                                                                          {"游戏音效", {504, 264.5f}},
                                                                          {"牌局聊天", {180, 171.5f}},
                                                                          {"单击出牌", {504, 171.5f}},
                                                                          {"推荐出牌", {180, 78.5f}}}));
  later->hide(false);
  // The account is old enough here but the parameter is off. With the first case, where only the
  // age is lacking, this shows that both conditions are needed.
  offerRecommend(false, 3);
  auto off = push(GameSettingLayer::create());
  EXPECT_FALSE(off->getItemNode("推荐出牌"));
  EXPECT_EQ(off->getFrameNode()->getTitleLabel()->getString(), "设   置");
}

TEST_F(SettingsTest, EachSwitchStartsAtItsStoredValueAndWritesThrough) {
  // Stored before the dialog is created, and with differing values, so switches that all started
  // alike would fail. The single-tap setting is left unset to check its default.
  setValue(kBgMusicState, Value(true));
  setValue(kSoundState, Value(true));
  setValue(kChatState, Value(false));
  auto dialog = push(GameSettingLayer::create());
  const auto value = [&](const char* title) {
    return GameSettingLayer::switchOf(*dialog->getItemNode(title))->getOn();
  };
  EXPECT_TRUE(value("背景音乐"));
  EXPECT_TRUE(value("游戏音效"));
  EXPECT_FALSE(value("牌局聊天"));
  EXPECT_FALSE(value("单击出牌")) << "single-tap discard is off by default";
  auto* click = GameSettingLayer::switchOf(*dialog->getItemNode("单击出牌"));
  tap(centreOf(*click));
  EXPECT_TRUE(click->getOn());
  EXPECT_TRUE(getValue(kClickDiscard).truthy());
  auto* chat = GameSettingLayer::switchOf(*dialog->getItemNode("牌局聊天"));
  tap(centreOf(*chat));
  EXPECT_TRUE(getValue(kChatState).truthy());
}

TEST_F(SettingsTest, SoundOnPlaysTheClickAndOffSilencesTheEffects) {
  setValue(kSoundState, Value(true));
  auto dialog = push(GameSettingLayer::create());
  auto* sound = GameSettingLayer::switchOf(*dialog->getItemNode("游戏音效"));
  const auto clicks = [this] { return std::count(sounds_.begin(), sounds_.end(), "sound/click.mp3"); };
  // Counted from here, so clicks played earlier do not matter.
  const auto start = clicks();
  tap(centreOf(*sound));
  EXPECT_FALSE(getValue(kSoundState).truthy());
  const auto offClicks = clicks() - start;  // the switch's own click
  tap(centreOf(*sound));
  EXPECT_TRUE(getValue(kSoundState).truthy());
  // The switch's own clicks are measured from the first tap, not assumed. If switching off played
  // 1, switching on must play 2: the total is then 3, and 3 - 1 equals 1 + 1.
  EXPECT_EQ(clicks() - start - offClicks, offClicks + 1) << "switching on plays the click once more";
}

// A table controller that also takes the recommended-discard report and notes the state of the
// switch at each call, so both the number of calls and their values can be checked.
struct RecommendController : scenetest::ProbeController, HandleSettingLayerRecommendDiscardChange {
  using ProbeController::ProbeController;
  void handleSettingLayerRecommendDiscardChange(RZSwitchButton& button) override { changes.push_back(button.getOn()); }
  std::vector<bool> changes;
};

TEST_F(SettingsTest, TheRecommendedDiscardSwitchTellsTheTableAndEndsTheFirstSetting) {
  registerScene("RecommendScene", [](const Value& params) {
    MadeScene made;
    auto scene = std::make_shared<SceneBase>("RecommendScene");
    auto controller = ControllerBase::create<RecommendController>(params);
    made.scene = scene;
    made.controller = controller;
    scene->addChild(controller);
    scene->setController(controller);
    return made;
  });
  auto table = enter<RecommendController>("RecommendScene");
  ASSERT_TRUE(table);
  // push() opens dialogs on controller_, so it must point to this table before the dialog is made.
  controller_ = table;
  offerRecommend(true, 3);
  auto dialog = push(GameSettingLayer::create());
  auto* recommend = GameSettingLayer::switchOf(*dialog->getItemNode("推荐出牌"));
  ASSERT_TRUE(recommend->getOn()) << "unset counts as on";
  tap(centreOf(*recommend));
  EXPECT_FALSE(getValue(kRecommendDiscardState).truthy());
  // The default of true makes an unwritten key fail the check: only a stored false value passes.
  EXPECT_FALSE(getValue(kFirstSetRecommendDiscardState, Value(true)).truthy());
  EXPECT_EQ(table->changes, std::vector<bool>{false});
}

TEST_F(SettingsTest, ClosingVanishesAtOnceWithoutACloseReport) {
  auto dialog = push(GameSettingLayer::create());
  ASSERT_TRUE(open(*dialog));
  dialog->close();
  // Checked with no frame run since close(), so the dialog must leave the layer's list within the
  // call itself. Its removal from the node tree is given two frames.
  EXPECT_FALSE(open(*dialog));
  frames(2);
  EXPECT_EQ(dialog->getParent(), nullptr) << "removed without the 0.1 s scale-out";

  // A target that only counts the close reports and leaves the dialog alone.
  struct Closer : ViewTarget, TableSettingClickedClose {
    void tableSettingClickedClose(GameSettingLayer&) override { ++closes; }
    int closes = 0;
  };
  auto kept = push(GameSettingLayer::create());
  auto closer = std::make_shared<Closer>();
  kept->setTarget(closer);
  pressBack();
  // With such a target, the back key leads to exactly one report and the dialog stays open,
  // whereas without a target close() took it down directly.
  EXPECT_EQ(closer->closes, 1);
  EXPECT_TRUE(open(*kept));
}

}  // namespace
}  // namespace mj::tableuitest
