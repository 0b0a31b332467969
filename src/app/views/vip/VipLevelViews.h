#pragma once
// The two lower parts of the VIP dialog, both reporting to the dialog (their target):
//
// VipDetailPageView (default 662 x 400; the dialog's 924 x 372): one page per VIP level, the page
// at index i belonging to level i + 1, turned only by the two arrows (touch paging is off). Above
// the pages the title "贵族%s福利一览" with the level's badge 30 points left of it; under each
// arrow the hint " 查看\n贵族%d" naming the level it leads to. A page is filled lazily (the shown
// one at once, its neighbours 0.5 s later at the opening, 0.1 s after an arrow press) with the
// level's two description columns in a 632 x 200 scroll area, and keeps them for the dialog's
// life. The title and vipDetailPageOnChange follow an arrow press at once; the arrows and hints
// follow the page turn when its scroll has ended.
//
// VipRewardNode (default 906 x 85; the dialog's width - 35 x 100): the package of one level: the
// gift image over the words "贵族<digits>礼包", the package's items in a row that scrolls when it
// is wider than its window, and by the package's status the tip "达到贵族%d可领取" (0), the
// claim button "领取礼包" (1), the claimed mark (2) or nothing (any other). A press on the claim
// button disables it until a later row with status 1 enables it again.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/vip/VipData.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NodeBase.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class ScrollView;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;
class UiRichLabel;
class VipIconNode;

// The badge of `level`: its digits on the badge picture of the level's record. False (the badge
// left as it was) without a record of that level.
bool showVipBadge(VipIconNode& badge, std::int64_t level);

// ---- reports to the dialog

class VipDetailPageOnChange {
 public:
  virtual ~VipDetailPageOnChange() = default;
  virtual void vipDetailPageOnChange(std::int64_t level) = 0;
};
class OnGetVipLevelPackageReward {
 public:
  virtual ~OnGetVipLevelPackageReward() = default;
  virtual void onGetVipLevelPackageReward(RZButton& button, std::int64_t level) = 0;
};
class OnCellClickItem {
 public:
  virtual ~OnCellClickItem() = default;
  virtual void onCellClickItem(RZButton& button, ItemNode& item) = 0;
};

class VipDetailPageView : public NodeBase {
 public:
  static constexpr eng::Size kDefaultSize{662, 400};
  static constexpr eng::Size kPageAreaSize{632, 200};
  static constexpr int kContentTag = 10;
  static constexpr double kTurnSeconds = 0.3;
  // The page view's event sent when its scroll to a page has ended.
  static constexpr int kPageTurned = 0;

  static std::shared_ptr<VipDetailPageView> create(eng::Size size = kDefaultSize) {
    return makeView<VipDetailPageView>(size);
  }
  explicit VipDetailPageView(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "VipDetailPageView"; }
  void init() override;

  void setDetailPages(std::vector<std::shared_ptr<VipData>> records, std::int64_t level);
  std::optional<std::int64_t> getShowingVipLevel() const { return showingVipLevel_; }
  void updateTitle(std::int64_t level);
  void checkPage(int index, double delay);
  void insertPageContent(int index);
  void setDefaultPage(int index);
  void onClickPreviousPage(RZButton& button);
  void onClickNextPage(RZButton& button);
  void pageViewEvent(int eventType);

  int getPageCount() const { return static_cast<int>(pages_.size()); }
  // The page the page view shows (or scrolls to).
  int getCurrentPageIndex() const { return currentPage_; }
  bool isPageFilled(int index) const;
  // The scroll area of a filled page; nothing for an empty one.
  std::shared_ptr<eng::ScrollView> pageScrollArea(int index) const;
  const std::shared_ptr<RZButton>& getPreviousButton() const { return previousPageBtn_; }
  const std::shared_ptr<RZButton>& getNextButton() const { return nextPageBtn_; }
  const std::shared_ptr<eng::Label>& getPreviousTips() const { return previousPageTips_; }
  const std::shared_ptr<eng::Label>& getNextTips() const { return nextPageTips_; }
  const std::shared_ptr<UiRichLabel>& getTitle() const { return desc_; }
  const std::shared_ptr<VipIconNode>& getBadge() const { return vipIconNode_; }

 private:
  void scrollToPage(int index);
  std::shared_ptr<VipData> recordOfLevel(std::int64_t level) const;

  eng::Size size_{};
  eng::Size pageSize_{};
  std::shared_ptr<eng::ScrollView> pageView_;
  std::vector<std::shared_ptr<eng::Node>> pages_;
  int currentPage_ = 0;
  std::shared_ptr<RZButton> previousPageBtn_;
  std::shared_ptr<RZButton> nextPageBtn_;
  std::shared_ptr<eng::Label> previousPageTips_;
  std::shared_ptr<eng::Label> nextPageTips_;
  std::shared_ptr<UiRichLabel> desc_;
  std::shared_ptr<VipIconNode> vipIconNode_;
  std::optional<std::int64_t> showingVipLevel_;
  std::vector<std::shared_ptr<VipData>> detailData_;
};

class VipRewardNode : public NodeBase {
 public:
  static constexpr eng::Size kDefaultSize{906, 85};
  static constexpr float kItemScale = 0.6f;
  static constexpr float kItemGap = 32.0f;
  // Half the height of the package title (its word pictures and digits), the space under it
  // (the panel's bottom frame) and the clear space between it and the gift picture above it.
  static constexpr float kTitleHalfHeight = 14.0f;
  static constexpr float kTitleMargin = 4.0f;
  static constexpr float kGiftTitleGap = 3.0f;

  static std::shared_ptr<VipRewardNode> create(eng::Size size = kDefaultSize) { return makeView<VipRewardNode>(size); }
  explicit VipRewardNode(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "VipRewardNode"; }
  void init() override;

  // One package row: its level, status and item records {id, count}.
  void reloadView(std::int64_t level, std::int64_t status, const Value& items);
  void updageStatus(std::int64_t level, std::int64_t status);
  void updagePackageTitle(std::int64_t level);
  void onClickGet(RZButton& button);
  void onClickItem(RZButton& button);

  std::int64_t getVipLevel() const { return vipLevel_; }
  const std::shared_ptr<RZButton>& getRewardButton() const { return rewardBtn_; }
  const std::shared_ptr<eng::Sprite>& getClaimedMark() const { return ylqFlag_; }
  const std::shared_ptr<eng::Label>& getTip() const { return lqTip_; }
  const std::shared_ptr<eng::ScrollView>& getItemRow() const { return rewardScrollView_; }
  // The items' row: their number times the step of half an item button and 32 points.
  float getRowWidth() const { return rowWidth_; }
  const std::vector<std::shared_ptr<RZButton>>& getItemButtons() const { return itemButtons_; }
  const std::shared_ptr<eng::Sprite>& getGuizuWord() const { return guizuWordImage_; }
  const std::shared_ptr<eng::Sprite>& getLibaoWord() const { return libaoWordImage_; }
  const std::shared_ptr<eng::Sprite>& getGiftIcon() const { return giftIcon_; }
  const std::shared_ptr<UiRichLabel>& getLevelLabel() const { return levelLabel_; }

 private:
  eng::Size size_{};
  std::int64_t vipLevel_ = 0;
  std::shared_ptr<eng::Sprite> giftIcon_;
  std::shared_ptr<eng::Sprite> guizuWordImage_;
  std::shared_ptr<eng::Sprite> libaoWordImage_;
  std::shared_ptr<UiRichLabel> levelLabel_;
  std::shared_ptr<eng::ScrollView> rewardScrollView_;
  std::vector<std::shared_ptr<RZButton>> itemButtons_;
  float rowWidth_ = 0.0f;
  std::shared_ptr<RZButton> rewardBtn_;
  std::shared_ptr<eng::Sprite> ylqFlag_;
  std::shared_ptr<eng::Label> lqTip_;
};

}  // namespace mj
