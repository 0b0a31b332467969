/*
 * Shows the terms text in a scroll view and spreads the making of its labels over several frames.
 * init reads the whole text into rest_ and makes the first lines; the scheduled step makes the
 * others. Both go through loadLines, which has doLoadLabel cut one line at a time off the front of
 * rest_ and adds its height to height_. Once usedUp_ is set no more lines are made, and the loader
 * is stopped.
 */
#include "app/views/public/privacy/ServiceProtocolAlertLayer.h"

#include <algorithm>

#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/views/public/DialogParts.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr float kAreaBottom = 20.0f;
constexpr float kTextLeft = (ServiceProtocolAlertLayer::kWidth - ServiceProtocolAlertLayer::kTextWidth) / 2.0f;

std::string trimmed(const std::string& text) {
  const char* space = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(space);
  return text.substr(first, last - first + 1);
}

}  // namespace

void ServiceProtocolAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  setId(AlertId::kServiceProtocol);
  const eng::Size size{kWidth, kHeight};
  auto root = dialogs::openCentred(*this, size, true, true);

  frame_ = AlertFrameNode::create({.title = "使用条款和隐私政策", .close = true, .frameSize = size});
  frame_->setTarget(selfAs<ServiceProtocolAlertLayer>());
  root->addChild(frame_, 0);

  // The text runs the dialog's width, so the area stops under the close button.
  const float areaHeight = std::min(kAreaHeight, frame_->getBodyTop() - kAreaBottom);
  area_ = eng::ScrollView::create({kWidth, areaHeight});
  area_->setDirection(eng::ScrollDirection::Vertical);
  area_->setBounceable(true);
  area_->setPosition(0.0f, kAreaBottom);
  root->addChild(area_, 2);
  content_ = area_->getContainer();

  rest_ = eng::FileUtils::instance().getStringFromFile(kTermsFile);
  const bool more = loadLines(kLinesPerStep);
  // The offset is the container's bottom edge, with y growing upwards: an area 450 high over
  // content 700 high gives -250. It needs height_, so the first lines must be loaded before it.
  area_->setContentOffset({0.0f, areaHeight - height_});  // the top
  if (more) {
    // The action holds the dialog weakly, so a running loader does not keep it alive.
    std::weak_ptr<ServiceProtocolAlertLayer> weak = weakSelfAs<ServiceProtocolAlertLayer>();
    loader_ = schedule(
        *this,
        [weak] {
          if (auto self = weak.lock()) self->step();
        },
        0.0);
  }
  show(true);
}

bool ServiceProtocolAlertLayer::doLoadLabel(std::string& rest, std::vector<std::shared_ptr<eng::Label>>& labels,
                                            float& height, eng::Node& content) {
  const auto lineEnd = rest.find('\n');
  if (lineEnd == std::string::npos) return false;
  const std::string line = trimmed(rest.substr(0, lineEnd + 1));
  rest.erase(0, lineEnd + 1);
  auto label = dialogs::label(line, 20, dialogs::kTextColour, eng::TextHAlignment::Left, kTextWidth);
  label->setAnchorPoint({0.0f, 0.0f});
  // A label without text may still report a height, so an empty line is taken as 0 here and gets
  // the fixed gap.
  const float labelHeight = line.empty() ? 0.0f : label->getContentSize().height;
  const float lineHeight = labelHeight > 0.0f ? labelHeight : kEmptyLineHeight;
  for (const auto& earlier : labels) earlier->setPositionY(earlier->getPositionY() + lineHeight);
  label->setPosition(kTextLeft, 0.0f);
  content.addChild(label);
  labels.push_back(label);
  height += lineHeight;
  return true;
}

bool ServiceProtocolAlertLayer::loadLines(int count) {
  if (usedUp_ || !content_) return false;
  for (int i = 0; i < count; ++i) {
    if (!doLoadLabel(rest_, labels_, height_, *content_)) {
      usedUp_ = true;
      break;
    }
  }
  // The last line break may close the text: nothing is left to read then.
  if (rest_.find('\n') == std::string::npos) usedUp_ = true;
  area_->setContainerSize({kWidth, height_});
  return !usedUp_;
}

void ServiceProtocolAlertLayer::step() {
  // The first call makes nothing, which leaves the dialog one frame before loading goes on.
  if (firstStep_) {
    firstStep_ = false;
    return;
  }
  // Both values are read before loadLines, which changes height_ and resizes the container.
  const float before = height_;
  const eng::Vec2 offset = area_->getContentOffset();
  const bool more = loadLines(kLinesPerStep);
  // The lines so far moved up inside the grown content; the view keeps showing the same ones.
  area_->setContentOffset({offset.x, offset.y - (height_ - before)});
  if (!more) stopLoading();
}

void ServiceProtocolAlertLayer::stopLoading() {
  if (loader_) stopAction(loader_);
  loader_.reset();
}

void ServiceProtocolAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  // Stopped first, so that no step adds labels while the dialog goes away.
  stopLoading();
  hide(false);
}

}  // namespace mj
