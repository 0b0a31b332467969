#pragma once
// The ranked-match dialog (alert id kRank 1041, "赢话费"): a title band with the event's title
// image and the close button, a strip of model tabs (RankmatchModelMenuNode, 546 x 78, three tabs
// of 168 x 78 in view) and below it the page of the selected model (RankmatchContentNode), made
// the first time its model is selected and kept, hidden, for the life of the dialog. The tabs are
// RankManager's ranking tabs; the dialog holds no match data and reloads on the profile and model
// list answers (code 200; a sign-up answer reloads the strip only). The first page is made when
// the dialog's entrance is over. Neither the back key nor a touch outside closes it; closing at a
// table asks for the player's ranked-match profile again.
//
// Opened through the alert stack (showRegisteredDialog(kRank, args)) with {entranceName (also
// "entrance"), tabId (also "modelId"), isGuide}; registerRankmatchViews sets isGuide on the first
// opening of a device.
//
// RankmatchModelCell: a tab with the model's title and subtitle, the "已报名" badge of the model
// the player signed up for and a status line: "比赛进行中", or the time left to the player's
// round ("...后开始"), ticking each second.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/rankmatch/RankmatchRecords.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/rankmatch/RankmatchContentNode.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class LoadingLayer;
struct LoadingOptions;
class NetImage;

class RankmatchModelCell : public RZButton {
 public:
  static constexpr eng::Size kSize{168, 78};
  static constexpr const char* kRunning = "比赛进行中";
  // How far below the cell's top the badge's bottom edge stands: the tab pictures leave the top
  // 10 points of the cell free for the status line and the badge, and the title reaches up to
  // the tab's top, so the badge stands just above it, reaching above the cell into the title
  // band's free top (the badge is as tall as the status line, so it reads like it).
  static constexpr float kBadgeDrop = 8.0f;
  static std::shared_ptr<RankmatchModelCell> create(eng::Size size = kSize);
  using RZButton::RZButton;
  const char* getDescription() const override { return "RankmatchModelCell"; }
  void resetData(const std::shared_ptr<RankData>& tab);
  void startShowRemainTime();
  void updateRemainTime();
  const std::shared_ptr<RankmatchModelData>& getData() const { return model_; }
  const std::shared_ptr<eng::Label>& getStatusLabel() const { return status_; }
  std::int64_t getStartTimestamp() const { return start_; }
  // The signed-up badge of the normal look (the three looks show it alike).
  bool badgeShown() const;
  const std::shared_ptr<eng::Sprite>& getBadge() const { return badges_[0]; }
  const std::shared_ptr<eng::Label>& getTitleLabel() const { return titles_[0]; }

 private:
  void build(eng::Size size);

  std::shared_ptr<RankmatchModelData> model_{};
  std::shared_ptr<eng::Label> status_{};
  std::int64_t start_ = 0;
  std::shared_ptr<eng::Label> titles_[3]{};
  std::shared_ptr<eng::Label> subtitles_[3]{};
  std::shared_ptr<eng::Sprite> badges_[3]{};
};

class RankmatchModelMenuNode;
class RankmatchModelMenuReports {
 public:
  virtual ~RankmatchModelMenuReports() = default;
  virtual void modelMenuDidSelectedTab(RankmatchModelMenuNode& menu, const std::shared_ptr<RankData>& tab) = 0;
};

class RankmatchModelMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  // Room above the tabs, inside the strip's clipping, for the half of a tab's status label that
  // stands above its top edge.
  static constexpr float kStatusHeadroom = 12.0f;
  static std::shared_ptr<RankmatchModelMenuNode> create(eng::Size size) {
    return makeView<RankmatchModelMenuNode>(size);
  }
  explicit RankmatchModelMenuNode(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "RankmatchModelMenuNode"; }
  void init() override;
  void setDataSource(std::vector<std::shared_ptr<RankData>> tabs) { tabs_ = std::move(tabs); }
  const std::vector<std::shared_ptr<RankData>>& getDataSource() const { return tabs_; }
  void setSelectedTabId(std::optional<std::int64_t> id) { selectedTabId_ = id; }
  std::optional<std::int64_t> getSelectedTabId() const { return selectedTabId_; }
  void reloadListView();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(RankmatchModelCell& cell);
  const std::vector<std::shared_ptr<RankmatchModelCell>>& getCellList() const { return cells_; }
  const std::shared_ptr<RankmatchModelCell>& getSelectedCell() const { return selectedCell_; }
  const std::shared_ptr<GridViewLayer>& getListView() const { return list_; }

 private:
  eng::Size size_;
  std::vector<std::shared_ptr<RankData>> tabs_{};
  std::optional<std::int64_t> selectedTabId_{};
  std::shared_ptr<RankmatchModelCell> selectedCell_{};
  std::vector<std::shared_ptr<RankmatchModelCell>> cells_{};
  std::shared_ptr<GridViewLayer> list_{};
};

class RankmatchAlertLayer : public AlertLayerBase, public MsgListener, public RankmatchModelMenuReports {
 public:
  static constexpr float kBodyWidth = 1032.0f;
  static constexpr float kTitleBand = 119.0f;
  static constexpr eng::Size kStripSize{546, 78};

  struct Params {
    std::string entranceName{};
    std::int64_t tabId = 0;
    bool isGuide = false;
  };
  // The alert stack's options: {entranceName | entrance, tabId | modelId, isGuide}.
  static Params paramsOf(const Value& args);
  static std::shared_ptr<RankmatchAlertLayer> create(Params params) {
    return makeView<RankmatchAlertLayer>(std::move(params));
  }
  explicit RankmatchAlertLayer(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "RankmatchAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadView();
  void modelMenuDidSelectedTab(RankmatchModelMenuNode& menu, const std::shared_ptr<RankData>& tab) override;
  void switchContentLayer(const std::shared_ptr<RankData>& tab);
  void closeOnClicked(RZButton&) { close(); }
  // Closes as its close button does (at a table the ranked-match profile is asked again).
  void close();
  void showLoadingLayer(const LoadingOptions& options);
  void hideLoadingLayer(bool animated);

  const std::shared_ptr<RankmatchModelMenuNode>& getModelMenu() const { return menu_; }
  const std::shared_ptr<RankmatchContentNode>& getContentNode() const { return current_; }
  std::int64_t getDefaultTabId() const { return defaultTabId_; }
  std::optional<std::int64_t> getSelectedTabId() const { return selectedTabId_; }
  const std::string& getEntranceName() const { return params_.entranceName; }
  bool getIsGuide() const { return params_.isGuide; }
  std::size_t pageCount() const { return pages_.size(); }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }
  bool isLoading() const { return loading_; }

 private:
  void onReloadAnswer(const Value& msg);
  void onSignupAnswer(const Value& msg);
  void reloadStrip();

  Params params_;
  std::int64_t defaultTabId_ = 0;
  std::optional<std::int64_t> selectedTabId_{};
  std::shared_ptr<eng::Node> body_{};
  std::shared_ptr<RankmatchModelMenuNode> menu_{};
  std::shared_ptr<RankmatchContentNode> current_{};
  std::map<std::int64_t, std::shared_ptr<RankmatchContentNode>> pages_{};
  std::shared_ptr<NetImage> title_{};
  std::shared_ptr<RZButton> close_{};
  std::shared_ptr<LoadingLayer> loadingView_{};
  bool loading_ = false;
};

}  // namespace mj
