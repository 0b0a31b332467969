/*
 * Lays out a notice from a list of elements and runs the optional jump button. init builds the
 * frame, the button and an empty scroll area, then starts a per-frame step that calls buildNext
 * until the list is used up. Each step turns one element into a node, records its height and lets
 * restack place the whole block again, so nodes_, heights_ and total_ have to change together. The
 * button and the close button report their tap first and then leave through hide or close.
 */
#include "app/views/public/notice/NoticeAlertLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RichTextMarkup.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr float kAreaWithButton = 396.0f;
constexpr float kAreaBottomWithButton = 129.0f;
constexpr float kAreaAlone = 496.0f;
constexpr float kAreaBottomAlone = 20.0f;
constexpr float kButtonBottom = 30.0f;
constexpr eng::Color3B kDefaultTextColour{64, 24, 0};

}  // namespace

// Only stores the parameters; init reads the title and the action, and buildNext walks the content
// list later.
NoticeAlertLayer::NoticeAlertLayer(const Value& params)
    : content_(params["content"]), btnTitle_(params["btnTitle"].asString()), action_(params["actionInfo"]) {}

void NoticeAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  setId(AlertId::kNotice);
  const eng::Size size{kWidth, kHeight};
  auto root = dialogs::openCentred(*this, size, false, false);

  frame_ = AlertFrameNode::create({.title = "公  告", .close = true, .frameSize = size});
  frame_->setTarget(selfAs<NoticeAlertLayer>());
  root->addChild(frame_, 0);

  // The title alone decides the layout: the area leaves room for a button whenever it is
  // non-empty, even if the action is unknown.
  const bool hasButton = !btnTitle_.empty();
  if (hasButton) {
    auto controller = ControllerBase::current();
    const bool known = controller && controller->isExistActionById(action_["id"]);
    button_ = dialogs::button(*this, kNewYellowButton, known ? btnTitle_ : std::string("确   定"), std::nullopt,
                              &NoticeAlertLayer::actionOnClicked);
    if (button_) {
      button_->setAnchorPoint({0.5f, 0.0f});
      button_->setPosition(kWidth / 2.0f, kButtonBottom);
      root->addChild(button_, 3);
    }
  }
  // The area stops under the close button: the text is as wide as the dialog, so the button
  // would otherwise lie over the area's top right corner.
  const float areaBottom = hasButton ? kAreaBottomWithButton : kAreaBottomAlone;
  // Needs frame_ to exist already. Uncapped, the area's top would be at 129 + 396 = 525 with the
  // button and 20 + 496 = 516 without; a body top of 500 would cut the heights to 371 and 480.
  const float areaHeight = std::min(hasButton ? kAreaWithButton : kAreaAlone, frame_->getBodyTop() - areaBottom);
  area_ = eng::ScrollView::create({kAreaWidth, areaHeight});
  area_->setPosition(kAreaLeft, areaBottom);
  area_->setDirection(eng::ScrollDirection::Vertical);
  area_->setBounceable(true);
  area_->setContainerSize({kAreaWidth, areaHeight});
  root->addChild(area_, 2);
  block_ = eng::Node::create();
  area_->addToContainer(block_);

  // One element per frame, so that a long notice does not stall the frame it opens in; the
  // step is the dialog's own action, so it ends with the dialog.
  std::weak_ptr<NoticeAlertLayer> weak = weakSelfAs<NoticeAlertLayer>();
  // The action is kept in builder_ so that stopBuilding can end it. An empty list ends it on the
  // first step, because buildNext returns false at once.
  builder_ = schedule(
      *this,
      [weak] {
        auto self = weak.lock();
        if (self && !self->buildNext()) self->stopBuilding();
      },
      0.0);
}

// Sets height only when it returns a node; an element of no known kind gives null and leaves
// height alone.
std::shared_ptr<eng::Node> NoticeAlertLayer::makeElement(const Value& element, float& height) const {
  if (element.has("text")) {
    const std::string align = element["align"].asString();
    // A missing or unknown align value falls through to left.
    const eng::TextHAlignment h = align == "居中"     ? eng::TextHAlignment::Center
                                  : align == "右对齐" ? eng::TextHAlignment::Right
                                                      : eng::TextHAlignment::Left;
    // A colour that is not a string, or one that cannot be converted, ends up as
    // kDefaultTextColour below.
    const auto colour =
        element["color"].isString() ? richtext::convertColor(std::string_view(element["color"].str())) : std::nullopt;
    auto label = dialogs::label(element["text"].asString(), static_cast<float>(element["size"].asDouble(24)),
                                colour.value_or(kDefaultTextColour), h, kTextWidth);
    // Read after the label is made, because the height depends on how many lines the text wraps
    // into.
    height = label->getContentSize().height;
    return label;
  }
  if (element.has("image")) {
    const std::string source = element["image"].asString();
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    const bool url = source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
    auto image = NetImage::create(url ? source : NetImageUrl(source), kDefaultLoadImage);
    const eng::Size size{static_cast<float>(element["width"].asDouble()),
                         static_cast<float>(element["height"].asDouble())};
    // The size comes from the element, not from the picture, so the height for stacking is known
    // without waiting for the download.
    image->setContentSize(size);
    height = size.height;
    return image;
  }
  if (element.has("space")) {
    auto gap = eng::Node::create();
    height = static_cast<float>(element["space"].asDouble());
    gap->setContentSize({kAreaWidth, height});
    return gap;
  }
  return nullptr;
}

// Returns whether elements remain: for a list of three the calls give true, true, false. next_
// moves on even when an element yields no node, so an unknown kind is skipped and cannot hold up
// the list.
bool NoticeAlertLayer::buildNext() {
  if (next_ >= content_.size()) return false;
  float height = 0.0f;
  auto node = makeElement(content_[next_++], height);
  if (node) {
    // restack sets the position of a node's bottom edge, which holds only with this anchor.
    node->setAnchorPoint({0.5f, 0.0f});
    block_->addChild(node);
    nodes_.push_back(node);
    heights_.push_back(height);
    // total_ must include the new height before restack runs, since each position is measured from
    // it.
    total_ += height;
    restack();
  }
  return next_ < content_.size();
}

// Positions count up from the block's bottom, so every new node moves all earlier ones. Heights
// 100 and 50 give bottoms at 50 and 0; adding 30 makes them 80, 30 and 0.
void NoticeAlertLayer::restack() {
  // From the top: node k's bottom edge at H minus the heights of nodes 1 to k.
  float above = 0.0f;
  for (std::size_t k = 0; k < nodes_.size(); ++k) {
    above += heights_[k];
    nodes_[k]->setPosition(kAreaWidth / 2.0f, total_ - above);
  }
  const float areaHeight = area_->getViewSize().height;
  if (total_ < areaHeight) {
    // A short block hangs from the area's top.
    area_->setContainerSize({kAreaWidth, areaHeight});
    block_->setPosition(0.0f, areaHeight - total_);
    area_->setContentOffset({0.0f, 0.0f});
  } else {
    // A block of 1000 in an area of 396 gets the offset 396 - 1000 = -604, which shows its top
    // end. The offset is set again with each added node, so the view stays at the start of the
    // notice while the list grows.
    area_->setContainerSize({kAreaWidth, total_});
    block_->setPosition(0.0f, 0.0f);
    area_->setContentOffset({0.0f, areaHeight - total_});
  }
}

// Does nothing when the step has already been stopped, because builder_ is empty by then.
void NoticeAlertLayer::stopBuilding() {
  if (builder_) stopAction(builder_);
  builder_.reset();
}

void NoticeAlertLayer::actionOnClicked(RZButton&) {
  gRZSTMgr().stLEClickedNoticeButton("点击前往");
  auto controller = ControllerBase::current();
  // Looks the action up again at the moment of the tap, independently of the check that chose the
  // button's title in init.
  if (!controller || !controller->isExistActionById(action_["id"])) {
    close();
    return;
  }
  hide(true);
  controller->doEventAction(action_["id"], action_["params"]);
}

// The report is made here and not in close(), because the action button also ends in close() for
// an unknown action and has already reported its own tap.
void NoticeAlertLayer::closeOnClicked() {
  gRZSTMgr().stLEClickedNoticeButton("关闭");
  close();
}

void NoticeAlertLayer::frameNodeDidClickedClose(NodeBase&) { closeOnClicked(); }

void NoticeAlertLayer::close() {
  auto target = getTarget();
  if (auto* t = dynamic_cast<AlertDidClickedClose*>(target.get())) {
    t->alertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

}  // namespace mj
