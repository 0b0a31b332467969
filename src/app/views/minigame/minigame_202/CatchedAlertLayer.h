#pragma once
// The catch records of game 202: CatchedAlertLayer lists the player's last 20 catches (oldest
// first), each row (CatchedCell) with the time of the catch (UTC+8), the catch text and the gold
// won as an item icon with its count; CatchedListView is the scrolling list. A catch made while
// the dialog is open ("responseMyRecord" with the whole list) shows at once; the reader keeps
// their place when rows are added above the end. "暂无击落记录" shows while the list is empty.
// The frame's close button, the back key and a tap outside close it.

#include <cstdint>
#include <memory>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class TableView;
}  // namespace eng

namespace mj {
class ItemNode;
}

namespace mj::game202 {

class CatchedCell : public TableViewCellBase {
 public:
  static constexpr float kInfoSize = 23.0f;
  static constexpr float kInfoWidth = 455.0f;
  static std::shared_ptr<CatchedCell> create(eng::Size size);
  explicit CatchedCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "CatchedCell"; }
  void init() override;
  // Shows a record {time, info, item {id, count}, idx}; the icon of a previous record goes.
  void resetData(const Value& record);

  const std::shared_ptr<eng::Label>& getTimeLabel() const { return time_; }
  const std::shared_ptr<eng::Label>& getInfoLabel() const { return info_; }
  const std::shared_ptr<ItemNode>& getItemNode() const { return item_; }

 private:
  eng::Size size_;
  std::shared_ptr<eng::Label> time_;
  std::shared_ptr<eng::Label> info_;
  std::shared_ptr<ItemNode> item_;
};

class CatchedListView : public NodeBase {
 public:
  static constexpr eng::Size kDefaultSize{570, 408};
  static constexpr float kRowHeight = 96.0f;
  static std::shared_ptr<CatchedListView> create(eng::Size size = kDefaultSize) {
    return makeView<CatchedListView>(size);
  }
  explicit CatchedListView(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "CatchedListView"; }
  void init() override;

  const Value& getDataSource() const { return dataSource_; }
  void setDataSource(Value records) { dataSource_ = records.isList() ? std::move(records) : Value::list(); }
  const std::shared_ptr<eng::TableView>& getTableView() const { return tableView_; }
  std::size_t numberOfCellsInTableView() const { return dataSource_.size(); }
  std::shared_ptr<CatchedCell> tableCellAtIndex(eng::TableView& table, std::size_t index);
  // Reloads the rows, keeping the reader's place (see the class comment).
  void reloadListView();

 private:
  eng::Size size_;
  Value dataSource_ = Value::list();
  std::shared_ptr<eng::TableView> tableView_;
};

class CatchedAlertLayer : public AlertLayerBase, public FrameNodeDidClickedClose, public MsgListener {
 public:
  static constexpr const char* kTitle = "击 落 记 录";
  static constexpr const char* kLimitNote = "击落记录最多保存20条";
  static constexpr const char* kEmptyNote = "暂无击落记录";
  static constexpr eng::Size kFrameSize{CatchedListView::kDefaultSize.width + 48,
                                        CatchedListView::kDefaultSize.height + 134};

  // {record = the catch records}
  static std::shared_ptr<CatchedAlertLayer> create(const Value& args) { return makeView<CatchedAlertLayer>(args); }
  explicit CatchedAlertLayer(const Value& args) : initial_(args["record"].isList() ? args["record"] : Value::list()) {}
  const char* getDescription() const override { return "CatchedAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const std::shared_ptr<CatchedListView>& getListView() const { return listView_; }
  void setListView(std::shared_ptr<CatchedListView> view) { listView_ = std::move(view); }
  void reloadData(const Value& records);
  void reloadMyRecord(const Value& msg);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  bool isEmptyNoteShown() const;

 private:
  Value initial_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<CatchedListView> listView_;
  std::shared_ptr<eng::Label> emptyNote_;
};

}  // namespace mj::game202
