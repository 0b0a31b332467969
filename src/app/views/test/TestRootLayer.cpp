/*
 * Builds the debug layer around its menu button and keeps the process-wide switch for whether that
 * layer is wanted; nothing here tests the switch.
 */
#include "app/views/test/TestRootLayer.h"

#include "app/views/test/TestEnterNode.h"

namespace mj {

namespace {
bool gDebugEntryEnabled = true;
}  // namespace

void setDebugEntryEnabled(bool enabled) { gDebugEntryEnabled = enabled; }
bool debugEntryEnabled() { return gDebugEntryEnabled; }

void TestRootLayer::init() {
  LayerBase::init();
  button_ = TestMenuLayer::create();
  addChild(button_, kButtonDepth);
}

void TestRootLayer::showTestMenu() {
  if (button_) button_->showTestMenu();
}

}  // namespace mj
