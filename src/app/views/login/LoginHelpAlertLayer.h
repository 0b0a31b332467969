#pragma once
// The login help dialog ("帮助"), opened by the authorization screen's help button: the help
// questions in a list on the left (LoginHelpTabMenuNode, one LoginHelpTabCell each, with the
// customer-service button under it) and the selected question's answer on the right
// (LoginHelpPanel). It closes by its close button, the back key, a touch outside its frame or
// the customer-service button (whose answer, the feedback component's, hides it).
//
// An answer is a JSON array of items laid out top to bottom: a text item ({text, size 24,
// colour "#rrggbb" (default rgb 64, 24, 0), align "居中" / "左对齐" / "右对齐"}), an image item
// ({image, width, height}) or a space item ({space}); anything else adds nothing and a text that
// is not an array gives an empty answer. Items are added one per frame and restacked from the
// top; each answer view is built once per dialog and kept.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/login/LoginHelpManager.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/RZButton.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

namespace mj {

class LoginHelpTabMenuNode;

// The customer-service button of the list, and the dialog's forward of it to its target.
class LoginHelpDidClickedCallService {
 public:
  virtual ~LoginHelpDidClickedCallService() = default;
  virtual void feedbackAlertDidClickedCallService(NodeBase& sender, RZButton& button) = 0;
};
class LoginHelpTabMenuDidSelectedTab {
 public:
  virtual ~LoginHelpTabMenuDidSelectedTab() = default;
  virtual void tabMenuDidSelectedTab(LoginHelpTabMenuNode& menu, const LoginHelpData& data) = 0;
};

class LoginHelpTabCell : public GridButtonCell {
 public:
  static constexpr float kWidth = 350.4f;
  static constexpr float kHeight = 90.0f;
  static std::shared_ptr<LoginHelpTabCell> create() {
    auto cell = makeView<LoginHelpTabCell>(RZButtonParams{false});
    cell->build();
    return cell;
  }
  using GridButtonCell::GridButtonCell;
  const char* getDescription() const override { return "LoginHelpTabCell"; }
  // The record; the title is its question, cut to 325 points at size 25 with "...".
  void resetData(const LoginHelpData& data);
  const LoginHelpData& getData() const { return data_; }
  void setData(LoginHelpData data) { data_ = std::move(data); }
  const std::shared_ptr<eng::Label>& getTitleLabel() const { return title_; }

 private:
  void build();
  LoginHelpData data_;
  std::shared_ptr<eng::Label> title_;
};

class LoginHelpTabMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  static std::shared_ptr<LoginHelpTabMenuNode> create(eng::Size size = {192.0f, 515.0f}) {
    return makeView<LoginHelpTabMenuNode>(size);
  }
  explicit LoginHelpTabMenuNode(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "LoginHelpTabMenuNode"; }
  void init() override;

  void setSelectedTabId(std::int64_t id) { selectedId_ = id; }
  std::int64_t getSelectedTabId() const { return selectedId_; }
  void setDataSource(std::vector<LoginHelpData> data) { data_ = std::move(data); }
  void reloadListView();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(LoginHelpTabCell& cell);
  void kefuOnClicked(RZButton& button);
  const std::shared_ptr<GridViewLayer>& getListView() const { return grid_; }
  const std::shared_ptr<LoginHelpTabCell>& getSelectedCell() const { return selectedCell_; }
  const std::shared_ptr<RZButton>& getKefuButton() const { return kefu_; }

 private:
  eng::Size size_;
  std::vector<LoginHelpData> data_;
  std::shared_ptr<GridViewLayer> grid_;
  std::int64_t selectedId_ = 1;
  std::shared_ptr<LoginHelpTabCell> selectedCell_;
  std::shared_ptr<RZButton> kefu_;
};

class LoginHelpPanel : public NodeBase {
 public:
  static constexpr float kWidth = 574.0f;
  static constexpr float kHeight = 474.0f;
  static std::shared_ptr<LoginHelpPanel> create(std::vector<LoginHelpData> textData) {
    return makeView<LoginHelpPanel>(std::move(textData));
  }
  explicit LoginHelpPanel(std::vector<LoginHelpData> textData) : data_(std::move(textData)) {}
  const char* getDescription() const override { return "LoginHelpPanel"; }
  void init() override;

  void updateView(std::int64_t tabId);
  // The scroll view of one answer (its items arrive one per frame).
  std::shared_ptr<eng::ScrollView> newViewNode(const std::string& answerText);
  std::optional<std::int64_t> getShownTabId() const { return shown_; }
  std::shared_ptr<eng::ScrollView> getView(std::int64_t tabId) const;

 private:
  std::vector<LoginHelpData> data_;
  std::map<std::int64_t, std::shared_ptr<eng::ScrollView>> views_;
  std::optional<std::int64_t> shown_;
};

class LoginHelpAlertLayer : public AlertLayerBase,
                            public FrameNodeDidClickedClose,
                            public LoginHelpTabMenuDidSelectedTab,
                            public LoginHelpDidClickedCallService {
 public:
  static constexpr const char* kViewPath = "LoginHelpAlertLayer";
  static std::shared_ptr<LoginHelpAlertLayer> create() { return makeView<LoginHelpAlertLayer>(); }
  const char* getDescription() const override { return "LoginHelpAlertLayer"; }
  void init() override;

  void tabMenuDidSelectedTab(LoginHelpTabMenuNode& menu, const LoginHelpData& data) override;
  void feedbackAlertDidClickedCallService(NodeBase& sender, RZButton& button) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  void setFrameNode(std::shared_ptr<AlertFrameNode> frame) { frame_ = std::move(frame); }
  const std::shared_ptr<LoginHelpPanel>& getPanel() const { return panel_; }
  const std::shared_ptr<LoginHelpTabMenuNode>& getTabMenu() const { return menu_; }

 private:
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<LoginHelpPanel> panel_;
  std::shared_ptr<LoginHelpTabMenuNode> menu_;
};

}  // namespace mj
