#pragma once
// Downloaded activity templates as views.
//
// A template package "activity_tpl_<id>" is installed by the activity manager in the writable
// area (from a signed manifest) or shipped with the app, and read only through
// ActivityManager::readActivityTplFile, which hands out a downloaded file only while the package
// is installed and the file matches the digest its signed manifest gave. Nothing of a package is
// ever run: its two modules, "src.ActivityIntroductionLayer" and "src.ActivityTemplateLayer", are
// page descriptions ("src/<module>.json"), layout and bindings only, that ActivityTemplatePage
// draws. Coordinates are points from the page's lower left corner:
//   { "nodes": [
//       {"type": "image", "frame": "#public_alert_inner_bg.png", "x": 338, "y": 230,
//        "width": 676, "height": 460},                    // a frame of the app's own art only
//       {"type": "label", "text": "{name}", "x": 338, "y": 410, "fontSize": 30,
//        "color": "#401800", "width": 600},              // width: wrapped, centred
//       {"type": "button", "action": "play", "title": "抽  奖", "x": 220, "y": 130,
//        "needCount": true},
//       {"type": "button", "action": "claim", "title": "领  取", "x": 456, "y": 130,
//        "items": [{"id": 101, "count": 500}], "needCount": true} ] }
// Texts take the activity's fields in place of "{count}", "{name}", "{detail}" and "{time}" (a
// downloaded text is never used as a format). The two controls: "claim" asks the server for the
// activity's award with the button's "items" (the host shows the award the answer brings),
// "play" spends one play of the activity ("kToDeductActivityCount"); a control with "needCount"
// is disabled while the activity's count is 0. A page of the older form {"title", "text",
// "countText"} is drawn as those three labels. Nodes of another type or action, images that are
// not frames of the app's art, and nodes past the 64th are left out (logged). A module that is
// missing, unverified or not a JSON object cannot be opened.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/activity/ActivityPanels.h"

namespace eng {
class Label;
}

namespace mj {

inline constexpr std::string_view kActivityIntroductionModule = "src.ActivityIntroductionLayer";
inline constexpr std::string_view kActivityTemplateModule = "src.ActivityTemplateLayer";

// Makes a view of an opened module with {dir, size} and the activity's record (its `data`).
using ActivityTemplateFactory =
    std::function<std::shared_ptr<NodeBase>(const Value& args, const std::shared_ptr<ActivityData>& record)>;
// The module of template `tplId`, or nothing when it cannot be opened (logged).
std::optional<ActivityTemplateFactory> openActivityTemplateModule(std::int64_t tplId, std::string_view module);
// "<module path with dots as folders>.json" inside the package, or nothing for a name that is not
// a plain dotted module name.
std::optional<std::string> activityTemplateModuleFile(std::string_view module);

// What the details scene calls on its template view: the fresh record after a list, award or
// count answer, and the award of a successful claim (optional).
class ActivityDetailsReload {
 public:
  virtual ~ActivityDetailsReload() = default;
  virtual void reloadView(const std::shared_ptr<ActivityData>& record) = 0;
};
class ActivityDetailsAward {
 public:
  virtual ~ActivityDetailsAward() = default;
  virtual void pushAwardInfo(const Value& award) = 0;
};

class RZButton;

// One page of a template, drawn from its description.
class ActivityTemplatePage : public NodeBase,
                             public ActivityPanelSetData,
                             public ActivityPanelSetCount,
                             public ActivityDetailsReload {
 public:
  // `page` is the module's description; `args` {dir, size}.
  static std::shared_ptr<ActivityTemplatePage> create(Value page, const Value& args,
                                                      std::shared_ptr<ActivityData> record) {
    return makeView<ActivityTemplatePage>(std::move(page), activityPanelSize(args, {676, 460}), args["dir"].asString(),
                                          std::move(record));
  }
  ActivityTemplatePage(Value page, eng::Size size, std::string dir, std::shared_ptr<ActivityData> record)
      : page_(std::move(page)), size_(size), dir_(std::move(dir)), record_(std::move(record)) {}
  const char* getDescription() const override { return "ActivityTemplatePage"; }
  void init() override;

  void setData(const std::shared_ptr<ActivityData>& record) override;
  void setActivityCount(std::int64_t count) override;
  // The details scene's refresh with the fresh record.
  void reloadView(const std::shared_ptr<ActivityData>& record) override { setData(record); }

  static constexpr std::size_t kMaxNodes = 64;
  static constexpr std::string_view kClaimAction = "claim";
  static constexpr std::string_view kPlayAction = "play";

  const std::string& getDir() const { return dir_; }
  const std::shared_ptr<ActivityData>& getData() const { return record_; }
  // The labels in the page's order, with the text each was described with.
  const std::vector<std::shared_ptr<eng::Label>>& getLabels() const { return labels_; }
  // The first control of an action ("claim", "play"), or nothing.
  std::shared_ptr<RZButton> getButton(std::string_view action) const;

 private:
  struct Control {
    std::string action;
    Value items;
    bool needCount = false;
    std::shared_ptr<RZButton> button;
  };
  void addNode(const Value& node);
  void refreshTexts();
  void onControl(const Control& control);

  Value page_;
  eng::Size size_{};
  std::string dir_;
  std::shared_ptr<ActivityData> record_;
  std::vector<std::shared_ptr<eng::Label>> labels_;
  std::vector<std::string> labelTexts_;
  std::vector<Control> controls_;
};

}  // namespace mj
