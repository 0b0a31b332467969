#include "app/views/test/TestRootLayer.h"

#include "app/views/test/TestEnterNode.h"

namespace mj {

void TestRootLayer::init() {
  LayerBase::init();
  button_ = TestMenuLayer::create();
  addChild(button_, kButtonDepth);
}

void TestRootLayer::showTestMenu() {
  if (button_) button_->showTestMenu();
}

}  // namespace mj
