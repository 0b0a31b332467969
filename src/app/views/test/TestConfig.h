#pragma once
// TestConfig: the debug menu's tree and the panels its rows open (debug builds only).
//
// A row is a table: `name` (the caption, and the title of what it opens), and `sceneName` (a
// scene to enter; it wins over `viewName`) or `viewName` (the module of the panel to open; a
// submenu names the menu's own module, "test.TestHomeLayer", and lists its rows in `params`).
// Any other field goes, with the whole row, to the panel as its parameters.
//
// Adding a panel: write its class (a TestLayerBase with a constructor taking the row and a
// `kViewName`) under views/test/<group>/ and add one `panel<TheClass>("名称")` row to the tree in
// TestConfig.cpp; the row registers the class's factory under its view name. A row naming a view
// no panel registered opens TestNotBuiltLayer, which says so.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/Value.h"

namespace mj {

class AlertLayerBase;

// The root rows of the menu, in display order.
const Value& testConfig();

// Makes the panel of a row: the class registered under its `viewName` (the menu itself for a
// submenu), else TestNotBuiltLayer; the row is the panel's parameters.
std::shared_ptr<AlertLayerBase> createTestPanel(const Value& row);

// Whether a class is registered under the view name.
bool isTestPanelBuilt(std::string_view viewName);

// Every row of the tree below `rows` (submenus and their rows included), depth first.
std::vector<Value> flattenTestConfig(const Value& rows);

}  // namespace mj
