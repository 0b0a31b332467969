#pragma once
// SettingManager: the tabs of the settings dialog, one SettingTabData per row of the settings-tab
// table in table order, built on first use and kept for the run.

#include <memory>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/setting/SettingTabData.h"
#include "platform/value/Value.h"

namespace mj {

class SettingManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kSettingManager;
  using TabList = std::vector<std::shared_ptr<SettingTabData>>;

  SettingManager() = default;
  // With the rows of a settings-tab table instead of the shipped one.
  explicit SettingManager(Value rows) : rows_(std::move(rows)) {}

  // The tabs; an empty list when the table has none.
  const TabList& getTabDataArr();

 private:
  Value rows_;
  bool built_ = false;
  TabList tabs_;
};

}  // namespace mj
