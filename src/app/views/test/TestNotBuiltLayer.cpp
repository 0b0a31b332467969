/*
 * Lays a fixed notice and, 60 points below it, the row's viewName over the base panel.
 */
#include "app/views/test/TestNotBuiltLayer.h"

#include "app/uikit/UiKit.h"
#include "engine/nodes/Label.h"

namespace mj {

void TestNotBuiltLayer::init() {
  TestLayerBase::init();
  const eng::Size screen = screenSize();
  auto text = newLabel(kText, 40.0f, kTestWhite);
  text->setName("testNotBuilt");
  // The centre anchor replaces newLabel's left-middle one, with which the text would start at
  // mid-screen.
  place(text, screen.width / 2.0f, screen.height / 2.0f + 30.0f, {0.5f, 0.5f});
  auto module = newLabel(getParams()["viewName"].toString(), 24.0f, kTestLabelColor);
  module->setName("testNotBuiltModule");
  place(module, screen.width / 2.0f, screen.height / 2.0f - 30.0f, {0.5f, 0.5f});
}

}  // namespace mj
