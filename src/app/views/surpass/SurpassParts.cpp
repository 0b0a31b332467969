/*
 * Reads the challenge record defensively and builds the small pieces that the challenge's views
 * share. The readers turn a null record or a field of the wrong type into a default, so a view can
 * be filled before the first fetch. One prize reader feeds both the prize button and the item
 * card, which keeps the two in agreement on when there is a prize. The effects put a named child
 * on an anchor, and a replay first removes the child of that name.
 */
#include "app/views/surpass/SurpassParts.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/UserData.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"

namespace mj::surpass {

const Value& record() { return gMgr().getSurpassManager().getSurpassGameInfo(); }

// The map test comes first because a null record has no keys to look up. A number held as text
// counts as missing and gives `def`.
std::int64_t field(const Value& rec, std::string_view key, std::int64_t def) {
  if (!rec.isMap()) return def;
  const Value& v = rec[std::string(key)];
  return v.isNumber() ? v.asInt(def) : def;
}

std::string textField(const Value& rec, std::string_view key) {
  if (!rec.isMap()) return {};
  const Value& v = rec[std::string(key)];
  return v.isString() ? v.asString() : std::string();
}

int status(const Value& rec) { return static_cast<int>(field(rec, "surpassStatus")); }

std::optional<ItemRecord> prize(const Value& rec) {
  if (!rec.isMap() || !rec["item"].isMap()) return std::nullopt;
  const Value& item = rec["item"];
  const std::int64_t id = field(item, "id");
  // A missing id and an id of 0 both read as 0 here, so both mean no prize.
  if (id == 0) return std::nullopt;
  ItemRecord out;
  out.id = id;
  if (item["count"].isNumber()) out.count = item["count"].asInt();
  return out;
}

std::string clockText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  // Minutes are not folded into hours. The largest 64-bit value gives 18 digits of minutes, so
  // with the colon, two digits and the end mark the text takes 22 of the 32 bytes.
  std::snprintf(text, sizeof text, "%lld:%02d", static_cast<long long>(seconds / 60), static_cast<int>(seconds % 60));
  return text;
}

std::string cutName(const std::string& text, std::size_t limit) {
  if (text.empty() || limit == 0) return {};
  std::string out;
  std::size_t width = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const bool wide = static_cast<unsigned char>(text[i]) > 128;
    const std::size_t bytes = wide ? 3 : 1;
    width += wide ? 2 : 1;
    // Tested before the character is added, and the dots are not counted: with limit 5, "abcde"
    // comes back whole, "abcdef" gives "abcde...", and three wide characters (2, 4, 6) give two
    // and the dots.
    if (width > limit) {
      out += "...";
      break;
    }
    // A wide character cut short by the end of the text keeps what is there.
    out.append(text, i, bytes);
    i += bytes;
  }
  return out;
}

// ---- the head

void SurpassHeadNode::init() {
  addPlist(kSheet);
  HeadButtonNode::init();
  setEnabled(false);
  setHeadInfo(1, {});
}

std::shared_ptr<eng::Node> SurpassHeadNode::getMarkSprite() {
  // Drawn round its origin, which the head places at its middle.
  return newCircleNode(side_ / 2.0f - 1.0f);
}

std::shared_ptr<eng::Node> SurpassHeadNode::getFrameSprite() {
  auto frame = newSprite("#" + frame_);
  // Fits by width alone: a 92-point frame on a side of 46 is scaled to 0.5. The test keeps an
  // empty picture from dividing by zero.
  if (const float w = frame->getContentSize().width; w > 0.0f) frame->setScale(side_ / w);
  return frame;
}

void SurpassHeadNode::setHeadInfo(std::int64_t sex, const std::string& icon) {
  // Any value other than kMale is stored as 0, so getShownSex gives one of two values.
  sex_ = sex == kMale ? kMale : 0;
  auto user = UserData::create(Value::map({{"sex", Value(sex_)}, {"icon", Value(icon)}}));
  setSex(static_cast<int>(sex_));
  setIconUrl(user ? user->getSmallIconUrl() : std::string(), user ? user->getDefaultIconImage() : std::string());
}

std::int64_t ownSex() {
  const Value sex = getValue(kSex);
  return sex.isNumber() ? sex.asInt() : kMale;
}

std::string ownIcon() {
  const Value icon = getValue(kIcon);
  return icon.isString() ? icon.asString() : std::string();
}

// ---- the prize

std::shared_ptr<eng::Sprite> newGlow() {
  auto glow = newSprite("#anim_btn_glow_3_01.png");
  glow->setBlendMode(eng::BlendMode::Additive);
  glow->setName("surpassPrizeGlow");
  // Nothing plays while the sheet is missing; the first frame alone stays.
  if (auto animation = addAnimationCache(kGlowPrefix, "%02d", 1, kGlowFrames, 0.1)) {
    // Thirteen frames at 0.1 s make a round of 1.3 s, repeated until the sprite goes.
    glow->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
  }
  return glow;
}

std::shared_ptr<RZButton> newPrizeButton(const Value& rec, std::function<void(RZButton&)> onClick) {
  auto face = eng::Node::create();
  face->setContentSize({120, 120});
  auto icon = ItemNode::create(true);
  icon->resetData(prize(rec));
  icon->setScale(104.0f / 120.0f);
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setPosition(60.0f, 60.0f);
  icon->setName("surpassPrizeIcon");
  face->addChild(icon, 0);
  auto glow = newGlow();
  glow->setPosition(60.0f, 60.0f);
  face->addChild(glow, 1);
  auto button = ButtonHelper::createScaleButton(face, 1.03f);
  button->setName("surpassPrize");
  button->setClickedListener(std::move(onClick));
  return button;
}

void showPrizeCard(const Value& rec) {
  const auto item = prize(rec);
  auto controller = ControllerBase::current();
  if (!item || !controller || !controller->getAlertRootLayer()) return;
  Value data = Value::map({{"id", Value(item->id)}});
  if (item->count) data.set("count", Value(*item->count));
  controller->getAlertRootLayer()->showRegisteredView(kSignCellInfoView, Value::map({{"data", data}}));
}

// ---- effects

void playCountEffect(eng::Node& anchor, bool big) {
  if (auto old = anchor.getChildByName(kCountEffectName)) old->removeFromParent();
  auto star = newSprite("#surpass_ui_count.png");
  star->setName(kCountEffectName);
  star->setScale(big ? 0.6f : 0.4f);
  star->setBlendMode(eng::BlendMode::Additive);
  anchor.addChild(star);
  // The spawn lasts as long as its longer part: the growth ends at 0.27 s, the fade at 0.4 s, and
  // then the star removes itself.
  star->runAction(eng::Sequence::create(
      {eng::Spawn::create({eng::ScaleTo::create(0.27, big ? 1.4f : 1.0f), eng::FadeTo::create(0.4, 0)}),
       eng::RemoveSelf::create()}));
}

void playDefeatMark(eng::Node& anchor) {
  if (auto old = anchor.getChildByName(kDefeatMarkName)) old->removeFromParent();
  auto mark = newSprite("#surpass_ui_defeat.png");
  mark->setName(kDefeatMarkName);
  mark->setScale(2.0f);
  mark->setOpacity(0);
  anchor.addChild(mark);
  // No removal follows, so the mark stays on the anchor: it shrinks from double to full size while
  // it appears.
  mark->runAction(eng::Spawn::create({eng::ScaleTo::create(0.3, 1.0f), eng::FadeTo::create(0.3, 255)}));
}

void playClick() { playClickSound(); }

}  // namespace mj::surpass
