/*
 * Builds the gift dialog in one pass: the alert row from `info` goes to the base class with
 * defaults filled in, and the award from `data` is kept for the strip. init() opens the frame
 * first because the message, the buttons and the strip are all added to its root. show() comes
 * last, once everything stands in place.
 */
#include "app/views/public/gift/NewPlayerGiftAlertLayer.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ScrollBar.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/DialogParts.h"
#include "app/views/public/ItemStripDialogParts.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr float kMessageTop = 75.0f;
constexpr float kMessageWidth = 550.0f;
constexpr float kStripBottom = 120.0f;
constexpr float kItemScale = 0.8f;

dialogs::RowDefaults giftDefaults() {
  dialogs::RowDefaults d;
  d.msg = "欢迎您的来临!";
  d.alertHeight = static_cast<std::int64_t>(NewPlayerGiftAlertLayer::kDefaultHeight);
  return d;
}

}  // namespace

NewPlayerGiftAlertLayer::NewPlayerGiftAlertLayer(const Value& params)
    : NormalAlertLayer(dialogs::rowOf(params["info"], giftDefaults())), award_(params["data"]) {}

void NewPlayerGiftAlertLayer::init() {
  AlertLayerBase::init();  // a layout of its own instead of the standard dialog's
  const auto [root, height] = dialogs::openFramedRow(*this, selfAs<NewPlayerGiftAlertLayer>(), kWidth, kDefaultHeight);
  const AlertData& data = getData();

  RichLabelParams text;
  text.fontSize = 24;
  text.fontColor = dialogs::kTextColour;
  text.maxWidth = kMessageWidth;
  text.lineSpace = 10;
  text.align = data.alignment;
  message_ = UiRichLabel::create(text);
  // Anchored by its top centre, so a longer text grows downwards from a fixed top edge. At the
  // default height that edge is 458 - 75 = 383 above the root's foot.
  message_->setString(data.msg);
  message_->setAnchorPoint({0.5f, 1.0f});
  message_->setPosition(kWidth / 2.0f, height - kMessageTop);
  root->addChild(message_, 2);

  dialogs::addStripDialogButtons(*this, *root);
  buildStrip();

  show(true);
  // An outside tap closes it (when allowed) while it scales in as well.
  if (getBlockLayer()) getBlockLayer()->setShowing(false);
}

void NewPlayerGiftAlertLayer::buildStrip() {
  const std::vector<ItemRecord> records = dialogs::itemRecords(award_["items"]);
  // An empty award leaves strip_, items_ and scrollBar_ unset, so users of the getters must expect
  // null.
  if (records.empty()) return;
  // Five cells take 5 x 104 = 520 of the 550 points; a sixth makes 624, more than the strip can
  // show at once.
  const dialogs::ItemStrip strip =
      dialogs::addItemStrip(*getRootNode(), {kStripWidth, kStripHeight}, kStripBottom, kCellWidth, records.size(),
                            dialogs::StripMotion::kStillWhenFits);
  strip_ = strip.view;
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto node = ItemNode::create(true);
    node->resetData(records[i]);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setScale(kItemScale);
    node->setPosition(strip.centreOf(i), kStripHeight / 2.0f);
    strip_->addToContainer(node);
    // Moved into items_ only after addToContainer has used it, since the move leaves `node` null.
    items_.push_back(std::move(node));
  }
  // A bar under the strip only when the items scroll.
  ScrollBar::Look look;
  look.thumbPicture = kScrollBar;
  scrollBar_ = ScrollBar::create(strip_, ScrollBar::Axis::Horizontal, look);
  if (!scrollBar_) return;
  // Under the strip, its middle 4 points below the strip's foot.
  scrollBar_->setAnchorPoint({0.0f, 0.5f});
  // With the left-middle anchor this is x = (618 - 550) / 2 = 34, the strip's left edge, and y =
  // 116.
  scrollBar_->setPosition((kWidth - kStripWidth) / 2.0f, kStripBottom - 4.0f);
  getRootNode()->addChild(scrollBar_, 2);
}

}  // namespace mj
