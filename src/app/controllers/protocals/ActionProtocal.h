#pragma once
// ActionProtocal: the numbered navigation actions (EventActionId) that tasks, titles, activities,
// notices and code ask the current controller to perform: scene changes and dialogs. The ids are
// a contract with the data tables and the server.

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/controllers/ControllerComponent.h"
#include "platform/value/Value.h"

namespace mj {

// An open activity centre switches to a tab instead of opening a second one.
class ActivityTabReceiver {
 public:
  virtual ~ActivityTabReceiver() = default;
  virtual void setSelectedTabId(const Value& tabId) = 0;
  virtual void reloadView() = 0;
};

class ActionProtocal : public ControllerComponent {
 public:
  static constexpr std::string_view kUnknownHallToast = "不能进入未知大厅";
  static constexpr std::string_view kRankmatchEntrance = "大厅";

  std::string_view getName() const override { return "ActionProtocal"; }
  std::vector<std::string_view> exportMethods() const override { return {"doEventAction", "isExistActionById"}; }

  // Performs the action against the current controller; nothing for no id, a logged warning for
  // an id outside the table.
  void doEventAction(const Value& actionId, const Value& params = Value()) const;
  static bool isExistActionById(const Value& value);
};

}  // namespace mj
