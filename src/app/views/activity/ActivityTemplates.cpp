/*
 * Turns a template module into a view in two steps. Opening checks the module name, reads and
 * parses its JSON, and returns a factory that holds the parsed page; calling the factory makes a
 * page view for one activity record. The view builds its nodes once in init, keeping each label's
 * raw text and each control's action, and later changes of record or count just refill the texts
 * and switch the buttons. Taps go out as an award request or a message, and results come back
 * through setData or setActivityCount.
 */
#include "app/views/activity/ActivityTemplates.h"

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/activity/ActivityManager.h"
#include "app/uikit/RZButton.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

// Allows ASCII letters, digits, underscores and single dots between parts. Dots become slashes
// later, so an empty part must not pass: "src..Page" is refused at its second dot, and ".Page" or
// "src." by the first check. A slash or backslash is refused as well, so the name cannot carry a
// path of its own.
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

// Every "{mark}" of `text` replaced by `value` (a downloaded text is never used as a format).
void replaceAll(std::string& text, std::string_view mark, const std::string& value) {
  // The search goes on behind the inserted value, so a value that contains the mark itself is not
  // replaced again, which would never end.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
}

// The text is taken by value and the filled copy returned, so the stored text keeps its marks for
// the next refresh. Without a record the count reads 0 and the other marks become empty.
std::string bound(std::string text, const ActivityData* record) {
  replaceAll(text, "{count}", std::to_string(record ? record->getCount() : 0));
  replaceAll(text, "{name}", record ? record->getName() : std::string());
  replaceAll(text, "{detail}", record ? record->getDetail() : std::string());
  replaceAll(text, "{time}", record ? record->getTimeStr() : std::string());
  return text;
}

// "#rrggbb", or the dialogs' text colour.
eng::Color3B colourOf(const Value& v) {
  const std::string text = v.isString() ? v.str() : std::string();
  if (text.size() != 7 || text[0] != '#') return dialogs::kTextColour;
  // Reads two hex digits at a position, or gives -1 if either is not one. "#c03010" gives c0 = 12
  // * 16 + 0 = 192, 30 = 48 and 10 = 16.
  auto hex = [&](std::size_t at) -> int {
    int n = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
      const char c = text[i];
      const int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
      if (d < 0) return -1;
      n = n * 16 + d;
    }
    return n;
  };
  const int r = hex(1), g = hex(3), b = hex(5);
  if (r < 0 || g < 0 || b < 0) return dialogs::kTextColour;
  return eng::Color3B{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// A missing field or one of another type takes the fallback, so a page may leave out positions and
// sizes.
float number(const Value& v, float fallback) { return v.isNumber() ? static_cast<float>(v.asDouble()) : fallback; }

// The older form of a page as nodes: title, text and count line.
Value nodesOfOlderPage(const Value& page, eng::Size size) {
  // The background comes first, so that the labels follow it in the node order. On a page of 676 x
  // 460 the title stands at (338, 410), the text at (338, 230) wrapped at 616, and the count line
  // at (338, 50).
  Value nodes = Value::list({Value::map({{"type", "image"},
                                         {"frame", "#public_alert_inner_bg.png"},
                                         {"x", size.width / 2.0f},
                                         {"y", size.height / 2.0f},
                                         {"width", size.width},
                                         {"height", size.height}})});
  nodes.push(Value::map({{"type", "label"},
                         {"text", page["title"].asString()},
                         {"x", size.width / 2.0f},
                         {"y", size.height - 50.0f},
                         {"fontSize", 30}}));
  nodes.push(Value::map({{"type", "label"},
                         {"text", page["text"].asString()},
                         {"x", size.width / 2.0f},
                         {"y", size.height / 2.0f},
                         {"fontSize", 22},
                         {"width", size.width - 60.0f}}));
  nodes.push(Value::map({{"type", "label"},
                         {"text", page["countText"].asString()},
                         {"x", size.width / 2.0f},
                         {"y", 50.0f},
                         {"fontSize", 22},
                         {"color", "#c03010"}}));
  return nodes;
}

}  // namespace

// For example "src.ActivityTemplateLayer" gives "src/ActivityTemplateLayer.json". The check comes
// first, as the dots are replaced without looking at them again.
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
  // Valid JSON is not enough: a list or a bare number at the top is refused too, since the page is
  // read by its field names.
  if (!page || !page->isMap()) {
    print_app("activity template " + std::to_string(tplId) + ": " + std::string(module) + " is not a page: " + error);
    return std::nullopt;
  }
  // The factory owns a copy of the parsed page, so it can be kept after this function returns and
  // called more than once without reading the file again.
  return ActivityTemplateFactory(
      [page = *page](const Value& args, const std::shared_ptr<ActivityData>& record) -> std::shared_ptr<NodeBase> {
        return ActivityTemplatePage::create(page, args, record);
      });
}

void ActivityTemplatePage::init() {
  setContentSize(size_);
  const Value& described = page_["nodes"];
  // The choice rests on whether "nodes" is a list. An empty list therefore counts as the newer
  // form and draws nothing, while a missing or mistyped one falls back to the older form.
  const Value nodes = described.isList() ? described : nodesOfOlderPage(page_, size_);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // Index 64 is the 65th node: it is logged once and the loop ends, so nodes 0 to 63 are drawn.
    if (i == kMaxNodes) {
      print_app("activity template " + dir_ + ": nodes past the " + std::to_string(kMaxNodes) + "th are left out");
      break;
    }
    addNode(nodes[i]);
  }
  // Must follow the loop: labels are made with empty text, and buttons get their enabled state
  // here.
  refreshTexts();
}

void ActivityTemplatePage::addNode(const Value& node) {
  const std::string type = node["type"].asString();
  const float x = number(node["x"], size_.width / 2.0f);
  const float y = number(node["y"], size_.height / 2.0f);
  // Depth grows with the labels and controls added so far, and images do not raise it. After two
  // labels and a button, the next node gets depth 4, whatever its type.
  const int depth = static_cast<int>(labels_.size() + controls_.size()) + 1;
  if (type == "image") {
    const std::string frame = node["frame"].asString();
    // Only frames of the app's own atlases: a page names no file and brings no picture.
    if (frame.size() < 2 || frame.front() != '#' || frame.find('/') != std::string::npos) {
      print_app("activity template " + dir_ + ": image " + frame + " is not a frame of the app's art");
      return;
    }
    const eng::Size size{number(node["width"], 0.0f), number(node["height"], 0.0f)};
    // Stretching needs both sides above zero. With one missing, or when no stretchable sprite can
    // be made, the frame is drawn as a plain sprite without the given size.
    auto image = size.width > 0 && size.height > 0 ? newScale9Sprite(frame, x, y, size) : nullptr;
    if (!image) {
      addChild(newSprite(frame, x, y), depth);
    } else {
      addChild(image, depth);
    }
  } else if (type == "label") {
    const float width = number(node["width"], 0.0f);
    auto label = dialogs::label("", number(node["fontSize"], 22.0f), colourOf(node["color"]),
                                eng::TextHAlignment::Center, width > 0 ? width : 0.0f);
    label->setPosition(x, y);
    addChild(label, depth);
    labels_.push_back(label);
    // labels_ and labelTexts_ run in parallel: refreshTexts pairs them by index, so both must grow
    // together.
    labelTexts_.push_back(node["text"].asString());
  } else if (type == "button") {
    const std::string action = node["action"].asString();
    // Checked before anything is built, so onControl meets no action but these two.
    if (action != kClaimAction && action != kPlayAction) {
      print_app("activity template " + dir_ + ": no control does '" + action + "'");
      return;
    }
    // Items that are not a list become an empty list, so a claim hands over a list in either case.
    Control control{action, node["items"].isList() ? node["items"] : Value::list(), node["needCount"].asBool(),
                    nullptr};
    control.button = dialogs::makeStyledButton(kNewYellowButton, node["title"].asString(), std::nullopt);
    // A control without a button is not stored, because refreshTexts uses each stored button
    // without a null check.
    if (!control.button) return;
    control.button->setName("templateControl_" + action);
    control.button->setAnchorPoint({0.5f, 0.5f});
    control.button->setPosition(x, y);
    // The index this control will have once it is pushed below. The listener keeps the index
    // instead of a pointer, since the vector may move its elements as later buttons are added. The
    // page is held weakly, because it owns the button that owns the listener.
    const std::size_t index = controls_.size();
    std::weak_ptr<ActivityTemplatePage> weak = weakSelfAs<ActivityTemplatePage>();
    control.button->setClickedListener([weak, index](RZButton&) {
      if (auto self = weak.lock(); self && index < self->controls_.size()) self->onControl(self->controls_[index]);
    });
    addChild(control.button, depth);
    controls_.push_back(std::move(control));
  } else {
    print_app("activity template " + dir_ + ": no node of type '" + type + "'");
  }
}

void ActivityTemplatePage::refreshTexts() {
  for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setString(bound(labelTexts_[i], record_.get()));
  const bool hasPlays = record_ && record_->getCount() > 0;
  // A button with needCount is enabled while a record is present and its count is above zero; the
  // others stay enabled even without a record, and onControl then ignores the tap.
  for (const Control& c : controls_) c.button->setEnabled(!c.needCount || hasPlays);
}

void ActivityTemplatePage::onControl(const Control& control) {
  if (!record_) return;
  // Checked again at the tap: the record is shared, so its count may have dropped since the
  // buttons were last refreshed.
  if (control.needCount && record_->getCount() <= 0) return;
  if (control.action == kClaimAction) {
    gMgr().getActivityManager().requestGetActivityAward(getValue(kUid), Value(record_->getId()), control.items);
  } else if (control.action == kPlayAction) {
    // Just announces the play and does not lower the count here. The texts and buttons change when
    // the new count arrives through setData or setActivityCount.
    sendMsg("kToDeductActivityCount", Value::map({{"aid", record_->getId()}}));
  }
}

std::shared_ptr<RZButton> ActivityTemplatePage::getButton(std::string_view action) const {
  for (const Control& c : controls_) {
    if (c.action == action) return c.button;
  }
  return nullptr;
}

void ActivityTemplatePage::setData(const std::shared_ptr<ActivityData>& record) {
  // A null record is ignored and the page goes on showing the one it has.
  if (!record) return;
  record_ = record;
  refreshTexts();
}

void ActivityTemplatePage::setActivityCount(std::int64_t count) {
  // Writes into the shared record, so other holders of it see the new count too. Without a record
  // the count is not kept, and the refresh still shows 0.
  if (record_) record_->setCount(count);
  refreshTexts();
}

}  // namespace mj
