#pragma once
// SignCellInfoLayer: the item card that opens beside a touched item icon (rewards of the sign-in
// wheel, mails, VIP packages, gift packages, the treasure chest ...). It shows the icon, the name
// in its quality's colour, the facts (validity, use level, equipment, quantity), the description,
// the equipment skill, the sale price and the caller's note. It changes no data.
//
// Built from {data = {id, count}, bottomStr = note}; without an item id nothing is built and the
// layer takes no touches. No alert id, no dimmer, no opening animation. The frame (430 wide, its
// height the content's plus 82) takes the touches that begin on it; any other touch closes the
// card and still reaches what lies below, so touching another icon opens that one's card.
//
// close(): the target's itemDetailDidClickedClose when it has one (it then owns the card),
// otherwise the card hides at once. setItemCellRect places the card beside a rectangle in screen
// coordinates (the side with more room, the right one on a tie), its bottom at the rectangle's
// bottom but its top at least 22 points below the screen's top.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/UiRichLabel.h"
#include "app/uikit/ViewTarget.h"
#include "engine/nodes/Label.h"
#include "platform/value/Value.h"

// ---- the layout
// How the item cards that open beside a touched icon are laid out (the sign-in wheel's
// SignCellInfoLayer, the bag's ItemDetailLayer): a frame 430 wide; in it, 50 below the top, the
// head (the item's icon at the left, its name right of the icon and the facts under the name),
// then the card's blocks one under the other, each centred, 16 apart; the frame as high as all
// that plus what the card keeps below. The card centres on the screen until it is placed beside
// a rectangle, and any touch its buttons do not take closes it and goes on to what lies below.

namespace mj::itemcard {

inline constexpr float kWidth = 430.0f;
inline constexpr float kGap = 16.0f;
inline constexpr float kTop = 50.0f;    // below the frame's thin bar
inline constexpr float kInner = 30.0f;  // the blocks' margin on either side
inline constexpr float kInnerWidth = kWidth - 2.0f * kInner;
inline constexpr float kIconScale = 0.86f;
inline constexpr eng::Color3B kText{92, 52, 22};
inline constexpr eng::Color3B kNoQuality{255, 0, 0};

// A rich text in the cards' colour, wrapped at `width`.
std::shared_ptr<UiRichLabel> richText(const std::string& text, float size, float width, float lineSpacing = 0.0f);
// The item's description, centred across the card.
std::shared_ptr<eng::Label> detailText(const std::string& text, float size);

struct HeadLook {
  float nameSize = 0.0f;
  std::optional<eng::Color3B> nameColour{};  // none: the label's own colour
  float factsRight = 0.0f;                   // kept free right of the facts
  float factsLineSpacing = 0.0f;
};
struct Head {
  std::shared_ptr<ItemNode> icon{};
  std::shared_ptr<eng::Label> name{};
  std::shared_ptr<eng::Node> nameNote{};  // optional, right of the name, a little lower
  std::shared_ptr<UiRichLabel> facts{};
  float textLeft = 0.0f;
  float height = 0.0f;
};
// The head of `item`'s card, its facts one line each (named "itemName" and `factsName`).
Head makeHead(const ItemRecord& item, const std::string& name, const std::vector<std::string>& facts,
              const char* factsName, const HeadLook& look);

struct FrameLook {
  // The frame is `above` + the head and the blocks + `below` high (summed in that order).
  float above = 0.0f;
  float below = 0.0f;
  const char* closeName = "";  // the close button's name
  bool frameTakesTouches = true;
};
// Lays the card out on `card`: its root (made its root node), the frame reporting to
// `frameTarget` (returned), the head and the blocks; touches that reach the card close it.
std::shared_ptr<AlertFrameNode> layOut(AlertLayerBase& card, const std::shared_ptr<ViewTarget>& frameTarget,
                                       const Head& head, const std::vector<std::shared_ptr<eng::Node>>& blocks,
                                       const FrameLook& look);

}  // namespace mj::itemcard

namespace mj {

class ItemData;
class SignCellInfoLayer;

// The card's view path, under which the screens that show items open it.
inline constexpr const char* kSignCellInfoView = "sign.SignCellInfoLayer";

// The report of a target that keeps the card itself (an item preview).
class ItemDetailDidClickedClose {
 public:
  virtual ~ItemDetailDidClickedClose() = default;
  virtual void itemDetailDidClickedClose(SignCellInfoLayer& card) = 0;
};

// The texts of an item's card, from its configuration row (none: an unknown item), its count and
// the player's level (none before the profile is known: every positive use level is out of reach).
struct ItemCardTexts {
  std::string name;
  std::vector<std::string> facts;  // one rich-text line each
  std::string detail;
  std::string skill;  // empty: no skill line
  std::string price;  // empty: not for sale
};
ItemCardTexts itemCardTexts(const ItemData* config, std::int64_t count, std::optional<std::int64_t> playerLevel);

struct ItemRecord;
// Opens the card of `item` on the current controller's alert stack beside `icon` as drawn (its
// lower-left corner on the screen, its size times its scale); nothing without a controller.
std::shared_ptr<AlertLayerBase> showItemCardBeside(const eng::Node& icon, const ItemRecord& item);

class SignCellInfoLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr float kWidth = itemcard::kWidth;
  static constexpr float kExtraHeight = 82.0f;
  static constexpr float kGap = itemcard::kGap;
  static constexpr float kTopMargin = 22.0f;
  static constexpr const char* kPanel = "#alert_bg_block_05.png";
  static constexpr const char* kGoldIcon = "icon_item_middle_b_101.png";

  // {data = {id, count}, bottomStr}; a `rect` ({x, y, width, height} or [x, y, width, height])
  // is passed to setItemCellRect by the factory of the alert stack.
  static std::shared_ptr<SignCellInfoLayer> create(const Value& params) { return makeView<SignCellInfoLayer>(params); }
  explicit SignCellInfoLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "SignCellInfoLayer"; }
  void init() override;

  void setItemCellRect(const eng::Rect& rect);
  // The rectangle of a {x, y, width, height} table or a list of the four; nothing otherwise.
  static std::optional<eng::Rect> rectOf(const Value& rect);

  void close() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // The card shows at once.
  void rootNodeShow(double duration, double delay = 0.0) override;

  const std::optional<std::int64_t>& getItemId() const { return itemId_; }
  std::int64_t getCount() const { return count_; }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frameNode_; }
  const std::shared_ptr<eng::Node>& getBottomNode() const { return bottomNode_; }
  const ItemCardTexts& getTexts() const { return texts_; }

 private:
  Value params_;
  std::optional<std::int64_t> itemId_;
  std::int64_t count_ = 0;
  ItemCardTexts texts_;
  std::shared_ptr<AlertFrameNode> frameNode_;
  std::shared_ptr<eng::Node> bottomNode_;
};

}  // namespace mj
