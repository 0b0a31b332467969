#pragma once
// The content panels of the activity centre and how the centre makes them.
//
// A panel is the view of one activity beside the centre's tab column. The centre makes it on the
// first selection of its tab from the panel's class name (ActivityAlertLayer's table of ids), with
// one table argument {size = {width, height} (690 x 460 in the centre), data = the activity's
// record or nothing}; the panel takes `size` as its content size. The centre keeps the panel for
// its own life, hides and shows it on tab changes and makes itself the panel's target.
//
// Registering a panel (once, at start-up, beside the other registrations of its screen):
//
//   registerActivityPanel("ActivityVoteLayer", [](const Value& args) -> std::shared_ptr<NodeBase> {
//     return ActivityVoteLayer::create(args);
//   });
//
// A class name nobody registered makes an empty panel that names the missing class in the log,
// so the tab still opens.
//
// What the centre calls on a panel, each only when the panel implements its interface below:
// hideLayer/showLayer (else a plain hide and show), setData and setActivityCount (the activity's
// count changed), reloadView (the special-offer gifts after a purchase was given up) and
// reloadInfo (the diamond exchange after a successful exchange). What a panel may call on its
// target, the centre: FrameNodeDidClickedClose (closes the centre) and ActivityTabReceiver
// (setSelectedTabId, then reloadView: switches to another activity's tab).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/models/activity/ActivityData.h"
#include "app/uikit/NodeBase.h"
#include "platform/value/Value.h"

namespace mj {

class ActivityPanelVisibility {
 public:
  virtual ~ActivityPanelVisibility() = default;
  virtual void hideLayer() = 0;
  virtual void showLayer() = 0;
};

class ActivityPanelSetData {
 public:
  virtual ~ActivityPanelSetData() = default;
  virtual void setData(const std::shared_ptr<ActivityData>& record) = 0;
};

class ActivityPanelSetCount {
 public:
  virtual ~ActivityPanelSetCount() = default;
  virtual void setActivityCount(std::int64_t count) = 0;
};

class ActivityPanelReload {
 public:
  virtual ~ActivityPanelReload() = default;
  virtual void reloadView() = 0;
};

class ActivityPanelReloadInfo {
 public:
  virtual ~ActivityPanelReloadInfo() = default;
  virtual void reloadInfo(int reason) = 0;
};

using ActivityPanelFactory = std::function<std::shared_ptr<NodeBase>(const Value& args)>;

// Registers (or replaces) the factory of a panel class for the run.
void registerActivityPanel(std::string className, ActivityPanelFactory factory);
bool hasActivityPanel(std::string_view className);
// The panel of that class made with `args`; the empty panel when the class is not registered or
// its factory made nothing.
std::shared_ptr<NodeBase> createActivityPanel(std::string_view className, const Value& args);

// {width, height} of a panel's `size` argument, or `fallback`.
eng::Size activityPanelSize(const Value& args, eng::Size fallback);
Value activityPanelArgs(eng::Size size, Value data);

// The centre leaves its content area on the dark frame; a panel that writes in dark browns
// straight onto that area puts this light backing under its whole size first.
void addLightPanelBacking(NodeBase& panel, eng::Size size);

// The panel of a class that is not built: the size it was given, nothing drawn, and one log line.
class ActivityEmptyPanel : public NodeBase {
 public:
  static std::shared_ptr<ActivityEmptyPanel> create(std::string className, eng::Size size) {
    return makeView<ActivityEmptyPanel>(std::move(className), size);
  }
  ActivityEmptyPanel(std::string className, eng::Size size) : className_(std::move(className)), size_(size) {}
  const char* getDescription() const override { return "ActivityEmptyPanel"; }
  void init() override;
  const std::string& getClassName() const { return className_; }

 private:
  std::string className_;
  eng::Size size_{};
};

}  // namespace mj
