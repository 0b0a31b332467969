#pragma once
// GameBuffInfoNode: the buff count, a buff icon with a plus-signed figure that counts up and
// then goes away. It stands beside the ranked-match badge for the trophies of the trophy-bonus
// card, and over the player's head for the gold the double-gold or no-loss card brought.
//
// resetBuffInfo(list) stops any count under way; a non-empty list shows the node and counts up
// its first entry; an empty list or none hides it at once. The count-up: every 1/30 s the
// elapsed time grows by 1/30 s and the figure is the whole part of
// count / 0.5 x elapsed x (1 + r / 1000), r drawn from -100 to 100 at each tick, so it climbs to
// the count in about 0.5 s jittering by up to 10 %; once the figure reaches the count (in
// absolute value) it becomes the count exactly, the ticker stops and the node hides 2 s later. The icon is
// "#table_settle_buff_icon_<id>.png"; the figure "+<n>" is drawn in the yellow table digits.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/uikit/NodeBase.h"

namespace eng {
class Sprite;
}

namespace mj {

class UiRichLabel;

struct BuffCount {
  std::int64_t id = 0;
  std::int64_t count = 0;
};
using BuffCountList = std::vector<BuffCount>;

class GameBuffInfoNode : public NodeBase {
 public:
  static constexpr double kTick = 1.0 / 30.0;
  static constexpr double kRiseSeconds = 0.5;
  static constexpr double kHideAfter = 2.0;
  static constexpr const char* kDigitPrefix = "#font_num_table_word_y_";
  static constexpr const char* kIconPlist = "texture/table_settle.plist";

  static std::shared_ptr<GameBuffInfoNode> create() { return makeView<GameBuffInfoNode>(); }
  const char* getDescription() const override { return "GameBuffInfoNode"; }
  void init() override;

  void resetBuffInfo(const std::optional<BuffCountList>& list);
  void playAnim(std::int64_t id, std::optional<std::int64_t> count);

  // The figure drawn last ("+12"), for tests and the driver.
  const std::string& getShownText() const { return shown_; }
  const std::shared_ptr<eng::Sprite>& getIcon() const { return icon_; }
  const std::shared_ptr<UiRichLabel>& getCountLabel() const { return label_; }

 private:
  void showFigure(std::int64_t figure);
  void tick();

  std::shared_ptr<eng::Sprite> icon_;
  std::shared_ptr<UiRichLabel> label_;
  std::shared_ptr<eng::Node> ticker_;
  std::string shown_;
  std::int64_t target_ = 0;
  double elapsed_ = 0.0;
};

}  // namespace mj
