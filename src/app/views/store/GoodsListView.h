#pragma once
// The shop's goods grid: GoodsListView (a vertical table of rows of three cards and, last, a
// spacer row that lets the last goods scroll clear of the VIP band), GoodsRowCell (three cards
// on a shelf), GoodsCell (one goods card) and GoodsIconNode (a goods' picture).
//
// A card shows the goods' name, its corner mark ("store_label_<flag>.png" for flags 1 to 4; a
// free goods takes flag 4), the picture, the price on a disabled green button that carries the
// shop's coupon badge, and, while the shop's extra-information switch is on, the subtitle (or
// the first-purchase bonus for a player who never bought it) and the price ratio. The video
// goods (id -1) reads "免费领取" with the video icon; within the hour after its last award it
// counts down ("MM:SS后领取", a full minute reads :60) and refuses taps with a toast.
//
// Clicks go up by reports: card → row (GoodsCellOnClicked) → list (the same) → the list's
// target (GoodsListCellDidClicked), each with the card and the coupon chosen on its button.
// Only the rows in view exist; a row's cards are built once and refilled.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/bag/BagRecords.h"
#include "app/models/goods/GoodsData.h"
#include "app/uikit/NodeBase.h"
#include "engine/actions/Action.h"

namespace eng {
class Label;
class LayerColor;
class Sprite;
class TableView;
}  // namespace eng

namespace mj {

class ItemNode;
class NetImage;
class RZButton;
class RedPointNode;
class UiRichLabel;
class GoodsCell;
class GoodsListView;

using GoodsList = std::vector<GoodsDataPtr>;

// ---- the rules of the grid

inline constexpr int kGoodsPerRow = 3;
// ceil(n / 3) goods rows and the spacer row; no row at all for no goods.
std::size_t goodsRowCount(std::size_t goodsCount);
// The goods of row `row` (none for the spacer row).
GoodsList goodsOfRow(const GoodsList& goods, std::size_t row);
// The x of each card's centre in a row of width `rowWidth` with cards `cardWidth` wide: a side
// margin of 30 and three equal slots, the slots narrowed (and centred) so that no card has more
// than a third of its width spare.
std::vector<float> goodsCardCentres(float rowWidth, float cardWidth);
// The countdown of the video goods: "<div1 fontsize=24>MM:SS后领取</div1>"; a whole minute
// reads one minute less and 60 seconds.
std::string goodsRemainTimeText(std::int64_t seconds);
// The video goods' price: the video icon and "免费领取".
std::string goodsVideoPriceText();

// ---- reports

class GoodsCellOnClicked {
 public:
  virtual ~GoodsCellOnClicked() = default;
  virtual void goodsCellOnClicked(GoodsCell& cell, RZButton& button, const BagItemPtr& coupon) = 0;
};
class GoodsListCellDidClicked {
 public:
  virtual ~GoodsListCellDidClicked() = default;
  virtual void goodsListCellDidClicked(GoodsListView& list, GoodsCell& cell, const BagItemPtr& coupon) = 0;
};

// ---- the goods' picture

class GoodsIconNode : public NodeBase {
 public:
  static constexpr const char* kLoading = "image/icon_default/icon_default_load.png";
  static std::shared_ptr<GoodsIconNode> create(eng::Size size) { return makeView<GoodsIconNode>(size); }
  explicit GoodsIconNode(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "GoodsIconNode"; }
  void init() override;

  // The item's icon when the goods has an item and either preferItem or no picture address;
  // otherwise the network picture of its address.
  void resetData(const GoodsDataPtr& goods, bool preferItem = false);
  const GoodsDataPtr& getData() const { return data_; }
  const std::shared_ptr<NetImage>& getIconImageNode() const { return iconImageNode_; }
  const std::shared_ptr<ItemNode>& getItemNode() const { return itemNode_; }

 private:
  eng::Size size_;
  GoodsDataPtr data_;
  std::shared_ptr<NetImage> iconImageNode_;
  std::shared_ptr<ItemNode> itemNode_;
};

// ---- one card

class GoodsCell : public TableViewCellBase {
 public:
  static constexpr eng::Size kSize{231, 324};
  static constexpr const char* kBackground = "#store_goods_bg.png";
  static constexpr const char* kMarkPattern = "#store_label_%lld.png";
  static constexpr std::string_view kCountdownToast = "视频观看倒计时尚未结束";
  static constexpr std::int64_t kVideoCooldown = 3600;

  static std::shared_ptr<GoodsCell> create(eng::Size size = kSize) { return makeView<GoodsCell>(size); }
  explicit GoodsCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "GoodsCell"; }
  void init() override;

  void resetData(const GoodsDataPtr& goods);
  // The tap on the card: refused with a toast while the video countdown runs.
  void cellOnClicked(RZButton& button);
  // Ticks every second until `endTime` (server clock), then shows the video price again.
  void startRemainTimer(std::int64_t endTime);
  void stopRemainTimer();

  const GoodsDataPtr& getData() const { return data_; }
  std::int64_t getRemainTime() const { return remainTime_; }
  const std::shared_ptr<eng::Label>& getTitleLabel() const { return titleLabel_; }
  const std::shared_ptr<eng::Sprite>& getMarkNode() const { return markNode_; }
  const std::shared_ptr<UiRichLabel>& getDescLabel() const { return descLabel_; }
  const std::shared_ptr<GoodsIconNode>& getIconNode() const { return iconNode_; }
  const std::shared_ptr<eng::Label>& getPriceDescLabel() const { return priceDescLabel_; }
  const std::shared_ptr<UiRichLabel>& getPriceLabel() const { return priceLabel_; }
  const std::shared_ptr<RZButton>& getShowBtn() const { return showBtn_; }
  const std::shared_ptr<RedPointNode>& getRedPointNode() const { return redPointNode_; }
  const std::shared_ptr<RZButton>& getCardButton() const { return cardButton_; }

 private:
  void tick(std::int64_t endTime);

  eng::Size size_;
  GoodsDataPtr data_;
  std::shared_ptr<RZButton> cardButton_;
  std::shared_ptr<eng::Label> titleLabel_;
  std::shared_ptr<eng::Sprite> markNode_;
  std::shared_ptr<UiRichLabel> descLabel_;
  std::shared_ptr<eng::LayerColor> descNote_;
  std::shared_ptr<GoodsIconNode> iconNode_;
  std::shared_ptr<eng::Label> priceDescLabel_;
  std::shared_ptr<UiRichLabel> priceLabel_;
  std::shared_ptr<RZButton> showBtn_;
  std::shared_ptr<RedPointNode> redPointNode_;
  std::int64_t remainTime_ = 0;
  eng::ActionPtr timer_;
};

// ---- one row

class GoodsRowCell : public TableViewCellBase, public GoodsCellOnClicked {
 public:
  static constexpr const char* kShelf = "#store_shelf.png";
  static std::shared_ptr<GoodsRowCell> create(int cellCount, eng::Size cellSize, float width) {
    return makeView<GoodsRowCell>(cellCount, cellSize, width);
  }
  GoodsRowCell(int cellCount, eng::Size cellSize, float width)
      : count_(cellCount), cellSize_(cellSize), width_(width) {}
  const char* getDescription() const override { return "GoodsRowCell"; }
  void init() override;
  // Taken back by the table: the cards' countdowns stop.
  void reset() override;

  // Card k shows goods k; cards without goods are hidden; the shelf shows under any card.
  void resetData(const GoodsList& goods);
  void goodsCellOnClicked(GoodsCell& cell, RZButton& button, const BagItemPtr& coupon) override;
  const std::vector<std::shared_ptr<GoodsCell>>& getCellArr() const { return cellArr_; }
  const std::shared_ptr<eng::Node>& getShelf() const { return shelf_; }

 private:
  int count_ = kGoodsPerRow;
  eng::Size cellSize_;
  float width_ = 0.0f;
  std::vector<std::shared_ptr<GoodsCell>> cellArr_;
  std::shared_ptr<eng::Node> shelf_;
};

// ---- the list

class GoodsListView : public NodeBase, public GoodsCellOnClicked {
 public:
  static constexpr float kCellWidth = 231.0f;
  static constexpr float kCellHeight = 344.0f;
  static constexpr float kRowGap = 10.0f;
  static constexpr float kMinWidth = 696.0f;

  static std::shared_ptr<GoodsListView> create(eng::Size size, float bottomOffset = 0.0f) {
    return makeView<GoodsListView>(size, bottomOffset);
  }
  GoodsListView(eng::Size size, float bottomOffset) : size_(size), bottomOffset_(bottomOffset) {}
  const char* getDescription() const override { return "GoodsListView"; }
  void init() override;

  const GoodsList& getDataSource() const { return dataSource_; }
  void setDataSource(GoodsList goods) { dataSource_ = std::move(goods); }
  const std::shared_ptr<eng::TableView>& getTableView() const { return tableView_; }
  // A new window size and spacer height.
  void resetSize(eng::Size size, float bottomOffset);
  // Rebuilds the rows; with keepOffset an unchanged content height keeps the scroll position,
  // otherwise the list shows its top.
  void reloadListView(bool keepOffset);

  std::size_t numberOfCellsInTableView() const { return goodsRowCount(dataSource_.size()); }
  eng::Size cellSizeForTable(std::size_t row) const;
  std::shared_ptr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t row);
  void goodsCellOnClicked(GoodsCell& cell, RZButton& button, const BagItemPtr& coupon) override;

 private:
  void buildTable();

  eng::Size size_;
  float bottomOffset_ = 0.0f;
  GoodsList dataSource_;
  std::shared_ptr<eng::TableView> tableView_;
};

}  // namespace mj
