/*
 * Turns a widget's raw touch events into a press animation and a single click. Each
 * setClickHandler call creates one ClickState, which the touch listener owns and the delayed steps
 * reach through weak pointers. A touch passes through began, moved and release; the release
 * position decides between click and cancel, and the ignoring flag shuts out new presses until the
 * click has settled.
 */
#include "launch/views/LaunchNodeExtensions.h"

#include <memory>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/NodeExtensions.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace mj {
namespace {

struct ClickState {
  ClickHandlers handlers;
  // Weak, since the widget's own listener holds this state and a shared pointer would keep the
  // widget alive for good.
  std::weak_ptr<eng::Node> widget;
  // The scale a release returns to, taken again at the start of a press.
  float baseScaleX = 1.0f;
  float baseScaleY = 1.0f;
  bool ignoring = false;
};

void runScale(eng::Node& node, float sx, float sy, std::function<void()> then) {
  // Stops the running scale first, so two animations never pull on the widget at once; a stopped
  // sequence also loses its `then`.
  node.stopActionByTag(kClickScaleActionTag);
  eng::ActionPtr action;
  if (then) {
    action = eng::Sequence::create(
        {eng::ScaleTo::create(kClickScaleSeconds, sx, sy), eng::CallFunc::create(std::move(then))});
  } else {
    action = eng::ScaleTo::create(kClickScaleSeconds, sx, sy);
  }
  action->setTag(kClickScaleActionTag);
  node.runAction(action);
}

void click(const std::shared_ptr<ClickState>& state, eng::Node& node) {
  state->ignoring = true;
  std::weak_ptr<ClickState> weak = state;
  performWithDelay(
      node,
      [weak] {
        if (auto s = weak.lock()) s->ignoring = false;
      },
      kClickIgnoreSeconds);
  // Runs last: the handler may remove the widget, and nothing here touches it afterwards.
  if (state->handlers.onClick) state->handlers.onClick();
}

}  // namespace

void setClickHandler(eng::Node& widget, std::function<void()> onClick) {
  ClickHandlers handlers;
  handlers.onClick = std::move(onClick);
  setClickHandler(widget, std::move(handlers));
}

void setClickHandler(eng::Node& widget, ClickHandlers handlers) {
  auto state = std::make_shared<ClickState>();
  state->handlers = std::move(handlers);
  state->widget = widget.weak_from_this();
  state->baseScaleX = widget.getScaleX();
  state->baseScaleY = widget.getScaleY();
  addNodeEventListener(widget, NODE_TOUCH_EVENT, [state](const NodeTouchEvent& event) {
    const std::shared_ptr<eng::Node> node = state->widget.lock();
    if (!node) return false;
    const eng::Vec2 at{event.x, event.y};
    if (event.name == "began") {
      if (state->ignoring || !isRealVisible(*node) || !containsWorldPoint(*node, at)) return false;
      if (state->handlers.onBegan) state->handlers.onBegan();
      if (!state->handlers.noScale) {
        // A press while the release animation still runs keeps the scale it started from.
        if (!node->getActionByTag(kClickScaleActionTag)) {
          // A release outside the widget leaves ignoring false, so a new press can come while it
          // still shrinks. Taking a passing 1.03 as the base would make the pressed scale 1.0815,
          // and the widget would never return to 1.
          state->baseScaleX = node->getScaleX();
          state->baseScaleY = node->getScaleY();
        }
        runScale(*node, state->baseScaleX * kClickPressedScale, state->baseScaleY * kClickPressedScale, {});
      }
      return true;
    }
    if (event.name == "moved") {
      if (state->handlers.onMoved) state->handlers.onMoved();
      return true;
    }
    // Every event other than began and moved ends the press here.
    const bool inside = containsWorldPoint(*node, at);
    if (!inside) {
      if (!state->handlers.noScale) runScale(*node, state->baseScaleX, state->baseScaleY, {});
      if (state->handlers.onCancelled) state->handlers.onCancelled();
      return true;
    }
    if (state->handlers.noScale) {
      click(state, *node);
      return true;
    }
    // Touches are ignored from the release on, so the shrinking widget cannot be pressed again
    // before its click has run.
    state->ignoring = true;
    std::weak_ptr<ClickState> weak = state;
    // The shrink takes 0.1 s and click then ignores touches for 0.2 s more, so about 0.3 s pass
    // from release to the next possible press.
    runScale(*node, state->baseScaleX, state->baseScaleY, [weak] {
      auto s = weak.lock();
      auto n = s ? s->widget.lock() : nullptr;
      if (s && n) click(s, *n);
    });
    return true;
  });
}

}  // namespace mj
