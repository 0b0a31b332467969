#pragma once
// The vote match's rules (view "activity.vote.VoteRuleAlertLayer", opened by the vote tab's rules
// button with {data = the vote record}): a frame "规  则" with three tabs over their pages,
//   1 "玩法说明"  VoteRuleInfoLayer   the record's ruleMsg (or "未获取到玩法说明") in a scroll view;
//   2 "积分规则"  VoteRulePointLayer  the ways of earning points and the noble bonuses;
//   3 "奖品清单"  VoteRuleAwardLayer  the participation awards and the winning camp's rank awards.
// A page is made on its tab's first selection and kept; the dialog shows the record as it was
// when opened. The close button and the back key close it; a tap outside does not.
//
// Sections of pages 2 and 3 are numbered in the order shown and only present when their list is
// in the record; each table row is 468 x 30 with a border, one divider and centred texts.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

namespace mj {

class RZButton;

namespace voterules {

// The way of earning of a point rule {pointType, hallIds, roomLevels}.
std::string wayOfEarning(const Value& rule);
// The room level's name ("初级场" ... "雀神场"); "场次<n>" for a level outside the table.
std::string roomLevelName(std::int64_t level);
// "第%d名", "第%d~ 名" (open end) or "第%d~%d名"; empty for anything but a pair of numbers.
std::string rankText(const Value& rank);
// "name(count)" of each item, the count followed by "天" for a time-limited item, joined by "、";
// an item the table does not know reads "未知物品".
std::string awardText(const Value& items);

}  // namespace voterules

// A page of the rules (base of the three pages): its size and the record it shows.
class VoteRulePage : public LayerBase {
 public:
  static constexpr eng::Size kDefaultSize{562, 378};
  static constexpr float kBlockWidth = 494.0f;
  VoteRulePage(const Value& args);
  // The scroll view of the content and its content block.
  const std::shared_ptr<eng::ScrollView>& getScroll() const { return scroll_; }
  const std::shared_ptr<eng::Node>& getBlock() const { return block_; }
  // The headings of the sections, in order (pages 2 and 3).
  const std::vector<std::string>& getHeadings() const { return headings_; }
  // The texts of each table row in order (a row without texts gives two empty texts).
  const std::vector<std::vector<std::string>>& getRows() const { return rows_; }

 protected:
  struct Section {
    std::string title;
    std::vector<std::string> header;  // empty: no header row
    std::vector<std::vector<std::string>> rows;
    float split = 0.0f;
  };
  // Builds the numbered sections in a block 494 wide, in the scroll view at the page's bottom.
  void buildSections(const std::vector<Section>& sections);
  void placeInScroll(std::shared_ptr<eng::Node> content, float width, float height);

  eng::Size size_;
  Value data_;
  std::shared_ptr<eng::ScrollView> scroll_;
  std::shared_ptr<eng::Node> block_;
  std::vector<std::string> headings_;
  std::vector<std::vector<std::string>> rows_;
};

class VoteRuleInfoLayer : public VoteRulePage {
 public:
  static constexpr const char* kNoRules = "未获取到玩法说明";
  static std::shared_ptr<VoteRuleInfoLayer> create(const Value& args) { return makeView<VoteRuleInfoLayer>(args); }
  using VoteRulePage::VoteRulePage;
  const char* getDescription() const override { return "VoteRuleInfoLayer"; }
  void init() override;
  const std::shared_ptr<eng::Label>& getText() const { return text_; }

 private:
  std::shared_ptr<eng::Label> text_;
};

class VoteRulePointLayer : public VoteRulePage {
 public:
  static std::shared_ptr<VoteRulePointLayer> create(const Value& args) { return makeView<VoteRulePointLayer>(args); }
  using VoteRulePage::VoteRulePage;
  const char* getDescription() const override { return "VoteRulePointLayer"; }
  void init() override;
};

class VoteRuleAwardLayer : public VoteRulePage {
 public:
  static std::shared_ptr<VoteRuleAwardLayer> create(const Value& args) { return makeView<VoteRuleAwardLayer>(args); }
  using VoteRulePage::VoteRulePage;
  const char* getDescription() const override { return "VoteRuleAwardLayer"; }
  void init() override;
};

// The tab bar and the pages.
class VoteRuleContentLayer : public LayerBase {
 public:
  static constexpr eng::Size kPageSize{534, 340};
  static constexpr eng::Size kTabSize{150, 70};
  struct Tab {
    std::int64_t id = 0;
    const char* title = "";
  };
  static const std::vector<Tab>& tabs();

  static std::shared_ptr<VoteRuleContentLayer> create(const Value& args) {
    return makeView<VoteRuleContentLayer>(args);
  }
  explicit VoteRuleContentLayer(const Value& args);
  const char* getDescription() const override { return "VoteRuleContentLayer"; }
  void init() override;

  void cellOnClicked(RZButton& cell);
  // The page of a tab, made on first use and kept.
  std::shared_ptr<VoteRulePage> getContentById(std::int64_t tabId);
  void showView();

  std::int64_t getSelectedTabId() const { return selected_; }
  const std::vector<std::shared_ptr<RZButton>>& getTabCells() const { return cells_; }
  const std::map<std::int64_t, std::shared_ptr<VoteRulePage>>& getPages() const { return pages_; }
  int getPagesMade() const { return pagesMade_; }

 private:
  eng::Size size_;
  Value data_;
  std::int64_t selected_ = 1;
  std::vector<std::shared_ptr<RZButton>> cells_;
  std::map<std::int64_t, std::shared_ptr<VoteRulePage>> pages_;
  int pagesMade_ = 0;
};

class VoteRuleAlertLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr const char* kViewPath = "activity.vote.VoteRuleAlertLayer";
  static constexpr eng::Size kDefaultSize{618, 512};
  static std::shared_ptr<VoteRuleAlertLayer> create(const Value& args) { return makeView<VoteRuleAlertLayer>(args); }
  explicit VoteRuleAlertLayer(const Value& args);
  const char* getDescription() const override { return "VoteRuleAlertLayer"; }
  void init() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const std::shared_ptr<AlertFrameNode>& getFrame() const { return frame_; }
  const std::shared_ptr<VoteRuleContentLayer>& getContent() const { return content_; }

 private:
  eng::Size size_;
  Value data_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<VoteRuleContentLayer> content_;
};

}  // namespace mj
