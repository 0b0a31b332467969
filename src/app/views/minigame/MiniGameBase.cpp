/*
 * Gives mini-game buttons their press feedback and red point badges, and sets up the play layer of
 * a game. A press stores the button's scale in pressedScale_ and the release takes it back from
 * there. Badges are found by child name, so newRedPoint and setRedPointInfo depend on the same two
 * names. The layer's init prepares record, paths and model in turn before it hands over to
 * initLayout.
 */
#include "app/views/minigame/MiniGameBase.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/UiKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace minigame {

constexpr const char* kRedPointName = "imgRedPoint";
constexpr const char* kRedTitleName = "txtRedTitle";
constexpr float kRedPointPadding = 21.0f;
constexpr float kRedPointMinWidth = 34.0f;

// Where a red point stood when it was first set.
struct RedPointHome {
  std::optional<eng::Vec2> at{};
};

// The face must not be null: its content size becomes the button's size.
std::shared_ptr<MiniGameButton> MiniGameButton::create(const std::shared_ptr<eng::Node>& face,
                                                       const std::string& name) {
  auto button = RZButton::createWithNode<MiniGameButton>(face->getContentSize(), face);
  button->setName(name);
  return button;
}

void MiniGameButton::setButtonEvent(ButtonHandlers handlers, float step, bool silent) {
  handlers_ = std::move(handlers);
  step_ = step;
  silent_ = silent;
}

bool MiniGameButton::onTouchBegan(eng::Vec2 p) {
  if (!getEnabled() || !isRealVisible(*this) || !containsWorldPoint(p)) return false;
  pressedScale_ = getScale();
  // The step is added, not multiplied: a button at scale 0.8 with step 0.05 goes to 0.85.
  setScale(*pressedScale_ + step_);
  // The handler may remove the button.
  std::shared_ptr<eng::Node> keep = shared_from_this();
  if (handlers_.touchBegan) handlers_.touchBegan(*this);
  return true;
}

// The release point is ignored, so letting go outside the button still calls touchEnded. The scale
// is restored before the handler runs, so a scale the handler sets is kept.
void MiniGameButton::onTouchEnded(eng::Vec2) {
  setScale(pressedScale_.value_or(1.0f));
  pressedScale_.reset();
  // silent_ is read after the handler, which may have removed the button; this reference keeps it
  // alive until then.
  std::shared_ptr<eng::Node> keep = shared_from_this();
  if (handlers_.touchEnded) handlers_.touchEnded(*this);
  if (!silent_) playClickSound();
}

// 99 gives "99" and 100 gives "99+"; zero, a negative or a missing number gives an empty title. A
// text wins over a number.
std::string redPointTitle(const std::string& text, std::optional<std::int64_t> number) {
  if (!text.empty()) return text;
  if (number && *number > 0) return *number > 99 ? std::string("99+") : std::to_string(*number);
  return {};
}

std::shared_ptr<eng::Node> newRedPoint() {
  auto point = newScale9Sprite("#minigame202_redpoint.png", std::nullopt, std::nullopt,
                               eng::Size{kRedPointMinWidth, kRedPointMinWidth});
  point->setName(kRedPointName);
  point->setVisible(false);
  auto title = newRZLable(
      {.text = "", .size = 20.0f, .color = eng::Color3B{255, 255, 255}, .align = eng::TextHAlignment::Center});
  title->setName(kRedTitleName);
  title->setAnchorPoint({0.5f, 0.5f});
  point->addChild(title, 1);
  return point;
}

bool setRedPointInfo(eng::Node& button, bool visible, const std::string& text, std::optional<std::int64_t> number,
                     float offset) {
  auto point = button.getChildByName(kRedPointName);
  if (!point) return false;
  auto title = std::dynamic_pointer_cast<eng::Label>(point->getChildByName(kRedTitleName));
  // The offset survives here only for a non-empty text. Without a title child neither branch runs,
  // and the offset is used as passed.
  if (title && (!text.empty() || number)) {
    const std::string shown = redPointTitle(text, number);
    if (text.empty()) offset = 0.0f;
    title->setString(shown);
  } else if (title) {
    title->setString("");
    offset = 0.0f;
  }
  const float titleWidth = title ? title->getContentSize().width : 0.0f;
  // The title is measured after its new string is set. A title 10 wide gives 31, raised to 34; one
  // 30 wide gives 51.
  const float width = std::max(titleWidth + kRedPointPadding, kRedPointMinWidth);
  const eng::Size size{width, point->getContentSize().height};
  point->setContentSize(size);
  // The point's place is remembered the first time, so repeated calls do not walk it away.
  auto& home = point->attachment<RedPointHome>();
  if (!home.at) home.at = point->getPosition();
  // The offset counts from the remembered place: with home x 100, an offset of 5 gives 95 on every
  // call and 0 returns it to 100. A position set elsewhere later is overwritten here.
  point->setPosition(home.at->x - offset, home.at->y);
  if (title) title->setPosition(size.width / 2.0f, size.height / 2.0f);
  point->setVisible(visible);
  return true;
}

}  // namespace minigame

// For id 202 the image folder becomes "image/minigame_202/". The model is made here and not in the
// constructor, so an override of makeGameManager takes effect; it may return null. initLayout
// comes last because a game's screen may use the record, paths and model.
void MiniGameLayerBase::init() {
  MiniGameNodeBase::init();
  setContentSize(screenSize());
  MiniGamesManager& games = gMgr().getMiniGamesManager();
  gameInfo_ = games.getCurGameInfo();
  const std::string id = std::to_string(gameId_);
  srcRootPath_ = "app/views/minigames/minigame_" + id + "/";
  resRootPath_ = "image/minigame_" + id + "/";
  layoutRootPath_ = "minigame_" + id + "/";
  gameManager_ = makeGameManager();
  if (gameManager_) gameManager_->init();
  initLayout();
}

std::shared_ptr<game202::GameManager> MiniGameLayerBase::makeGameManager() {
  return std::make_shared<game202::GameManager>();
}

int MiniGameLayerBase::hostStatus() const {
  auto* h = host();
  return h ? h->getGameStatus() : 0;
}

}  // namespace mj
