#pragma once
// The rules of one match model ("规  则", default 618 x 512): up to three tabs, "玩法说明" (the
// model's rule text, scrolling), "奖杯规则" (cups per game and per won game in each room of the
// model's halls; left out when the model's showRule is 0) and "奖品清单" (the prize of each range
// of places of the round shown). The cup rules are first selected, else the play rules. Pages are
// made at their first showing and then only hidden and shown. The cup values come with one server
// request the manager makes at the first lookup; the cup page rebuilds on its answer. The back key
// and the close button close the dialog; a touch outside does not.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/models/rankmatch/RankmatchRecords.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/rules/TabCellButton.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class ScrollView;
class TableView;
}  // namespace eng

namespace mj {

struct RankmatchRuleTab {
  std::string name;
  int id = 0;
};

class RankRuleContentTabCell : public TabCellButton {
 public:
  static std::shared_ptr<RankRuleContentTabCell> create(eng::Size size = {192, 62});
  using TabCellButton::TabCellButton;
  const char* getDescription() const override { return "RankRuleContentTabCell"; }
  void resetData(const std::optional<RankmatchRuleTab>& entry);
  const std::optional<RankmatchRuleTab>& getData() const { return entry_; }
  int getIndex() const { return index_; }
  void setIndex(int index) { index_ = index; }

 private:
  std::optional<RankmatchRuleTab> entry_{};
  int index_ = 0;
};

// One hall of the cup rules: its name and up to six rooms {name, point, winPoint}.
struct RankmatchCupRoomLine {
  std::string name;
  Value rule;  // {roomId, point, winPoint}, or absent
};
struct RankmatchCupHallRow {
  std::string hallName;
  std::vector<RankmatchCupRoomLine> rooms;
};

class RankmatchRuleJBLayer : public NodeBase, public MsgListener {
 public:
  static constexpr float kRowHeight = 178.0f;
  static constexpr int kRoomLines = 6;
  static std::shared_ptr<RankmatchRuleJBLayer> create(eng::Size size, std::shared_ptr<RankmatchModelData> model) {
    return makeView<RankmatchRuleJBLayer>(size, std::move(model));
  }
  RankmatchRuleJBLayer(eng::Size size, std::shared_ptr<RankmatchModelData> model)
      : size_(size), model_(std::move(model)) {}
  const char* getDescription() const override { return "RankmatchRuleJBLayer"; }
  void init() override;
  void onEnter() override;
  void onExitTransitionStart() override;
  void reloadView();
  const std::vector<RankmatchCupHallRow>& getRows() const { return rows_; }
  const std::shared_ptr<eng::TableView>& getTableView() const { return table_; }
  // One hall's row, drawn anew (the rows are few).
  std::shared_ptr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index);

 private:
  void handleGetRoomConfig(const Value& msg);

  eng::Size size_;
  std::shared_ptr<RankmatchModelData> model_{};
  std::vector<RankmatchCupHallRow> rows_{};
  std::shared_ptr<eng::TableView> table_{};
  bool listening_ = false;
};

class RankmatchRuleAwardLayer : public NodeBase {
 public:
  static constexpr float kRowHeight = 30.0f;
  static std::shared_ptr<RankmatchRuleAwardLayer> create(eng::Size size, std::shared_ptr<RankmatchRoundData> round) {
    return makeView<RankmatchRuleAwardLayer>(size, std::move(round));
  }
  RankmatchRuleAwardLayer(eng::Size size, std::shared_ptr<RankmatchRoundData> round)
      : size_(size), round_(std::move(round)) {}
  const char* getDescription() const override { return "RankmatchRuleAwardLayer"; }
  void init() override;
  void reloadView();
  // "第4名" or "第4-10名".
  static std::string placesText(std::int64_t min, std::int64_t max);
  const std::vector<std::shared_ptr<RankmatchRankConfigData>>& getRows() const { return rows_; }
  const std::shared_ptr<eng::TableView>& getTableView() const { return table_; }
  std::shared_ptr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index);

 private:
  eng::Size size_;
  std::shared_ptr<RankmatchRoundData> round_{};
  std::vector<std::shared_ptr<RankmatchRankConfigData>> rows_{};
  std::shared_ptr<eng::TableView> table_{};
};

class RankmatchRuleContentLayer : public NodeBase {
 public:
  static constexpr int kPlayTab = 11;
  static constexpr int kCupTab = 12;
  static constexpr int kPrizeTab = 13;
  static constexpr const char* kNoRule = "未获取到玩法规则";

  struct Params {
    eng::Size size{958, 477};
    std::shared_ptr<RankmatchModelData> model{};
    std::shared_ptr<RankmatchRoundData> round{};
  };
  static std::shared_ptr<RankmatchRuleContentLayer> create(Params params) {
    return makeView<RankmatchRuleContentLayer>(std::move(params));
  }
  explicit RankmatchRuleContentLayer(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "RankmatchRuleContentLayer"; }
  void init() override;

  void showView(int tabId);
  std::shared_ptr<eng::Node> getContentById(int tabId);
  void cellOnClicked(RankRuleContentTabCell& tab);
  const std::vector<RankmatchRuleTab>& getDataSource() const { return tabs_; }
  int getSelectedTabId() const { return selectedTabId_; }
  const std::vector<std::shared_ptr<RankRuleContentTabCell>>& getTabCells() const { return cells_; }

 private:
  std::shared_ptr<eng::Node> makePlayRules();

  Params params_;
  std::vector<RankmatchRuleTab> tabs_{};
  int selectedTabId_ = 0;
  std::shared_ptr<RankRuleContentTabCell> selectedCell_{};
  std::vector<std::shared_ptr<RankRuleContentTabCell>> cells_{};
  std::map<int, std::shared_ptr<eng::Node>> pages_{};
};

class RankmatchRuleAlertLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr const char* kTitle = "规  则";
  struct Params {
    std::shared_ptr<RankmatchModelData> model{};
    std::shared_ptr<RankmatchRoundData> round{};
    eng::Size size{618, 512};
  };
  static std::shared_ptr<RankmatchRuleAlertLayer> create(Params params) {
    return makeView<RankmatchRuleAlertLayer>(std::move(params));
  }
  explicit RankmatchRuleAlertLayer(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "RankmatchRuleAlertLayer"; }
  void init() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  const std::shared_ptr<RankmatchRuleContentLayer>& getContent() const { return content_; }

 private:
  Params params_;
  std::shared_ptr<RankmatchRuleContentLayer> content_{};
};

}  // namespace mj
