/*
 * Builds the two dialogs of the win-count challenge, the invitation and the progress view, on a
 * shared frame. Both read the challenge from surpass::record() instead of being handed data, and
 * both report a result code to their target once and then hide. The invitation is static after
 * init. The progress dialog stays live in two ways: an event makes it compare the record's win
 * counts with the ones it holds and animate the difference, and a one-second timer rewrites the
 * remaining time until the end time has passed.
 */
#include "app/views/surpass/SurpassAlertLayers.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/TextHelpers.h"
#include "app/models/room/RoomManager.h"
#include "app/models/st/STManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"
#include "app/views/surpass/SurpassParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Seconds, about 0.27, between the start of the count effect and the moment the new number
// replaces the old one.
constexpr double kCountDelay = 8.0 / 30.0;

// The pattern must hold exactly one %lld, which is why the number is cast to long long:
// std::int64_t is plain long on some platforms. Output beyond 511 bytes is cut off by snprintf.
std::string formatCount(const char* pattern, std::int64_t n) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, static_cast<long long>(n));
  return text;
}

// The pattern takes %s first and %lld second. The name is passed as an argument, so a percent sign
// inside it is printed as it stands.
std::string formatNameCount(const char* pattern, const std::string& name, std::int64_t n) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, name.c_str(), static_cast<long long>(n));
  return text;
}

// The challenge's lowest counting room (the lookup also asks for the catalogue when it is
// missing).
RoomDataPtr challengeRoom(std::int64_t hall, std::int64_t level) {
  return gMgr().getRoomManager().getRoomWithHallIdAndRoomLevel(hall, level);
}

// Common start of both dialogs: sheets, centred root, background and outlined title. The caller
// adds its own content to the returned root, whose coordinates start at the lower left corner.
std::shared_ptr<eng::Node> openFrame(AlertLayerBase& dialog, eng::Size size, const char* title) {
  // The sheets have to be loaded before any sprite is made from a "#" frame name, here or later in
  // the caller's init.
  addPlist(surpass::kSheet);
  dialogs::loadSheets();
  auto root = dialogs::openCentred(dialog, size, true, false);
  // Touches on the dialog stay on it.
  setBlock(*root, true);
  root->addChild(newScale9Sprite("#surpass_alert_bg.png", size.width / 2.0f, size.height / 2.0f, size), 0);
  auto head = dialogs::label(title, 34, {255, 236, 150});
  head->enableOutline({120, 40, 0, 255}, 3);
  head->setPosition(size.width / 2.0f, size.height - 36.0f);
  root->addChild(head, 1);
  return root;
}

// A template because the handler is a member pointer of the concrete dialog, and each of the two
// has its own closeOnClicked with its own hideWith behind it.
template <class Dialog>
std::shared_ptr<RZButton> closeButton(Dialog& dialog, eng::Node& root) {
  auto b = dialogs::scaleButton(dialog, newSprite("#surpass_btn_close.png"), &Dialog::closeOnClicked);
  b->setName("btnClose");
  b->setAnchorPoint({0.5f, 0.5f});
  const eng::Size size = root.getContentSize();
  // Placed 16 in from the top right corner of the root, whatever its size, and at z 5 above the
  // other content.
  b->setPosition(size.width - 16.0f, size.height - 16.0f);
  root.addChild(b, 5);
  return b;
}

// Centres the anchor so that x and y name the middle of the prize, and puts it at z 3, over panels
// and labels.
void placePrize(const std::shared_ptr<RZButton>& prize, eng::Node& root, float x, float y) {
  prize->setAnchorPoint({0.5f, 0.5f});
  prize->setPosition(x, y);
  root.addChild(prize, 3);
}

}  // namespace

// ---- the invitation

void SurpassInviteAlertLayer::init() {
  // The base class is set up first, since openFrame works on this dialog as a finished alert
  // layer.
  AlertLayerBase::init();
  auto root = openFrame(*this, kSize, "超越赢大奖");
  const Value& rec = surpass::record();
  // The third argument is the value used when the record has no such field, so the room lookup
  // always gets some hall and level.
  const std::int64_t hall = surpass::field(rec, "hallId", kDefaultHall);
  const std::int64_t level = surpass::field(rec, "roomLevel", kDefaultRoomLevel);

  // Stays in place when the room lookup returns nothing, so the dialog still opens with a readable
  // condition.
  std::string game = kDefaultGameText;
  if (auto room = challengeRoom(hall, level)) {
    // The names come from the server: they are put in as text, never read as a pattern, and an
    // empty one stays empty.
    const Value names = Value::map({{"hall", room->hallName}, {"room", room->name}});
    // Level 1 is the lowest room, so the text says that any room of the hall counts; above that it
    // names the room as the minimum.
    game = convertFormatTxt(
        room->roomLevel == 1 ? "在#hall#(任意场次)与其他玩家竞赛" : "在#hall#(不低于#room#)与其他玩家竞赛", names);
  }
  gameLabel_ = dialogs::label(game, 26);
  gameLabel_->setName("surpassGameText");
  gameLabel_->setPosition(kSize.width / 2.0f, 318.0f);
  root->addChild(gameLabel_, 2);
  inviteLabel_ =
      dialogs::label(formatCount("你获得了一次免费参与超越赢大奖的机会！\n只要胜局数比对手高%lld局，即可赢得大奖！",
                                 surpass::field(rec, "surpassCnt")),
                     22, dialogs::kTextColour, eng::TextHAlignment::Center);
  inviteLabel_->setName("surpassInviteText");
  inviteLabel_->setLineHeight(32.0f);
  inviteLabel_->setPosition(kSize.width / 2.0f, 258.0f);
  root->addChild(inviteLabel_, 2);

  // The prize button belongs to this dialog's node tree. A strong pointer in its callback would
  // keep the dialog alive after it is removed.
  std::weak_ptr<SurpassInviteAlertLayer> weak = weakSelfAs<SurpassInviteAlertLayer>();
  prizeBtn_ = surpass::newPrizeButton(rec, [weak](RZButton& b) {
    if (auto self = weak.lock()) self->itemOnClicked(b);
  });
  placePrize(prizeBtn_, *root, kSize.width / 2.0f, 158.0f);

  closeBtn_ = closeButton(*this, *root);
  refuseBtn_ =
      dialogs::button(*this, kNewGreenButton, "拒绝参加", std::nullopt, &SurpassInviteAlertLayer::refuseOnClicked);
  joinBtn_ = dialogs::button(*this, kNewYellowButton, "免费参加", std::nullopt, &SurpassInviteAlertLayer::okOnClicked);
  // Pairs each button with its offset from the centre, 130 to the left for refusing and 130 to the
  // right for joining. A null button is skipped and the other keeps its place.
  const std::array<std::pair<std::shared_ptr<RZButton>, float>, 2> row{{{refuseBtn_, -130.0f}, {joinBtn_, 130.0f}}};
  for (const auto& [b, dx] : row) {
    if (!b) continue;
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(kSize.width / 2.0f + dx, 52.0f);
    root->addChild(b, 4);
  }
  if (refuseBtn_) refuseBtn_->setName("surpassRefuse");
  if (joinBtn_) joinBtn_->setName("surpassJoin");
}

// All three ways out end here with their own code. A dialog that is already hiding ignores further
// presses, so a quick second click can't send another answer. If the target does not implement the
// callback interface, the dialog just hides.
void SurpassInviteAlertLayer::hideWith(std::optional<int> result) {
  if (getHiding()) return;
  // The owner hears once, before the dialog starts to shrink.
  if (!reported_) {
    reported_ = true;
    auto target = getTarget();
    if (auto* owner = targetAs<SurpassInviteAlertDidRemove>()) owner->surpassInviteAlertDidRemove(*this, result);
  }
  hide(true);
}

// Closing reports 0 and refusing reports -1, so the owner can tell a dismissed invitation from a
// declined one; joining reports 1.
void SurpassInviteAlertLayer::closeOnClicked(RZButton&) { hideWith(0); }
void SurpassInviteAlertLayer::refuseOnClicked(RZButton&) { hideWith(-1); }
void SurpassInviteAlertLayer::okOnClicked(RZButton&) { hideWith(1); }
void SurpassInviteAlertLayer::itemOnClicked(RZButton&) { surpass::showPrizeCard(surpass::record()); }

// ---- the progress

void SurpassInfoAlertLayer::init() {
  AlertLayerBase::init();
  auto root = openFrame(*this, kSize, "超越赢大奖");
  const Value& rec = surpass::record();
  const std::int64_t cnt = surpass::field(rec, "surpassCnt");
  // Must be set before startRemainTime at the end of init, which compares it with the current time
  // straight away.
  endTimestamp_ = surpass::field(rec, "endTime");

  // A base panel that takes touches on the dialog and does nothing.
  auto basePanel = eng::Node::create();
  basePanel->setContentSize(kSize);
  // Anchored at the corner and added at z 0, below the labels and buttons, so it does not cover
  // them.
  auto base = dialogs::scaleButton(*this, basePanel, &SurpassInfoAlertLayer::bgOnClicked, 1.0f);
  base->setAnchorPoint({0.0f, 0.0f});
  root->addChild(base, 0);

  // Defaults for condition and hall, replaced together when the room is found.
  std::string condition = kDefaultCondition;
  std::string hallName = kDefaultHall;
  if (auto room = challengeRoom(surpass::field(rec, "hallId"), surpass::field(rec, "roomLevel"))) {
    condition =
        room->roomLevel == 1
            ? formatCount("活动时间内，在任意场次中，胜局数优先高于对手%lld局者胜出。", cnt)
            : formatNameCount("活动时间内，在不低于%s的房间中，胜局数优先高于对手%lld局者胜出。", room->name, cnt);
    hallName = room->hallName;
  }
  conditionLabel_ = dialogs::label(condition, 22, dialogs::kTextColour, eng::TextHAlignment::Left, 440.0f);
  conditionLabel_->setName("surpassCondition");
  // Anchored at the top left, so a condition that needs more lines grows downwards from y 396.
  conditionLabel_->setAnchorPoint({0.0f, 1.0f});
  conditionLabel_->setPosition(40.0f, 396.0f);
  root->addChild(conditionLabel_, 2);
  hallLabel_ = dialogs::label(hallName, 24, {150, 60, 0}, eng::TextHAlignment::Left);
  hallLabel_->setName("surpassHall");
  hallLabel_->setAnchorPoint({0.0f, 0.5f});
  hallLabel_->setPosition(40.0f, 326.0f);
  root->addChild(hallLabel_, 2);
  auto left = dialogs::label("剩余时间", 20, dialogs::kTextColour, eng::TextHAlignment::Left);
  left->setAnchorPoint({0.0f, 0.5f});
  left->setPosition(280.0f, 326.0f);
  root->addChild(left, 2);
  // Empty at first; updateRemainTime writes the text at the end of init and then each second.
  timeLabel_ = dialogs::label("", 24, {200, 40, 20}, eng::TextHAlignment::Left);
  timeLabel_->setName("surpassTime");
  timeLabel_->setAnchorPoint({0.0f, 0.5f});
  timeLabel_->setPosition(370.0f, 326.0f);
  root->addChild(timeLabel_, 2);

  std::weak_ptr<SurpassInfoAlertLayer> weak = weakSelfAs<SurpassInfoAlertLayer>();
  prizeBtn_ = surpass::newPrizeButton(rec, [weak](RZButton& b) {
    if (auto self = weak.lock()) self->itemOnClicked(b);
  });
  placePrize(prizeBtn_, *root, 600.0f, 350.0f);

  helpBtn_ = dialogs::scaleButton(*this, newSprite("#surpass_btn_help.png"), &SurpassInfoAlertLayer::helpOnClicked);
  helpBtn_->setName("surpassRules");
  helpBtn_->setAnchorPoint({0.5f, 0.5f});
  helpBtn_->setPosition(40.0f, kSize.height - 36.0f);
  root->addChild(helpBtn_, 5);
  closeBtn_ = closeButton(*this, *root);

  // The two players: the player left, the opponent right.
  const Value nickname = getValue(kNickname);
  // A stored nickname that is not a string becomes an empty name, since asString is called only
  // after the type check.
  const std::string names[2] = {nickname.isString() ? nickname.asString() : std::string(),
                                surpass::textField(rec, "robotNickname")};
  const float xs[2] = {190.0f, 530.0f};
  // Index 0 is the player and 1 the opponent in all the paired arrays. Positions are offsets from
  // the panel centre: for the player at 190 the 260 wide panel spans 60 to 320, with the head at
  // 130 and the count at 250.
  for (int who = 0; who < 2; ++who) {
    auto panel = newScale9Sprite("#surpass_card_bg.png", xs[who], 190.0f, eng::Size{260, 170});
    panel->setName(who == 0 ? "surpassMyPanel" : "surpassRobotPanel");
    root->addChild(panel, 1);
    head_[who] = surpass::SurpassHeadNode::create(kHeadSide, "surpass_ui_13.png");
    head_[who]->setAnchorPoint({0.5f, 0.5f});
    head_[who]->setPosition(xs[who] - 60.0f, 200.0f);
    if (who == 0) {
      head_[who]->setHeadInfo(surpass::ownSex(), surpass::ownIcon());
    } else {
      // The opponent's sex and icon come from the challenge record, while the player's come from
      // the local profile helpers.
      head_[who]->setHeadInfo(surpass::field(rec, "robotSex", kMale), surpass::textField(rec, "robotIcon"));
    }
    root->addChild(head_[who], 2);
    // Names are cut to kNameWidth, because the label sits in the left part of the panel and a long
    // name would run out of it.
    nameLabel_[who] = dialogs::label(surpass::cutName(names[who], kNameWidth), 20, {255, 255, 255});
    nameLabel_[who]->setPosition(xs[who] - 60.0f, 130.0f);
    root->addChild(nameLabel_[who], 2);
    auto wins = dialogs::label("胜局", 20, {255, 236, 150});
    wins->setPosition(xs[who] + 60.0f, 240.0f);
    root->addChild(wins, 2);
    countLabel_[who] = dialogs::label("0", 44, who == 0 ? eng::Color3B{120, 255, 120} : eng::Color3B{255, 140, 120});
    countLabel_[who]->enableOutline({40, 20, 0, 255}, 3);
    countLabel_[who]->setPosition(xs[who] + 60.0f, 190.0f);
    root->addChild(countLabel_[who], 2);
    // An empty node exactly over the number and one z higher. countChanged plays its effect on it
    // and runs the delayed update there, so the label itself has no actions to manage.
    countAnchor_[who] = eng::Node::create();
    countAnchor_[who]->setPosition(xs[who] + 60.0f, 190.0f);
    root->addChild(countAnchor_[who], 3);
  }
  nameLabel_[0]->setName("surpassMyName");
  nameLabel_[1]->setName("surpassRobotName");
  countLabel_[0]->setName("surpassMyCount");
  countLabel_[1]->setName("surpassRobotCount");
  auto versus = dialogs::label("VS", 40, {255, 210, 80});
  versus->enableOutline({120, 40, 0, 255}, 3);
  versus->setPosition(kSize.width / 2.0f, 190.0f);
  root->addChild(versus, 2);

  confirmBtn_ =
      dialogs::button(*this, kNewGreenButton, "确   定", std::nullopt, &SurpassInfoAlertLayer::closeOnClicked);
  goBtn_ = dialogs::button(*this, kNewYellowButton, "立即前往", std::nullopt, &SurpassInfoAlertLayer::goOnClicked);
  // Both buttons share one spot and this flag shows exactly one: confirm when the player already
  // sits in a challenge room, go otherwise. It is read once, when the dialog is built.
  const bool atChallengeTable = gMgr().getSurpassManager().isInSurpassRoom();
  for (const auto& b : {confirmBtn_, goBtn_}) {
    if (!b) continue;
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(kSize.width / 2.0f, 52.0f);
    root->addChild(b, 4);
  }
  if (confirmBtn_) {
    confirmBtn_->setName("surpassConfirm");
    confirmBtn_->setVisible(atChallengeTable);
  }
  if (goBtn_) {
    goBtn_->setName("surpassGo");
    goBtn_->setVisible(!atChallengeTable);
  }
  // Last on purpose: reloadData writes to the count labels and startRemainTime to the time label,
  // so these have to exist. The first counts appear without the effect.
  reloadData();
  startRemainTime();
}

// Listening starts when the opening transition is over and ends when the closing one starts, so
// count effects do not play while the dialog is moving in or out.
void SurpassInfoAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, EVENT_ON_SURPASS_INFO, &SurpassInfoAlertLayer::handleOnProgressChange);
}

void SurpassInfoAlertLayer::onExitTransitionStart() {
  // Unregistered before the base class handles the exit, so no progress event reaches a dialog on
  // its way out.
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

// Works like the invitation's hideWith: one report, made before hiding, and nothing at all once
// hiding has begun.
void SurpassInfoAlertLayer::hideWith(std::optional<int> result) {
  if (getHiding()) return;
  if (!reported_) {
    reported_ = true;
    auto target = getTarget();
    if (auto* owner = targetAs<SurpassInfoAlertDidRemove>()) owner->surpassInfoAlertDidRemove(*this, result);
  }
  hide(true);
}

// Serves the close button and the confirm button alike, so the owner gets 0 for both; 1 means that
// the player wants to go to the room.
void SurpassInfoAlertLayer::closeOnClicked(RZButton&) { hideWith(0); }
void SurpassInfoAlertLayer::goOnClicked(RZButton&) { hideWith(1); }
void SurpassInfoAlertLayer::itemOnClicked(RZButton&) { surpass::showPrizeCard(surpass::record()); }

void SurpassInfoAlertLayer::helpOnClicked(RZButton&) {
  auto controller = ControllerBase::current();
  if (controller && controller->getAlertRootLayer()) {
    controller->getAlertRootLayer()->addAlertLayerWithConfig(AlertId::kSurpassGameRule);
  }
  // The click is recorded even when no alert layer was there to show the rules.
  gRZSTMgr().stLESurpassGameInfo(Value(kLESurpassInfoAlertClick), surpass::record(), Value("规则"));
}

// Copies both win counts into the members and shows them at once. The members are what
// handleOnProgressChange later compares against.
void SurpassInfoAlertLayer::reloadData() {
  const Value& rec = surpass::record();
  myWinCount_ = surpass::field(rec, "myWinCnt");
  himWinCount_ = surpass::field(rec, "robotWinCnt");
  countLabel_[0]->setString(std::to_string(myWinCount_));
  countLabel_[1]->setString(std::to_string(himWinCount_));
}

// Expects the new count to be in its member already. The effect starts first and the number
// changes after kCountDelay, so the old value stays visible for a moment.
void SurpassInfoAlertLayer::countChanged(int who) {
  surpass::playCountEffect(*countAnchor_[who], true);
  const std::int64_t value = who == 0 ? myWinCount_ : himWinCount_;
  std::weak_ptr<eng::Label> label = countLabel_[who];
  // The action carries a copy of the value and a weak label: a later change does not alter a
  // pending update, and a label that is gone by then is skipped.
  countAnchor_[who]->runAction(
      eng::Sequence::create({eng::DelayTime::create(kCountDelay), eng::CallFunc::create([label, value] {
                               if (auto l = label.lock()) l->setString(std::to_string(value));
                             })}));
}

// The event's argument is not used; the counts are read afresh from the record. If the player goes
// from 2 to 3 while the opponent stays at 1, only the left number is animated, and an event
// without a change does nothing.
void SurpassInfoAlertLayer::handleOnProgressChange(const Value&) {
  const Value& rec = surpass::record();
  const std::int64_t mine = surpass::field(rec, "myWinCnt");
  const std::int64_t his = surpass::field(rec, "robotWinCnt");
  if (mine != myWinCount_) {
    myWinCount_ = mine;
    countChanged(0);
  }
  if (his != himWinCount_) {
    himWinCount_ = his;
    countChanged(1);
  }
}

void SurpassInfoAlertLayer::startRemainTime() {
  // The handle is stored before the first update, because updateRemainTime returns early while
  // timer_ is 0. The direct call then fills the label without waiting a second.
  timer_ = surpass::everySecond(*this, &SurpassInfoAlertLayer::updateRemainTime);
  updateRemainTime();
}

void SurpassInfoAlertLayer::updateRemainTime() {
  if (timer_ == 0) return;
  const std::int64_t now = RZTime::GetCurrentTime();
  // The end second itself still counts: with an end of 1000, a time of 1000 shows zero seconds
  // left and 1001 stops the timer. The label then keeps its last text.
  if (now > endTimestamp_) {
    surpass::stopEverySecond(*this, timer_);
    return;
  }
  timeLabel_->setString(surpass::clockText(endTimestamp_ - now));
}

}  // namespace mj
