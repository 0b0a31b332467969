/*
 * Keeps one process-wide table of panel factories by class name and turns a name plus an argument
 * table into a panel. Start-up code fills the table; a later lookup runs the factory it finds, and
 * an unknown name or a null result ends in an empty panel, so the caller has a node to show either
 * way. activityPanelArgs writes the size entry that activityPanelSize reads back, so the two must
 * keep the same keys.
 */
#include "app/views/activity/ActivityPanels.h"

#include <map>
#include <utility>

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"

namespace mj {
namespace {

// Built on first use, so a registration is not tied to the order of static initialisation.
// std::less<> lets find take a string_view without making a string.
std::map<std::string, ActivityPanelFactory, std::less<>>& panels() {
  static std::map<std::string, ActivityPanelFactory, std::less<>> registry;
  return registry;
}

}  // namespace

void registerActivityPanel(std::string className, ActivityPanelFactory factory) {
  // An empty std::function is dropped here, because calling one in createActivityPanel would
  // throw.
  if (!factory) return;
  panels()[std::move(className)] = std::move(factory);
}

bool hasActivityPanel(std::string_view className) { return panels().find(className) != panels().end(); }

std::shared_ptr<NodeBase> createActivityPanel(std::string_view className, const Value& args) {
  const eng::Size size = activityPanelSize(args, {0.0f, 0.0f});
  auto found = panels().find(className);
  if (found != panels().end()) {
    if (auto panel = found->second(args)) return panel;
    print_app("activity panel " + std::string(className) + " made nothing");
  }
  return ActivityEmptyPanel::create(std::string(className), size);
}

void addLightPanelBacking(NodeBase& panel, eng::Size size) {
  addPlist("texture/activity.plist");  // the centre's sheet, loaded once by whoever asks first
  // Order -1 keeps the backing behind the panel's own children at 0 and above, whenever they are
  // added.
  auto backing =
      newScale9Sprite("#activity_content_bg.png", size.width / 2.0f, size.height / 2.0f, size, eng::Rect{12, 12, 1, 1});
  backing->setName("panelBacking");
  panel.addChild(backing, -1);
}

eng::Size activityPanelSize(const Value& args, eng::Size fallback) {
  const Value& s = args["size"];
  // Both sides must be numbers: a width of 690 without a height gives the whole fallback, not 690
  // x 0.
  if (!s.isMap() || !s["width"].isNumber() || !s["height"].isNumber()) return fallback;
  return {static_cast<float>(s["width"].asDouble()), static_cast<float>(s["height"].asDouble())};
}

Value activityPanelArgs(eng::Size size, Value data) {
  Value args = Value::map({{"size", Value::map({{"width", size.width}, {"height", size.height}})}});
  if (!data.isAbsent()) args.set("data", std::move(data));
  return args;
}

void ActivityEmptyPanel::init() {
  setContentSize(size_);
  print_app("activity panel not built yet: " + className_ + " (the tab shows an empty panel)");
}

}  // namespace mj
