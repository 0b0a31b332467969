/*
 * Builds the profile bar, its round head, the top menu and the background picture out of engine
 * nodes. The bar reads switches, stored values and money through its ProfileServices: init()
 * chooses and places the parts, and resetData() later pushes fresh values through the setters.
 * Presses and counter events come back to the bar or menu, which passes them to its target by
 * interface or acts through the services. Which parts exist is settled in init(), so the pointer
 * of a part left out stays null, and the bar's setters skip it.
 */
#include "app/uikit/ProfileNode.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ExtLog.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/engineExt/LabelFitting.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RichTextMarkup.h"
#include "app/uikit/UiKit.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kWhite{255, 255, 255};

}  // namespace

// Returned by reference so that start-up steps can bind the remaining services in place. The
// static is built on the first call; its lambdas read the stores when they are called, not when
// they are bound.
ProfileServices& profileServicesInForce() {
  static ProfileServices s = [] {
    ProfileServices made;
    made.isGuest = [] { return getValue(kIsGuest, false).asBool(); };
    made.storedNickname = [] { return getValue(kNickname, "").asString(); };
    made.storedIconUrl = [] { return NetHeadImageUrl(getValue(kIcon, "").asString()); };
    made.storedSex = [] { return static_cast<int>(getValue(kSex, 0).asInt()); };
    made.onlineSwitch = [](std::string_view key) { return gParamsManager().getBoolValueWithVersionCode(key); };
    made.enterScene = [](std::string_view scene, const Value& params) {
      // Without a running app the request is dropped.
      if (GameApp* a = app()) a->enterScene(scene, params);
    };
    return made;
  }();
  return s;
}

ProfileServices defaultProfileServices() { return profileServicesInForce(); }

// ---- SceneHeadNode

void SceneHeadNode::init() {
  HeadButtonNode::init();
  vip_ = VipIconNode::create();
  vip_->setScale(0.28f);
  // In the 82 x 82 head this puts the badge at (41, 6), over the lower rim. It stays hidden until
  // setVipInfo() gets a level above 0.
  vip_->setPosition(getSize().width / 2.0f, getSize().height / 2.0f - 35.0f);
  vip_->setVisible(false);
  addChild(vip_, 5);
}

std::shared_ptr<eng::Node> SceneHeadNode::getMarkSprite() { return newCircleNode(38); }

std::shared_ptr<eng::Node> SceneHeadNode::getFrameSprite() { return newSprite(kFrame); }

// Needs init() to have run, since that creates the badge. A level of 0 or below just hides it and
// leaves the old pictures in place.
void SceneHeadNode::setVipInfo(std::int64_t level, const std::string& icon) {
  if (level > 0) {
    vip_->setLevelIcon(formatNumberStr(std::to_string(level), "#font_num_vip_", 1.12), "#" + icon);
    vip_->setVisible(true);
  } else {
    vip_->setVisible(false);
  }
}

// Changes visibility alone; the next setVipInfo() decides it again from the level.
void SceneHeadNode::setVipIconVisible(bool visible) { vip_->setVisible(visible); }

// ---- ProfileNode

template <class Report, class Call>
void ProfileNode::report(Call call) {
  // The target is looked up at each report. With no target, or one that does not implement Report,
  // the cast gives null and the event is dropped, so a screen implements just the reports it
  // wants.
  auto target = getTarget();
  if (auto* t = dynamic_cast<Report*>(target.get())) call(*t);
}

std::shared_ptr<RZButton> ProfileNode::imageButton(const char* picture, std::function<void(ProfileNode&)> action) {
  auto button = ButtonHelper::createScaleButton(newSprite(picture), kPressScale);
  // The bar holds the button and the button holds this listener, so a strong capture would be a
  // cycle that keeps both alive. Locking also keeps the bar alive until the action returns, even
  // if the action closes the screen.
  std::weak_ptr<ProfileNode> weak = weakSelfAs<ProfileNode>();
  button->setClickedListener([weak, action = std::move(action)](RZButton&) {
    if (auto self = weak.lock()) action(*self);
  });
  // The button starts as a child of the bar itself; buildRightGroup() moves its own buttons into
  // the right group afterwards.
  addChild(button, 5);
  return button;
}

void ProfileNode::init() {
  const eng::Size screen = screenSize();
  width_ = params_.width.value_or(screen.width - 90.0f);
  setContentSize({width_, kHeight});
  const ProfileServices& s = params_.services;
  // The same switch adds the exit button in buildHeadGroup(), so button and right margin go
  // together. With the head hidden, the margin depends on the screen's shape instead: 1624 x 750
  // is about 2.17 and gets 32, 1280 x 720 is about 1.78 and gets 0.
  const bool exitOn = !params_.hideHeadNode && s.onlineSwitch(kConfigHomeExitButtonOpen);
  if (exitOn) {
    rightMargin_ = 32.0f;
  } else if (params_.hideHeadNode && screen.width / screen.height > 2.0f) {
    rightMargin_ = 32.0f;
  }
  // rightGap can widen the margin but not narrow it: with a margin of 32, a gap of 20 leaves 32
  // and a gap of 50 gives 50. This has to be settled before buildRightGroup(), which places the
  // group by it.
  rightMargin_ = std::max(rightMargin_, params_.rightGap);
  // Read before the head group is built, because the guest mark takes its first visibility from
  // it.
  guestState_ = s.isGuest();
  if (!params_.hideHeadNode) buildHeadGroup();
  buildRightGroup();
}

void ProfileNode::buildHeadGroup() {
  const ProfileServices& s = params_.services;
  const float h = kHeight;
  float x = 0.0f;
  if (s.onlineSwitch(kConfigHomeExitButtonOpen)) {
    exit_ = imageButton("#public_topbar_quit.png", [](ProfileNode& bar) {
      // The statistic goes out first, as the back action may leave this screen.
      bar.params_.services.homeMenuClicked("退出按钮", false, "");
      bar.params_.services.backAction();
    });
    exit_->setAnchorPoint({0.5f, 0.5f});
    exit_->setPosition(71.0f, h - 28.0f);
    x = 92.0f;
  }
  head_ = SceneHeadNode::create();
  head_->setAnchorPoint({0.0f, 1.0f});
  // The left edge is at 117 with the exit button and at 25 without. The labels and shortcuts are
  // measured from it, so they shift along with the head.
  head_->setPosition(x + 25.0f, h);
  // Any stored sex other than kMale gets the female default picture.
  head_->setIconUrl(s.storedIconUrl(), s.storedSex() == kMale ? kDefaultHeadMale : kDefaultHeadFemale);
  std::weak_ptr<ProfileNode> weak = weakSelfAs<ProfileNode>();
  head_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) {
      self->report<ProfileDidClickedHead>([&self](ProfileDidClickedHead& t) { t.profileDidClickedHead(*self); });
    }
  });
  addChild(head_, 5);

  const float left = head_->getPositionX();
  nickname_ = newRZLable({.text = getNicknameLabelString(140, s.storedNickname(), 24), .size = 20});
  nickname_->setAnchorPoint({0.0f, 0.5f});
  nickname_->setPosition(left + 100.0f, h / 2.0f + 46.0f);
  addChild(nickname_, 5);
  level_ = newRZLable({.text = "等级: --", .size = 15});
  level_->setAnchorPoint({0.0f, 0.5f});
  level_->setPosition(left + 100.0f, h / 2.0f + 25.0f);
  addChild(level_, 5);
  guest_ = newRZLable({.text = "游客", .size = 15, .color = eng::Color4B{255, 196, 64, 255}});
  guest_->setAnchorPoint({0.0f, 0.5f});
  // Uses the measured end of the level text, so the level label must already have its text, anchor
  // and position.
  guest_->setPosition(level_->getBoundingBox().getMaxX() + 8.0f, level_->getPositionY());
  guest_->setVisible(guestState_);
  addChild(guest_, 5);

  kefu_ = imageButton("#public_topbar_kefu.png", [](ProfileNode& bar) {
    bar.report<ProfileDidClickedKefu>([&bar](ProfileDidClickedKefu& t) { t.profileDidClickedKefu(bar); });
  });
  // Asked once, while building. If the centre is closed then, the button and its red point do not
  // exist and setCustomizedRedPointVisible() does nothing.
  if (s.isTeQuanOpen()) {
    customized_ = imageButton("#public_topbar_tequan.png", [](ProfileNode& bar) {
      bar.report<ProfileDidClickedCustomized>(
          [&bar](ProfileDidClickedCustomized& t) { t.profileDidClickedCustomized(bar); });
    });
    customizedPoint_ = RedPointNode::create();
    const eng::Size size = customized_->getContentSize();
    customizedPoint_->setPosition(size.width, size.height);
    customized_->addChild(customizedPoint_, 10);
  }
  if (s.onlineSwitch(kSocialCenterOpen)) {
    social_ = imageButton("#public_topbar_social.png", [](ProfileNode& bar) {
      bar.report<ProfileDidClickedSocialCenter>(
          [&bar](ProfileDidClickedSocialCenter& t) { t.profileDidClickedSocialCenter(bar); });
    });
  }
  placeShortcuts();
}

// Lays the existing shortcuts out in a row 57 apart, starting 240 right of the head. A missing
// button leaves no gap: with the head at 117 the places are 357, 414 and 471, and without the
// customized button the social one moves up to 414. Positions are computed afresh, so repeated
// calls are harmless.
void ProfileNode::placeShortcuts() {
  if (!head_) return;
  float x = head_->getPositionX() + 240.0f;
  for (const auto& button : {kefu_, customized_, social_}) {
    if (!button) continue;
    button->setAnchorPoint({0.0f, 0.5f});
    button->setPosition(x, kHeight / 2.0f + 51.0f);
    x += 57.0f;
  }
}

// Fills the group from right to left. Its origin is the bar's right end less the margin, and x is
// the right edge of the next item, so it runs negative: a setting button 60 wide leaves x at -70
// for its neighbour.
void ProfileNode::buildRightGroup() {
  const ProfileServices& s = params_.services;
  right_ = eng::Node::create();
  right_->setPosition(width_ - rightMargin_, kHeight - 28.0f);
  addChild(right_, 5);
  float x = 0.0f;
  if (params_.showSettingNode) {
    setting_ = imageButton("#public_topbar_setting.png", [](ProfileNode& bar) {
      bar.report<ProfileDidClickedSetting>([&bar](ProfileDidClickedSetting& t) { t.profileDidClickedSetting(bar); });
    });
    // Moved before it is positioned, because the coordinates below are those of the right group.
    setting_->reparent(*right_, 0);
    setting_->setAnchorPoint({1.0f, 0.5f});
    setting_->setPosition(x, 0.0f);
    x -= setting_->getContentSize().width + 10.0f;
  }
  const auto counter = [this](std::shared_ptr<GoldButtonNode> node, float rightEdge) {
    // Makes the bar the receiver of the counter's add presses and position changes, which arrive
    // in goldDidClickedAdd() and goldDidUpdatePosition().
    node->setTarget(selfAs<ProfileNode>());
    node->setAnchorPoint({1.0f, 0.0f});
    node->setPositionX(rightEdge);
    right_->addChild(node);
    return node;
  };
  // Single mode ends here, so gold_, diamond_ and single_ stay null and their setters do nothing.
  if (params_.isSingle) {
    x -= 10.0f;
    bean_ = counter(BeanButtonNode::create(), x);
    return;
  }
  if (params_.showSingleBtn && s.onlineSwitch(kConfigSingleOpen)) {
    single_ = imageButton("#public_topbar_djc.png", [](ProfileNode& bar) {
      const ProfileServices& services = bar.params_.services;
      services.homeMenuClicked("单机", false, "");
      // The hall ids are fetched at the press, so the scene gets the list as it stands then.
      Value halls = Value::list();
      for (std::int64_t id : services.singleHallIds()) halls.push(id);
      services.enterScene("RoomScene", Value::map({{"isSingle", true}, {"hallIdList", halls}}));
    });
    single_->reparent(*right_, 0);
    single_->setAnchorPoint({1.0f, 0.5f});
    single_->setPosition(x, 0.0f);
    x -= single_->getContentSize().width + 13.0f;
  }
  // Beside the head group the diamond counter needs a bar at least 935 wide, which at the default
  // width means a screen of 1025. With the head hidden it is always built.
  if (params_.hideHeadNode || width_ >= 935.0f) {
    diamond_ = counter(DiamondButtonNode::create(), x);
    diamond_->playGrowAnim();
  }
  // This x is provisional; updateGoldPosition() sets the final one from the finished diamond
  // counter.
  gold_ = counter(GoldButtonNode::create(), x);
  gold_->playGrowAnim();
  updateGoldPosition();
}

void ProfileNode::updateGoldPosition() {
  // There is no gold counter in single mode, nor while buildRightGroup() is still making the
  // diamond one.
  if (!gold_) return;
  if (diamond_) {
    // Both counters are anchored at their right edge, so the diamond's left edge is its x less its
    // width: at -70 and 180 wide, gold ends at -260.
    gold_->setPositionX(diamond_->getPositionX() - diamond_->getContentSize().width - 10.0f);
  } else {
    gold_->setPositionX(0.0f);
  }
}

// Whichever counter reports, the gold one is placed again, since its place depends on the
// diamond's width.
void ProfileNode::goldDidUpdatePosition(GoldButtonNode&) { updateGoldPosition(); }

// All counters report through this one interface, so the sender is told apart by address. A
// counter that is not one of the three is ignored.
void ProfileNode::goldDidClickedAdd(GoldButtonNode& counter) {
  if (gold_ && &counter == gold_.get()) {
    report<ProfileDidClickedAddGold>([this](ProfileDidClickedAddGold& t) { t.profileDidClickedAddGold(*this); });
  } else if (diamond_ && &counter == diamond_.get()) {
    report<ProfileDidClickedAddDiamond>(
        [this](ProfileDidClickedAddDiamond& t) { t.profileDidClickedAddDiamond(*this); });
  } else if (bean_ && &counter == bean_.get()) {
    report<ProfileDidClickedAddBean>([this](ProfileDidClickedAddBean& t) { t.profileDidClickedAddBean(*this); });
  }
}

void ProfileNode::setHead(const std::string& url, const std::string& defaultPicture) {
  if (head_) head_->setIconUrl(url, defaultPicture);
}

void ProfileNode::setNickname(const std::string& text, eng::Color3B colour) {
  if (!nickname_) return;
  nickname_->setString(text);
  nickname_->setTextColor(eng::Color4B(colour));
}

void ProfileNode::setLevel(std::optional<std::int64_t> level, bool isFull) {
  if (!level_) return;
  // An unknown level shows the dashes even when isFull is set. Level 12 reads "等级: 12级"; a full
  // level shows the words for it in place of the number.
  if (!level) {
    level_->setString("等级: --");
  } else {
    level_->setString(std::string("等级: ") + (isFull ? "已满级" : std::to_string(*level) + "级"));
  }
  // The guest mark follows the level's end, whose width changes with the text.
  if (guest_) guest_->setPosition(level_->getBoundingBox().getMaxX() + 8.0f, level_->getPositionY());
}

void ProfileNode::setVipInfo(std::int64_t level, const std::string& icon) {
  if (head_) head_->setVipInfo(level, icon);
}

void ProfileNode::setVipIconVisible(bool visible) {
  if (head_) head_->setVipIconVisible(visible);
}

// A counter that was not built is skipped, which lets resetData() set all three without knowing
// the bar's mode.
void ProfileNode::setGold(std::optional<std::string> text, double delay, bool animate) {
  if (gold_) gold_->setString(std::move(text), delay, animate);
}
void ProfileNode::setDiamond(std::optional<std::string> text, double delay, bool animate) {
  if (diamond_) diamond_->setString(std::move(text), delay, animate);
}
void ProfileNode::setBean(std::optional<std::string> text, double delay, bool animate) {
  if (bean_) bean_->setString(std::move(text), delay, animate);
}

void ProfileNode::setCustomizedRedPointVisible(bool visible) {
  if (!customizedPoint_) return;
  if (visible) {
    customizedPoint_->show();
  } else {
    customizedPoint_->hide();
  }
}

void ProfileNode::resetData(const std::optional<ProfileRecord>& record) {
  const ProfileServices& s = params_.services;
  // Unknown money becomes an empty text, while a known 0 is formatted like any other amount.
  const auto money = [](std::optional<std::int64_t> v) { return v ? stringWithNumer(*v) : std::string(); };
  setGold(money(s.gold()));
  setDiamond(money(s.diamond()));
  setBean(std::to_string(s.beans()));
  // Without a record the refresh ends here: the money is new, the head group keeps what it showed.
  if (!record) return;
  lastRecord_ = record;
  setHead(record->iconUrl, record->defaultIconImage);
  // White unless the player has a VIP level and a colour that can be parsed. It is passed on every
  // time, so a colour from an earlier record does not linger.
  eng::Color3B colour = kWhite;
  if (record->vipLevel > 0 && record->vipNicknameColor) {
    colour = richtext::convertColor(std::string_view(*record->vipNicknameColor)).value_or(kWhite);
  }
  setNickname(record->nickname.value_or(""), colour);
  setLevel(record->level, record->isFullLevel);
  setVipInfo(record->vipLevel, record->vipIcon);
  const bool guest = s.isGuest();
  // Acts on a change of state alone. level_ needs no check of its own, because it is created
  // together with guest_, just before it.
  if (guest_ && guest != guestState_) {
    guest_->setPosition(level_->getBoundingBox().getMaxX() + 8.0f, level_->getPositionY());
    guestState_ = guest;
    guest_->setVisible(guest);
  }
  placeShortcuts();
}

// ---- SceneMenuNode

void SceneMenuNode::init() {
  const eng::Size screen = screenSize();
  setContentSize(screen);
  if (!params_.hideTopBar) {
    bar_ = newScale9Sprite(params_.topBarBg, 0.0f, screen.height, eng::Size{screen.width, params_.topBarWidth});
    bar_->setAnchorPoint({0.0f, 1.0f});
    addChild(bar_, 0);
  }
  // Leaves out the title as well as the back button.
  if (params_.isNotBack) return;
  auto holder = eng::Node::create();
  holder->setContentSize({100, 88});
  // Added before the arrow so that it is drawn beneath it; both are centred in the 100 x 88
  // holder.
  if (!params_.isNotBackBg) holder->addChild(newSprite(kBackBacking, 50, 44));
  holder->addChild(newSprite(kReturn, 50, 44));
  back_ = ButtonHelper::createScaleButton(holder, 1.06f, eng::Size{100, 88});
  back_->setAnchorPoint({0.0f, 1.0f});
  // The holder sticks out 5 past the left edge and 18 above the top, which puts the arrow's centre
  // at x 45, 26 below the top of the screen.
  back_->setPosition(-5.0f, screen.height + 18.0f);
  std::weak_ptr<SceneMenuNode> weak = weakSelfAs<SceneMenuNode>();
  back_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->backOnClicked();
  });
  addChild(back_, 2);
  if (!params_.titleUrl.empty()) {
    title_ = newSprite(params_.titleUrl);
    title_->setAnchorPoint({0.0f, 1.0f});
    title_->setPosition(136.0f, screen.height - 15.0f);
    addChild(title_, 1);
  }
}

// A target that does not implement the report, or no target at all, leaves the press without
// effect.
void SceneMenuNode::backOnClicked() {
  auto target = getTarget();
  if (auto* t = dynamic_cast<SceneMenuDidClickedBack*>(target.get())) t->sceneMenuDidClickedBack(*this);
}

// ---- SceneBackgroundLayer

void SceneBackgroundLayer::init() {
  LayerBase::init();
  const eng::Size screen = screenSize();
  picture_ = newSprite(image_, screen.width / 2.0f, screen.height / 2.0f);
  const float w = picture_->getContentSize().width;
  // One factor for both axes keeps the proportions: a picture 1280 wide on a 1600 screen is scaled
  // by 1.25, and its height follows. A picture without width keeps its scale, which avoids
  // dividing by zero.
  if (w > 0.0f) picture_->setScale(screen.width / w);
  addChild(picture_);
}

}  // namespace mj
