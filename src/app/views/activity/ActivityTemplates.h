#pragma once
// Downloaded activity templates as views.
//
// A template package "activity_tpl_<id>" is installed by the activity manager in the writable
// area and read only through ActivityManager::readActivityTplFile, which hands out a file only
// while the package is installed and the file matches the digest its manifest gave. Nothing of a
// package is ever run: its two modules, "src.ActivityIntroductionLayer" and
// "src.ActivityTemplateLayer", are page descriptions ("src/<module>.json") that ActivityTemplatePage
// draws:
//   { "title": "...", "text": "...", "countText": "剩余次数：{count}" }
// every field optional; "{count}" takes the activity's count. A module that is missing,
// unverified or not a JSON object cannot be opened.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// One page of a template: its title, its text and the activity's count.
class ActivityTemplatePage : public NodeBase,
                             public ActivityPanelSetData,
                             public ActivityPanelSetCount,
                             public ActivityDetailsReload {
 public:
  // `page` is the module's description; `args` {dir, size}.
  static std::shared_ptr<ActivityTemplatePage> create(Value page, const Value& args, std::shared_ptr<ActivityData> record) {
    return makeView<ActivityTemplatePage>(std::move(page), activityPanelSize(args, {676, 460}),
                                          args["dir"].asString(), std::move(record));
  }
  ActivityTemplatePage(Value page, eng::Size size, std::string dir, std::shared_ptr<ActivityData> record)
      : page_(std::move(page)), size_(size), dir_(std::move(dir)), record_(std::move(record)) {}
  const char* getDescription() const override { return "ActivityTemplatePage"; }
  void init() override;

  void setData(const std::shared_ptr<ActivityData>& record) override;
  void setActivityCount(std::int64_t count) override;
  // The details scene's refresh with the fresh record.
  void reloadView(const std::shared_ptr<ActivityData>& record) override { setData(record); }

  const std::string& getDir() const { return dir_; }
  const std::shared_ptr<ActivityData>& getData() const { return record_; }
  const std::shared_ptr<eng::Label>& getTitleLabel() const { return title_; }
  const std::shared_ptr<eng::Label>& getCountLabel() const { return count_; }

 private:
  Value page_;
  eng::Size size_{};
  std::string dir_;
  std::shared_ptr<ActivityData> record_;
  std::shared_ptr<eng::Label> title_;
  std::shared_ptr<eng::Label> text_;
  std::shared_ptr<eng::Label> count_;
};

}  // namespace mj
