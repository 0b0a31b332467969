#pragma once
// What the tests of the gift package debug panels share: the debug panel fixture with the
// package engine's shared state (conditions record, box) fresh for every test, and readers of
// the texts a panel shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TestPanelsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageStorageHelper.h"

namespace mj::debugtest {

class PackagePanelTest : public DebugPanelTest {
 protected:
  void SetUp() override {
    DebugPanelTest::SetUp();
    packageConditionHelper().reset();
    packageStorageHelper().reset();
  }
  void TearDown() override {
    packageConditionHelper().reset();
    packageStorageHelper().reset();
    DebugPanelTest::TearDown();
  }
  PackageManager& packages() { return gMgr().getPackageManager(); }
  // The text of the label named `name` below `root`, "<none>" without one.
  static std::string textOf(const std::shared_ptr<eng::Node>& root, const std::string& name) {
    auto label = named<eng::Label>(root, name);
    return label ? label->getString() : std::string("<none>");
  }
};

}  // namespace mj::debugtest
