#pragma once
// The band at the bottom of the shop: where the player stands among the noble ("贵族") levels.
//
// StoreVipInfoNode (890 x 94) shows the level badge (greyed for a player without a level, whose
// current and next records are the same level-1 record), how many yuan more lift him to the next
// level, his points on a bar ("P/M", capped at M), the extra gold his level adds to shop gold
// and the next level that adds more (the first level with a larger bonus), and "贵族特权", which
// opens the VIP dialog. Touches anywhere on the band stop there, so the goods behind it are
// never pressed through it. StoreExpProgressNode is the bar (36 high, a fill from the left).

#include <cstdint>
#include <memory>
#include <string>

#include "app/models/vip/VipData.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
class Scale9Sprite;
}  // namespace eng

namespace mj {

class NumberLabelNode;
class RZButton;
class VipIconNode;

class StoreExpProgressNode : public NodeBase {
 public:
  static constexpr float kHeight = 36.0f;
  static constexpr const char* kBar = "#store_vip_progress_bg.png";
  static constexpr const char* kFill = "#store_vip_progress_fill.png";
  static std::shared_ptr<StoreExpProgressNode> create(float width = 300.0f) {
    return makeView<StoreExpProgressNode>(width);
  }
  explicit StoreExpProgressNode(float width) : width_(width) {}
  const char* getDescription() const override { return "StoreExpProgressNode"; }
  void init() override;
  // The fill covers value / maximum of the bar; it is hidden at width 0. The level is not read.
  void resetExp(std::int64_t value, std::int64_t level, std::int64_t maximum);
  const std::shared_ptr<eng::Scale9Sprite>& getFill() const { return fill_; }
  float getFillWidth() const;

 private:
  float width_ = 300.0f;
  std::shared_ptr<eng::Scale9Sprite> fill_;
};

// "任意消费%s元..." takes the yuan in its shortest decimal form: points / 10 (3, 4.5, 31.7).
std::string vipYuanText(std::int64_t points);

class StoreVipInfoNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{890, 94};
  static constexpr const char* kAtlas = "texture/package_public.plist";
  static constexpr const char* kBackground = "#store_vip_bg.png";
  static constexpr const char* kBonusFrame = "#store_vip_bonus_frame.png";
  static constexpr std::string_view kTopLevelTip = "您的贵族已达到满级";
  static constexpr std::string_view kTopLevelRow = "购买金币赠送已到最大比例";
  static constexpr std::string_view kNoLevelRow = "当前非贵族购买金币";
  static constexpr std::string_view kPrivilegeTitle = "贵族特权";

  static std::shared_ptr<StoreVipInfoNode> create() { return makeView<StoreVipInfoNode>(); }
  const char* getDescription() const override { return "StoreVipInfoNode"; }
  void init() override;

  // Every text from the two records (nothing without a current record; no next record at the
  // top level).
  void reloadView(const std::shared_ptr<VipData>& current, const std::shared_ptr<VipData>& next);
  static std::string getCurLvlText(std::int64_t level);
  static std::string getNextLvlText(std::int64_t level);
  static std::string getBonusText(std::int64_t percent);
  static std::string getLevelUpTip(std::int64_t missingPoints, std::int64_t nextLevel);
  void vipPrivilegeOnClicked(RZButton& button);

  const std::shared_ptr<VipIconNode>& getVipIconNode() const { return vipIconNode_; }
  const std::shared_ptr<eng::Label>& getLevelUpTipLabel() const { return levelUpTipLabel_; }
  const std::shared_ptr<StoreExpProgressNode>& getLevelProgressNode() const { return levelProgressNode_; }
  const std::shared_ptr<NumberLabelNode>& getNumberLabelNode() const { return midProgressLabel_; }
  void setNumberLabelNode(std::shared_ptr<NumberLabelNode> node) { midProgressLabel_ = std::move(node); }
  const std::shared_ptr<eng::Label>& getCurrentVipLabel() const { return currentVipLabel_; }
  const std::shared_ptr<eng::Label>& getCurBonusLabel() const { return curBonusLabel_; }
  const std::shared_ptr<eng::Label>& getNextVipLabel() const { return nextVipLabel_; }
  const std::shared_ptr<eng::Label>& getNextBonusLabel() const { return nextBonusLabel_; }
  const std::shared_ptr<eng::Scale9Sprite>& getNextVipAlertFrame() const { return nextVipAlertFrame_; }
  const std::shared_ptr<RZButton>& getPrivilegeButton() const { return privilegeButton_; }

 private:
  std::shared_ptr<VipIconNode> vipIconNode_;
  std::shared_ptr<eng::Label> levelUpTipLabel_;
  std::shared_ptr<StoreExpProgressNode> levelProgressNode_;
  std::shared_ptr<NumberLabelNode> midProgressLabel_;
  std::shared_ptr<eng::Label> currentVipLabel_;
  std::shared_ptr<eng::Label> curBonusLabel_;
  std::shared_ptr<eng::Scale9Sprite> curVipAlertFrame_;
  std::shared_ptr<eng::Label> nextVipLabel_;
  std::shared_ptr<eng::Label> nextBonusLabel_;
  std::shared_ptr<eng::Scale9Sprite> nextVipAlertFrame_;
  std::shared_ptr<RZButton> privilegeButton_;
  bool firstTime_ = false;
};

}  // namespace mj
