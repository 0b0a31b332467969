#pragma once
// What the tests of the debug menu and its panels share: the general dialogs' fixture (the scene
// framework with real sprite sheets, the player and day stores in a temporary folder, fresh
// managers, a loopback game server on demand, screenshots read back by pixel), a screen entered
// by name, and helpers that open a menu row as the menu does, find a panel's controls by name and
// type into edit boxes as the keyboard does.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../dialogs/DialogsTestSupport.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/views/test/TestConfig.h"
#include "app/views/test/TestEnterNode.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestRootLayer.h"
#include "engine/widgets/EditBox.h"

namespace mj::debugtest {

using dialogtest::findAll;
using dialogtest::hasText;
using dialogtest::labelTexts;
using dialogtest::near;
using dialogtest::worldBox;

// The first node named `name` below `root` (depth first), as T.
template <class T = eng::Node>
std::shared_ptr<T> named(const std::shared_ptr<eng::Node>& root, const std::string& name) {
  if (!root) return nullptr;
  std::function<std::shared_ptr<eng::Node>(const std::shared_ptr<eng::Node>&)> walk =
      [&](const std::shared_ptr<eng::Node>& node) -> std::shared_ptr<eng::Node> {
    if (node->getName() == name && std::dynamic_pointer_cast<T>(node)) return node;
    for (const auto& child : node->getChildren()) {
      if (auto found = walk(child)) return found;
    }
    return nullptr;
  };
  return std::dynamic_pointer_cast<T>(walk(root));
}

// The button whose label reads `title` below `root`.
inline std::shared_ptr<RZButton> buttonTitled(const std::shared_ptr<eng::Node>& root, const std::string& title) {
  for (const auto& button : findAll<RZButton>(root)) {
    if (hasText(button, title)) return button;
  }
  return nullptr;
}

// Types as the keyboard does: the old text deleted a character at a time, then the new one.
inline void retype(eng::EditBox& box, const std::string& text) {
  while (!box.getText().empty()) box.deleteBackward();
  if (!text.empty()) box.insertText(text);
}

class DebugPanelTest : public dialogtest::DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    controller_ = enter("ProbeScene");
    ASSERT_NE(controller_, nullptr);
  }

  // The panel a menu row opens, pushed on the alert stack as the menu's selection does.
  template <class T = TestLayerBase>
  std::shared_ptr<T> open(const Value& row) {
    auto probe = makeView<TestLayerBase>(Value::map());
    TestMenuLayer::homeDidSelected(*probe, row);
    frames(2);
    const auto& alerts = controller_->getAlertRootLayer()->getAlertArr();
    return alerts.empty() ? nullptr : std::dynamic_pointer_cast<T>(alerts.back());
  }
  // The panel of a class, opened with a row of its own name.
  template <class T>
  std::shared_ptr<T> openPanel(const std::string& name = "面板") {
    return open<T>(Value::map({{"name", name}, {"viewName", T::kViewName}}));
  }
  // The panel the debug menu's row of that name opens, as a tap on that row does.
  template <class T = TestLayerBase>
  std::shared_ptr<T> openFromMenu(const std::string& name) {
    for (const Value& row : flattenTestConfig(testConfig())) {
      if (row["name"].isString() && row["name"].str() == name) return open<T>(row);
    }
    return nullptr;
  }
  // A key editor's line of `key`, its edit box and its switch; the keys it lists, in order.
  static std::shared_ptr<eng::Node> lineOf(const std::shared_ptr<TestGameStateLayerBase>& editor,
                                           std::string_view key) {
    return named(editor->getGrid(), "key_" + std::string(key));
  }
  static std::shared_ptr<eng::EditBox> editOf(const std::shared_ptr<TestGameStateLayerBase>& editor,
                                              std::string_view key) {
    return named<eng::EditBox>(lineOf(editor, key), "keyEdit");
  }
  static std::shared_ptr<RZButton> switchOf(const std::shared_ptr<TestGameStateLayerBase>& editor,
                                            std::string_view key) {
    return named<RZButton>(lineOf(editor, key), "keySwitch");
  }
  static std::vector<std::string> keysOf(const std::shared_ptr<TestGameStateLayerBase>& editor) {
    std::vector<std::string> keys;
    for (const Value& row : editor->getConfigKeys().items()) keys.push_back(row["key"].str());
    return keys;
  }
  std::vector<std::string> toasts() const { return toastTexts(*controller_); }
  // How many toasts on screen read `text`.
  long toastCount(const std::string& text) const {
    const auto all = toasts();
    return std::count(all.begin(), all.end(), text);
  }
  bool toasted(const std::string& text) const { return toastCount(text) > 0; }
  // The newest toast's text, empty when none shows.
  std::string lastToast() const {
    const auto all = toasts();
    return all.empty() ? std::string() : all.back();
  }

  std::shared_ptr<ControllerBase> controller_;
};

}  // namespace mj::debugtest
