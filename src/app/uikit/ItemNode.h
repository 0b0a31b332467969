#pragma once
// Item icons and reward strips.
//
// Icons (each keeps the record it shows and a network image of the icon, fitted into it):
// ItemNode (120 x 120, the large icon clipped with cut corners, a quality frame, and with
// needCount a count at its lower right), ItemMiddleNode and ItemSmallNode (30 x 30 bare icons),
// SignItemNode (120 x 120, the sign-in icon or the owner's URL, with needCount a bitmap-font
// count at its bottom). Reward cells (an icon followed by a count) and the lists that lay them
// out in a row (AwardInfoNode, AwardInfoMiddleNode) or in a small box (NewAwardInfoNode).
//
// What an icon knows of an item comes from the item configuration source (the commerce start-up
// binds the item manager's catalogue, so items the server added have icons too; the default
// reads the shipped item and quality tables). Until the item's icon arrives from the icon server,
// and whenever it does not, the icon shows the local picture of the item's kind (gold, diamonds,
// beans, coupons, props, ...). An id the source lacks shows the placeholder and no frame; the
// owner resets the icon when it learns of new data.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/NodeBase.h"

namespace eng {
class BitmapLabel;
class Label;
class Scale9Sprite;
}  // namespace eng

namespace mj {

class NetImage;

// A record an icon shows: an item id and its count (a reward, a bag entry).
struct ItemRecord {
  std::int64_t id = 0;
  std::optional<std::int64_t> count{};
};

// What the icons read of an item's configuration.
struct ItemIconConfig {
  std::string iconUrl{};
  std::string middleIconUrl{};
  std::string smallIconUrl{};
  std::string signIconUrl{};
  std::optional<eng::Color3B> qualityColor{};
  std::string localIcon{};   // the picture of the item's kind, shown while the icon is missing
  bool hasLastDate = false;  // the count is a number of days
  bool isHongBao = false;    // a red packet, counted in fen
  bool isCoupon = false;     // shows no number
};

class ItemConfigSource {
 public:
  virtual ~ItemConfigSource() = default;
  // Nothing for an id without configuration.
  virtual std::optional<ItemIconConfig> itemIconConfig(std::int64_t id) = 0;
};
// Binds the source (nothing: back to the shipped tables).
void setItemConfigSource(std::shared_ptr<ItemConfigSource> source);
ItemConfigSource& itemConfigSource();

// The configuration of an item from its catalogue record's fields (one reading for the shipped
// table and the item manager's catalogue): icon addresses, quality colour, kind flags and kind
// picture.
ItemIconConfig itemIconConfigOf(std::int64_t id, std::int64_t type, bool hasLastDate,
                                std::optional<eng::Color3B> qualityColor);

// The count texts and colour of ItemNode ("1234万+", "2.5元", "3天", "过期") and SignItemNode.
std::string itemCountText(std::optional<std::int64_t> count, bool isDay, bool isHongBao, bool isCoupon);
std::string signItemCountText(std::optional<std::int64_t> count, bool isDay, bool isCoupon);
eng::Color3B itemCountColor(std::optional<std::int64_t> count, bool isDay);

// The shared part of the icons.
class ItemIconBase : public NodeBase {
 public:
  const char* getDescription() const override { return "ItemIconBase"; }
  std::optional<ItemRecord> getData() const { return data_; }
  const std::shared_ptr<NetImage>& getIconImage() const { return icon_; }
  // The placeholder of the icon image; gives the node back.
  ItemIconBase& setDefaultImage(const std::string& spriteName);

 protected:
  enum class IconKind { Large, Middle, Small, Sign };
  void buildIcon(eng::Size size, IconKind kind, std::optional<float> clipInset, float cornerCut,
                 const std::string& placeholder = {});
  // Shows the record (none clears); gives its configuration.
  std::optional<ItemIconConfig> showRecord(const std::optional<ItemRecord>& record,
                                           std::optional<std::string> url = std::nullopt);

  std::optional<ItemRecord> data_;
  std::shared_ptr<NetImage> icon_;
  IconKind kind_ = IconKind::Large;
  // The placeholder without an item (setDefaultImage); an item shows its kind's picture instead.
  std::string placeholder_;
};

class ItemNode : public ItemIconBase {
 public:
  static constexpr const char* kFrame = "#public_item_frame.png";
  static std::shared_ptr<ItemNode> create(bool needCount = false) { return makeView<ItemNode>(needCount); }
  explicit ItemNode(bool needCount) : needCount_(needCount) {}
  const char* getDescription() const override { return "ItemNode"; }
  void init() override;
  void resetData(const std::optional<ItemRecord>& record);
  const std::shared_ptr<eng::Scale9Sprite>& getFrameSprite() const { return frame_; }
  const std::shared_ptr<eng::Label>& getCountLabel() const { return count_; }
  std::string getCountStr(std::optional<std::int64_t> count, bool isDay, bool isHongBao, bool isCoupon) const {
    return itemCountText(count, isDay, isHongBao, isCoupon);
  }
  eng::Color3B getCountColor(std::optional<std::int64_t> count, bool isDay) const {
    return itemCountColor(count, isDay);
  }

 private:
  bool needCount_ = false;
  std::shared_ptr<eng::Scale9Sprite> frame_;
  std::shared_ptr<eng::Label> count_;
};

class ItemMiddleNode : public ItemIconBase {
 public:
  static constexpr const char* kLoading = "#public_icon_loading.png";
  static std::shared_ptr<ItemMiddleNode> create() { return makeView<ItemMiddleNode>(); }
  const char* getDescription() const override { return "ItemMiddleNode"; }
  void init() override;
  void resetData(const std::optional<ItemRecord>& record) { showRecord(record); }
};

class ItemSmallNode : public ItemIconBase {
 public:
  static std::shared_ptr<ItemSmallNode> create() { return makeView<ItemSmallNode>(); }
  const char* getDescription() const override { return "ItemSmallNode"; }
  void init() override;
  void resetData(const std::optional<ItemRecord>& record) { showRecord(record); }
};

class SignItemNode : public ItemIconBase {
 public:
  static constexpr const char* kFont = "fonts/white_num_s.fnt";
  static std::shared_ptr<SignItemNode> create(bool needCount = false) { return makeView<SignItemNode>(needCount); }
  explicit SignItemNode(bool needCount) : needCount_(needCount) {}
  const char* getDescription() const override { return "SignItemNode"; }
  void init() override;
  // `iconUrl` replaces the item's sign-in icon.
  void resetData(const std::optional<ItemRecord>& record, std::optional<std::string> iconUrl = std::nullopt);
  const std::shared_ptr<eng::BitmapLabel>& getCountLabel() const { return count_; }
  std::string getCountStr(std::optional<std::int64_t> count, bool isDay, bool isCoupon) const {
    return signItemCountText(count, isDay, isCoupon);
  }

 private:
  bool needCount_ = false;
  std::shared_ptr<eng::BitmapLabel> count_;
};

// An icon followed by its count as a plain number.
class AwardInfoItemCellBase : public NodeBase {
 public:
  const char* getDescription() const override { return "AwardInfoItemCellBase"; }
  void init() override;
  void resetData(const std::optional<ItemRecord>& record);
  const std::shared_ptr<ItemMiddleNode>& getIcon() const { return icon_; }
  const std::shared_ptr<eng::Label>& getLabel() const { return label_; }

 protected:
  AwardInfoItemCellBase(eng::Color3B countColor, float fontSize, float labelLeft, float tail, float startWidth)
      : countColor_(countColor), fontSize_(fontSize), labelLeft_(labelLeft), tail_(tail), startWidth_(startWidth) {}

 private:
  eng::Color3B countColor_;
  float fontSize_ = 24.0f;
  float labelLeft_ = 36.0f;
  float tail_ = 8.0f;
  float startWidth_ = 112.0f;
  std::shared_ptr<ItemMiddleNode> icon_;
  std::shared_ptr<eng::Label> label_;
};

class AwardInfoItemCell : public AwardInfoItemCellBase {
 public:
  static std::shared_ptr<AwardInfoItemCell> create(eng::Color3B countColor = {255, 255, 255}) {
    return makeView<AwardInfoItemCell>(countColor);
  }
  explicit AwardInfoItemCell(eng::Color3B countColor) : AwardInfoItemCellBase(countColor, 24, 36, 8, 112) {}
  const char* getDescription() const override { return "AwardInfoItemCell"; }
};

class AwardInfoItemMiddleCell : public AwardInfoItemCellBase {
 public:
  static std::shared_ptr<AwardInfoItemMiddleCell> create(eng::Color3B countColor = {255, 255, 255}) {
    return makeView<AwardInfoItemMiddleCell>(countColor);
  }
  explicit AwardInfoItemMiddleCell(eng::Color3B countColor) : AwardInfoItemCellBase(countColor, 26, 32, 4, 94) {}
  const char* getDescription() const override { return "AwardInfoItemMiddleCell"; }
};

// The shared part of the lists: the kept records and colour, and a root node of cells.
class AwardListBase : public NodeBase {
 public:
  const char* getDescription() const override { return "AwardListBase"; }
  void init() override;
  void resetDataArr(std::vector<ItemRecord> records, std::optional<eng::Color3B> countColor = std::nullopt);
  void reloadListView();
  const std::shared_ptr<eng::Node>& getRootNode() const { return root_; }
  std::vector<std::shared_ptr<AwardInfoItemCellBase>> getCells() const;

 protected:
  virtual std::shared_ptr<AwardInfoItemCellBase> makeCell(eng::Color3B colour) const = 0;
  virtual void layoutCells(const std::vector<std::shared_ptr<AwardInfoItemCellBase>>& cells) = 0;

 private:
  std::vector<ItemRecord> records_;
  eng::Color3B colour_{255, 255, 255};
  std::shared_ptr<eng::Node> root_;
};

// A row: each cell after the other with 1 point between.
class AwardInfoNode : public AwardListBase {
 public:
  static std::shared_ptr<AwardInfoNode> create() { return makeView<AwardInfoNode>(); }
  const char* getDescription() const override { return "AwardInfoNode"; }

 protected:
  std::shared_ptr<AwardInfoItemCellBase> makeCell(eng::Color3B colour) const override;
  void layoutCells(const std::vector<std::shared_ptr<AwardInfoItemCellBase>>& cells) override;
};

// A row: every cell but the last takes at least 94 points.
class AwardInfoMiddleNode : public AwardListBase {
 public:
  static std::shared_ptr<AwardInfoMiddleNode> create() { return makeView<AwardInfoMiddleNode>(); }
  const char* getDescription() const override { return "AwardInfoMiddleNode"; }

 protected:
  std::shared_ptr<AwardInfoItemCellBase> makeCell(eng::Color3B colour) const override;
  void layoutCells(const std::vector<std::shared_ptr<AwardInfoItemCellBase>>& cells) override;
};

// A column in a 112 x 98 box around its middle; three cells fit, more overflow.
class NewAwardInfoNode : public AwardListBase {
 public:
  static constexpr const char* kBackground = "#public_alert_inner_bg.png";
  static std::shared_ptr<NewAwardInfoNode> create() { return makeView<NewAwardInfoNode>(); }
  const char* getDescription() const override { return "NewAwardInfoNode"; }
  void init() override;

 protected:
  std::shared_ptr<AwardInfoItemCellBase> makeCell(eng::Color3B colour) const override;
  void layoutCells(const std::vector<std::shared_ptr<AwardInfoItemCellBase>>& cells) override;
};

}  // namespace mj
