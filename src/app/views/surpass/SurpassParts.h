#pragma once
// What the robot challenge's views share: the reports they make to their owner, the reading of
// the challenge record (SurpassManager's one record; a missing field counts as 0), the clock
// texts, the name cut of the progress dialog, the round head with its frame, the prize icon with
// its glow, and the small count and defeat effects.
//
// Reports (see app/uikit/ViewTarget.h): the banner reports its clicks and the lapse of the
// invitation, the progress box asks for the progress dialog, the two dialogs say how they were
// closed. The table's challenge node (SurpassUINode) answers all of them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/uikit/ItemNode.h"
#include "app/uikit/TableWidgets.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace eng {
class Sprite;
}

namespace mj {

class AlertLayerBase;
class RZButton;
class SurpassInviteNode;
class SurpassInfoNode;

// The banner's click kinds.
enum class SurpassInviteClick { kSignUp = 1, kBanner = 2, kClose = -1 };

class SurpassInviteNodeDidClick {
 public:
  virtual ~SurpassInviteNodeDidClick() = default;
  virtual void surpassInviteNodeDidClick(SurpassInviteNode& banner, int kind) = 0;
};
class OnSurpassInviteTimeout {
 public:
  virtual ~OnSurpassInviteTimeout() = default;
  virtual void onSurpassInviteTimeout(SurpassInviteNode& banner) = 0;
};
class OnShowSurpassInfoLayer {
 public:
  virtual ~OnShowSurpassInfoLayer() = default;
  virtual void onShowSurpassInfoLayer(SurpassInfoNode& box) = 0;
};
// The result is 1 join, -1 refuse, 0 closed by the player, none when the alert stack closed it.
class SurpassInviteAlertDidRemove {
 public:
  virtual ~SurpassInviteAlertDidRemove() = default;
  virtual void surpassInviteAlertDidRemove(AlertLayerBase& dialog, std::optional<int> result) = 0;
};
// The result is 1 go to the challenge's room, 0 closed by the player, none when the stack closed it.
class SurpassInfoAlertDidRemove {
 public:
  virtual ~SurpassInfoAlertDidRemove() = default;
  virtual void surpassInfoAlertDidRemove(AlertLayerBase& dialog, std::optional<int> result) = 0;
};

namespace surpass {

// The challenge's own sheet (heads' frames, banner, box, cards, result panel, glow frames).
inline constexpr const char* kSheet = "texture/surpass.plist";
inline constexpr const char* kGlowPrefix = "anim_btn_glow_3_";
inline constexpr int kGlowFrames = 13;

// The manager's record (null before the first fetch).
const Value& record();
// A number field of the record, `def` when missing or not a number.
std::int64_t field(const Value& rec, std::string_view key, std::int64_t def = 0);
// A text field of the record, empty when missing or not a text.
std::string textField(const Value& rec, std::string_view key);
// The record's status (0 without a record).
int status(const Value& rec);
// The prize {id, count} of the record's `item`; none without an item id.
std::optional<ItemRecord> prize(const Value& rec);

// Seconds as minutes and two-digit seconds ("2:05", "75:00"); negative counts as 0.
std::string clockText(std::int64_t seconds);
// The name cut to `limit` width units: a byte above 128 starts a three-byte character of width
// 2, any other byte is one character of width 1; "..." replaces the rest once the width would
// pass the limit.
std::string cutName(const std::string& text, std::size_t limit);

// A round head with the challenge's frame on top, not tappable: the default head for the sex
// until the picture loads.
class SurpassHeadNode : public HeadButtonNode {
 public:
  SurpassHeadNode(float side, std::string frame)
      : HeadButtonNode(RZButtonParams{}), side_(side), frame_(std::move(frame)) {}
  static std::shared_ptr<SurpassHeadNode> create(float side, std::string frame) {
    return makeView<SurpassHeadNode>(side, std::move(frame));
  }
  const char* getDescription() const override { return "SurpassHeadNode"; }
  void init() override;
  eng::Size getSize() const override { return {side_, side_}; }
  std::shared_ptr<eng::Node> getMarkSprite() override;
  std::shared_ptr<eng::Node> getFrameSprite() override;
  // Fills the head from a sex and an icon (the user record's small picture).
  void setHeadInfo(std::int64_t sex, const std::string& icon);
  std::int64_t getShownSex() const { return sex_; }

 private:
  float side_ = 46.0f;
  std::string frame_;
  std::int64_t sex_ = 1;
};
// The player's own sex and icon from the stored profile.
std::int64_t ownSex();
std::string ownIcon();

// The prize glow: 13 frames 0.1 s apart, repeated, drawn additively.
std::shared_ptr<eng::Sprite> newGlow();
// The prize icon of the dialogs: the item with its count at 104 of 120 points in a button that
// grows to 1.03 while pressed, the glow over it. `onClick` runs on a tap.
std::shared_ptr<RZButton> newPrizeButton(const Value& rec, std::function<void(RZButton&)> onClick);
// Opens the item card of the record's prize over the current screen.
void showPrizeCard(const Value& rec);

// The count effect (a star that swells and fades once) and the defeat mark (a cross that falls on
// the head), played on an anchor; the anchor keeps the effect's node under the name given.
inline constexpr const char* kCountEffectName = "surpassCountEffect";
inline constexpr const char* kDefeatMarkName = "surpassDefeatMark";
void playCountEffect(eng::Node& anchor, bool big);
void playDefeatMark(eng::Node& anchor);

// The click sound of the challenge's buttons.
void playClick();

// The countdowns: `tick` runs on the view at once and then once a second while the view lives;
// the timer is given back for stopEverySecond, which forgets it (0).
template <class View>
eng::TimerId everySecond(View& view, void (View::*tick)()) {
  std::weak_ptr<View> weak = std::static_pointer_cast<View>(view.shared_from_this());
  const eng::TimerId timer = view.scheduleTimer(
      [weak, tick](float) {
        if (auto self = weak.lock()) ((*self).*tick)();
      },
      1.0);
  return timer;
}
inline void stopEverySecond(eng::Node& view, eng::TimerId& timer) {
  if (timer != 0) view.unscheduleTimer(timer);
  timer = 0;
}

}  // namespace surpass
}  // namespace mj
