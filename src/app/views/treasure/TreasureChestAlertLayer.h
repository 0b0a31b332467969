#pragma once
// The table treasure chest dialog (view "TreasureChestAlertLayer"): the four boxes as tabs with
// their progress, and for the selected box its draw page or its prize list page (one toggle for
// all boxes, "奖品预览" / back). It opens on the box of the room the player sits in (box 1 when no
// box lists the room). Pages are built when their box is first selected and live until the dialog
// closes. It keeps no treasure data: the tabs and pages read TreasureManager's records and reload
// on its answers. A touch outside does not close it; the close button and the back key do.
//
// TreasureChestBoxNode (203 x 153): a box's tab: the box picture (open when selected), the
// progress bar (144 wide) with "progress/target", the box's name picture.
// TreasureChestDetailNode (802 x 376): the rules and the box's whole prize list in one row.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/ItemNode.h"
#include "app/utils/MsgBus.h"
#include "app/views/treasure/TreasureChestDrawNode.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;
class TreasureBoxPicture;

class TreasureChestBoxNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{203, 153};
  static constexpr float kBarWidth = 144.0f;
  static std::shared_ptr<TreasureChestBoxNode> create(std::int64_t level) {
    return makeView<TreasureChestBoxNode>(level);
  }
  explicit TreasureChestBoxNode(std::int64_t level) : boxLevel_(level) {}
  const char* getDescription() const override { return "TreasureChestBoxNode"; }
  void init() override;

  void resetData(const Value& record);
  void setSelected(bool flag);

  std::int64_t getBoxLevel() const { return boxLevel_; }
  const Value& getData() const { return data_; }
  int getStatus() const { return status_; }
  bool isSelected() const { return selected_.value_or(false); }
  const std::shared_ptr<TreasureBoxPicture>& getNormalBackground() const { return picture_; }
  const std::shared_ptr<eng::Scale9Sprite>& getProgressFill() const { return progressImg_; }
  const std::shared_ptr<eng::Label>& getProgressText() const { return progressLab_; }
  const std::shared_ptr<eng::Sprite>& getSelectedNode() const { return selectedNode_; }

 private:
  void showPicture(bool open);

  std::int64_t boxLevel_ = 1;
  Value data_;
  std::shared_ptr<TreasureBoxPicture> picture_;
  std::int64_t curProgress_ = 0;
  std::int64_t maxProgress_ = 0;
  int status_ = 0;
  std::optional<bool> selected_;
  std::shared_ptr<eng::Sprite> selectedNode_;
  std::shared_ptr<eng::Scale9Sprite> progressImg_;
  std::shared_ptr<eng::Label> progressLab_;
};

class TreasureChestDetailNode : public NodeBase, public GridCellAtIndex, public MsgListener {
 public:
  static constexpr const char* kRules =
      "1、不同底分的场次对应不同宝箱奖励，完成指定局数即可获得一次开奖机会\n"
      "2、每次开奖可在3个奖励中随机抽取一个，3次开奖可获得全部奖励\n"
      "3、自动刷新：宝箱进度与奖励每日0点会被刷新\n"
      "4、手动刷新奖励时，已累计的进度不变，每天有一次免费刷新机会";
  static std::shared_ptr<TreasureChestDetailNode> create(std::int64_t level, eng::Size size) {
    return makeView<TreasureChestDetailNode>(level, size);
  }
  TreasureChestDetailNode(std::int64_t level, eng::Size size) : boxLevel_(level), size_(size) {}
  const char* getDescription() const override { return "TreasureChestDetailNode"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadView();
  void reloadListView();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;

  const std::vector<ItemRecord>& getDataSource() const { return dataSource_; }
  const std::shared_ptr<GridViewLayer>& getListView() const { return listView_; }
  const std::shared_ptr<eng::Label>& getNameLabel() const { return nameLabel_; }

 private:
  void handleAnswer(const Value& msg);

  std::int64_t boxLevel_ = 1;
  eng::Size size_;
  std::vector<ItemRecord> dataSource_;
  std::shared_ptr<GridViewLayer> listView_;
  std::shared_ptr<eng::Label> nameLabel_;
};

class TreasureChestAlertLayer : public AlertLayerBase, public TreasurePrizeClicked, public MsgListener {
 public:
  static constexpr eng::Size kSize{860, 600};
  static constexpr eng::Size kPageSize{802, 376};
  static constexpr const char* kSheet = "texture/treasurechest.plist";
  static constexpr const char* kPreviewWord = "#treasurechest_btn_yellow_word_jpyl.png";
  static constexpr const char* kBackWord = "#treasurechest_btn_yellow_word_tcyl.png";

  // A box's two pages.
  struct PagePair {
    std::shared_ptr<eng::Node> node;
    std::shared_ptr<TreasureChestDrawNode> draw;
    std::shared_ptr<TreasureChestDetailNode> detail;
    void switchDrawDetail(int status) const;
  };

  static std::shared_ptr<TreasureChestAlertLayer> create() { return makeView<TreasureChestAlertLayer>(); }
  const char* getDescription() const override { return "TreasureChestAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadView();
  void switchChestNode(std::int64_t level);
  void boxOnClicked(std::int64_t level);
  void detailOnClicked(RZButton& button);
  void closeOnClicked(RZButton& button);
  void itemOnClicked(RZButton& button, const ItemRecord& item) override;

  std::int64_t getCurBoxIndex() const { return curBoxIndex_; }
  int getCurDetailStatus() const { return curDetailStatus_; }
  const std::array<std::shared_ptr<TreasureChestBoxNode>, 4>& getBoxInfos() const { return boxInfos_; }
  const std::array<std::shared_ptr<RZButton>, 4>& getTabButtons() const { return tabButtons_; }
  const std::map<std::int64_t, PagePair>& getChestNodes() const { return chestNodes_; }
  const std::shared_ptr<RZButton>& getDetailButton() const { return btnDetail_; }
  const std::shared_ptr<eng::Sprite>& getDetailWord() const { return detailWord_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return btnClose_; }

 private:
  void handleAnswer(const Value& msg);
  void handlePush(const Value& msg);

  std::array<std::shared_ptr<TreasureChestBoxNode>, 4> boxInfos_{};
  std::array<std::shared_ptr<RZButton>, 4> tabButtons_{};
  std::map<std::int64_t, PagePair> chestNodes_;
  std::int64_t curBoxIndex_ = 0;
  int curDetailStatus_ = 0;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<RZButton> btnDetail_;
  std::shared_ptr<eng::Sprite> detailWord_;
  std::shared_ptr<RZButton> btnClose_;
};

}  // namespace mj
