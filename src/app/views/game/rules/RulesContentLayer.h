#pragma once
// RulesContentLayer: the right side of the rules viewer: a row of content tabs (introduction,
// rules, special rules, scoring patterns) across its top and the page of the chosen tab.
//
// The tabs of a variant come from the rule manager (three for the GuoBiao variants, four with the
// special rules for the others); a content tab is addressed by its position in that list. Text
// pages are the tab's section of the variant's rules file (read once per variant), laid out a few
// lines a frame (RuleTextView); the special rules are the variant's picture pages. On the
// introduction of XueLiuChengHe, FengKuangXueZhan and XueZhanDaoDi, while the tutorial switch is
// on, a bar at the bottom offers "游戏教程", which starts the variant's tutorial (not while a hand
// is being played). Pages are built once per game type and tab and then kept; a tab without a
// page leaves the page shown before.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/configs/fromExcel/RuleViewerTables.h"
#include "app/models/gameRules/RuleManager.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NodeBase.h"
#include "app/views/game/rules/TabCellButton.h"

namespace eng {
class Scale9Sprite;
class ScrollView;
}  // namespace eng

namespace mj {

class RuleContentTabCell : public TabCellButton {
 public:
  static constexpr eng::Size kSize{150, 70};
  static std::shared_ptr<RuleContentTabCell> create(eng::Size size = kSize);
  using TabCellButton::TabCellButton;
  const char* getDescription() const override { return "RuleContentTabCell"; }
  void resetData(std::shared_ptr<const RuleContentTabData> tab);
  const std::shared_ptr<const RuleContentTabData>& getData() const { return data_; }
  void setData(std::shared_ptr<const RuleContentTabData> data) { data_ = std::move(data); }
  int getIndex() const { return index_; }
  void setIndex(int index) { index_ = index; }

 private:
  std::shared_ptr<const RuleContentTabData> data_;
  int index_ = 0;
};

struct RulesContentParams {
  eng::Size size{690, 418};
  std::int64_t gameType = 1;
  int subId = 1;
};

class RulesContentLayer : public LayerBase, public GridCellAtIndex {
 public:
  static constexpr float kRowHeight = 70.0f;
  static constexpr float kPageHeight = 380.0f;
  static constexpr float kBarHeight = 80.0f;
  static constexpr const char* kBackground = "#alert_bg_gradual_02.png";
  static constexpr const char* kBarImage = "#alert_bg_block_04.png";
  static constexpr const char* kIntroduction = "游戏简介";
  static constexpr const char* kSpecialRules = "特殊规则";
  static constexpr std::string_view kBadFileToast = "玩法配置txt有问题";
  static constexpr std::string_view kHandInPlayToast = "您还有牌局在进行中，暂不能进入牌局教学";

  static std::shared_ptr<RulesContentLayer> create(RulesContentParams params) {
    return makeView<RulesContentLayer>(params);
  }
  explicit RulesContentLayer(RulesContentParams params) : params_(params) {}
  const char* getDescription() const override { return "RulesContentLayer"; }
  void init() override;

  // The tabs of `gameType` fill the row; next frame the tab whose id is `subId` becomes the
  // selected one.
  void updateTab(int subId, std::int64_t gameType);
  // Shows the page of content tab `index` (of `gameType`, which becomes the current one).
  void showView(int index, std::optional<std::int64_t> gameType = std::nullopt);
  // The page of tab `index` of the current game type, built once; nothing without one.
  std::shared_ptr<eng::Node> getContentById(int index);
  void onTutorialOnClicked();

  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(RuleContentTabCell& cell);

  std::int64_t getGameType() const { return gameType_; }
  int getSelectedIndex() const { return selectedIndex_; }
  const std::shared_ptr<RuleContentTabCell>& getSelectedCell() const { return selectedCell_; }
  const std::vector<std::shared_ptr<RuleContentTabData>>& getDataSource() const { return tabs_; }
  const std::shared_ptr<GridViewLayer>& getTabRow() const { return row_; }
  // The page shown, or nothing.
  std::shared_ptr<eng::Node> getShownPage() const;
  const std::shared_ptr<eng::Node>& getBottomBar() const { return bar_; }
  const std::shared_ptr<RZButton>& getTutorialButton() const { return tutorialButton_; }
  // How many times a variant's rules file was read (the file cache).
  int getFileReads() const { return fileReads_; }

 private:
  std::shared_ptr<eng::Node> newTextPage(const std::string& section, bool withBar);
  std::shared_ptr<eng::Node> newPicturePage();
  void showBar(bool show);
  const std::string& fileText();
  bool barShownFor(int index) const;

  RulesContentParams params_;
  std::int64_t gameType_ = 1;
  int selectedIndex_ = 1;
  std::vector<std::shared_ptr<RuleContentTabData>> tabs_;
  std::shared_ptr<RuleContentTabCell> selectedCell_;
  std::shared_ptr<GridViewLayer> row_;
  std::map<std::pair<std::int64_t, int>, std::shared_ptr<eng::Node>> pages_;
  std::map<std::int64_t, std::string> files_;
  std::shared_ptr<eng::Node> bar_;
  std::shared_ptr<RZButton> tutorialButton_;
  excel::RuleFormatTable formats_ = excel::RuleFormatTable::load();
  int fileReads_ = 0;
};

}  // namespace mj
