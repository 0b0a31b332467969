#pragma once
// What the general dialogs share: the sheet of their pictures, the centred root node every one of
// them draws on, the reading of an alert-table row with a dialog's own defaults for missing
// fields, the labels in the dialogs' text colour, buttons that report to their dialog (held
// weakly), and an item cell with its name in the colour of the item's quality.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "engine/nodes/Label.h"
#include "platform/value/Value.h"

namespace mj {

namespace dialogs {

// The sheet of the general dialogs' pictures, and the kit's sheet (frames, buttons, item cells).
inline constexpr const char* kPublicSheet = "texture/dialogs_public.plist";
inline constexpr const char* kKitSheet = "texture/public.plist";
// Loads both through the current controller (once per screen).
void loadSheets();
// The text colour of the dialogs' messages (64, 24, 0).
inline constexpr eng::Color3B kTextColour{64, 24, 0};

// A root node of `size` centred on the screen, added to the dialog and made its root node.
std::shared_ptr<eng::Node> addCentredRoot(AlertLayerBase& dialog, eng::Size size);

// The defaults a dialog gives the fields its alert row lacks.
struct RowDefaults {
  std::string title{};
  std::string msg{"您有一条消息"};
  std::string alignment{"居中"};
  std::int64_t alertHeight = 0;
};
// The row `info` with the dialog's defaults for its missing title, msg, alignment and
// alertHeight (the other fields as the alert table reads them).
AlertData rowOf(const Value& info, const RowDefaults& defaults);

// A label of the dialogs' font.
std::shared_ptr<eng::Label> label(const std::string& text, float size, eng::Color3B colour = kTextColour,
                                  eng::TextHAlignment align = eng::TextHAlignment::Center, float wrapWidth = 0.0f);

// A styled button whose click calls `onClick` on the dialog while it lives; nothing (and logged)
// for a style without a row.
template <class Dialog, class Owner>
std::shared_ptr<RZButton> button(Dialog& dialog, std::int64_t style, const std::string& title,
                                 std::optional<float> width, void (Owner::*onClick)(RZButton&));
// The same over any node (a scale button, pressed scale 1.06).
template <class Dialog, class Owner>
std::shared_ptr<RZButton> scaleButton(Dialog& dialog, std::shared_ptr<eng::Node> face,
                                      void (Owner::*onClick)(RZButton&), float pressScale = 1.06f);

// The row's left and right buttons with their bottoms `bottom` above the root's bottom, `offset`
// either side of its middle (a lone one in the middle), reporting to the dialog's leftOnClicked
// and rightOnClicked; set as the dialog's buttons.
void addRowButtons(NormalAlertLayer& dialog, eng::Node& root, const AlertData& data, float offset, float bottom);

// The item's configuration name and the font colour of its quality (white without one);
// nothing without a configuration row.
struct ItemName {
  std::string name;
  eng::Color3B colour{255, 255, 255};
};
std::optional<ItemName> itemName(std::int64_t itemId);

// The item rows {id, count} of a list (rows without an id are left out).
std::vector<ItemRecord> itemRecords(const Value& rows);

// A label scaled down to `width` when it is wider.
void fitWidth(eng::Node& label, float width);

// Registers the dialog's member `handler` for the bus event `name` (the dialog held weakly).
template <class Dialog>
void listen(Dialog& dialog, std::string_view name, void (Dialog::*handler)(const Value&));

// ---- templates

template <class Dialog>
void listen(Dialog& dialog, std::string_view name, void (Dialog::*handler)(const Value&)) {
  std::weak_ptr<Dialog> weak = std::static_pointer_cast<Dialog>(dialog.shared_from_this());
  regMsg(
      dialog,
      [weak, handler](const MsgEvent& event) {
        if (auto self = weak.lock()) ((*self).*handler)(event.msg);
      },
      name);
}

std::shared_ptr<RZButton> makeStyledButton(std::int64_t style, const std::string& title, std::optional<float> width);
std::shared_ptr<RZButton> makeScaleButton(std::shared_ptr<eng::Node> face, float pressScale);

template <class Dialog, class Owner>
std::shared_ptr<RZButton> button(Dialog& dialog, std::int64_t style, const std::string& title,
                                 std::optional<float> width, void (Owner::*onClick)(RZButton&)) {
  auto b = makeStyledButton(style, title, width);
  if (!b) return b;
  std::weak_ptr<Dialog> weak = std::static_pointer_cast<Dialog>(dialog.shared_from_this());
  b->setClickedListener([weak, onClick](RZButton& pressed) {
    if (auto self = weak.lock()) (static_cast<Owner&>(*self).*onClick)(pressed);
  });
  return b;
}

template <class Dialog, class Owner>
std::shared_ptr<RZButton> scaleButton(Dialog& dialog, std::shared_ptr<eng::Node> face,
                                      void (Owner::*onClick)(RZButton&), float pressScale) {
  auto b = makeScaleButton(std::move(face), pressScale);
  std::weak_ptr<Dialog> weak = std::static_pointer_cast<Dialog>(dialog.shared_from_this());
  b->setClickedListener([weak, onClick](RZButton& pressed) {
    if (auto self = weak.lock()) (static_cast<Owner&>(*self).*onClick)(pressed);
  });
  return b;
}

}  // namespace dialogs
}  // namespace mj
