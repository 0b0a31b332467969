#include "app/views/activity/ActivityTemplates.h"

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/activity/ActivityManager.h"
#include "app/utils/Log.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

bool plainModuleName(std::string_view module) {
  if (module.empty() || module.front() == '.' || module.back() == '.') return false;
  char last = 0;
  for (char c : module) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    if (!ok || (c == '.' && last == '.')) return false;
    last = c;
  }
  return true;
}

// The text with every "{count}" replaced (a downloaded text is never used as a format).
std::string withCount(std::string text, std::int64_t count) {
  static constexpr std::string_view kMark = "{count}";
  const std::string number = std::to_string(count);
  for (std::size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + number.size())) {
    text.replace(at, kMark.size(), number);
  }
  return text;
}

}  // namespace

std::optional<std::string> activityTemplateModuleFile(std::string_view module) {
  if (!plainModuleName(module)) return std::nullopt;
  std::string file(module);
  for (char& c : file) {
    if (c == '.') c = '/';
  }
  return file + ".json";
}

std::optional<ActivityTemplateFactory> openActivityTemplateModule(std::int64_t tplId, std::string_view module) {
  const auto file = activityTemplateModuleFile(module);
  if (!file) return std::nullopt;
  const auto text = gMgr().getActivityManager().readActivityTplFile(tplId, *file);
  if (!text) {
    print_app("activity template " + std::to_string(tplId) + ": " + std::string(module) + " cannot be opened");
    return std::nullopt;
  }
  std::string error;
  auto page = Value::parseJson(*text, &error);
  if (!page || !page->isMap()) {
    print_app("activity template " + std::to_string(tplId) + ": " + std::string(module) + " is not a page: " + error);
    return std::nullopt;
  }
  return ActivityTemplateFactory([page = *page](const Value& args, const std::shared_ptr<ActivityData>& record) -> std::shared_ptr<NodeBase> {
    return ActivityTemplatePage::create(page, args, record);
  });
}

void ActivityTemplatePage::init() {
  setContentSize(size_);
  auto bg = newScale9Sprite("#public_alert_inner_bg.png", size_.width / 2.0f, size_.height / 2.0f, size_);
  addChild(bg, 0);
  title_ = dialogs::label(page_["title"].asString(), 30, dialogs::kTextColour);
  title_->setPosition(size_.width / 2.0f, size_.height - 50.0f);
  addChild(title_, 1);
  text_ = dialogs::label(page_["text"].asString(), 22, dialogs::kTextColour, eng::TextHAlignment::Center,
                         size_.width - 60.0f);
  text_->setPosition(size_.width / 2.0f, size_.height / 2.0f);
  addChild(text_, 1);
  count_ = dialogs::label("", 22, eng::Color3B{0xc0, 0x30, 0x10});
  count_->setPosition(size_.width / 2.0f, 50.0f);
  addChild(count_, 1);
  if (record_) setActivityCount(record_->getCount());
}

void ActivityTemplatePage::setData(const std::shared_ptr<ActivityData>& record) {
  if (!record) return;
  record_ = record;
  setActivityCount(record->getCount());
}

void ActivityTemplatePage::setActivityCount(std::int64_t count) {
  const Value& format = page_["countText"];
  count_->setString(format.isString() ? withCount(format.str(), count) : std::string());
}

}  // namespace mj
