/*
 * Lets a tester set a label's font, colours and effects and see the result at once. Edits in the
 * inputs, the switches and the palette end in applyInputs, which reads the widgets back into the
 * style record, shows the options of the effects that are on and rebuilds the preview. The record
 * is shared for the whole run and so survives reopening, while the sample text, the size limits
 * and the alignment belong to the layer and start afresh in init. Widgets are found again by the
 * names init gives them, so a name changed there must change in the lookups too.
 */
#include "app/views/test/ttf/TestTTFShowLayer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/EditBox.h"

namespace mj {

namespace {

// Vertical step between two input rows.
constexpr float kRow = 40.0f;
// The switches are drawn smaller, so two columns of them fit between the inputs and the options.
constexpr float kSwitchScale = 0.7f;
constexpr float kSwitchRow = 50.0f;
// The second switch column starts at 380 + 195 = 575, which leaves room before the effect options
// at 790.
constexpr float kSwitchColumn = 195.0f;
constexpr float kMeasureBoxWidth = 130.0f;
// A colour field holds "#RRGGBBAA" whole: a box that scrolls its text cuts its start off.
constexpr float kColourWidth = 170.0f;
constexpr float kSampleBoxWidth = 700.0f;

// Takes exactly two characters and insists that both were used: for "4G" the parse stops at the G,
// the end check fails and the result is empty.
std::optional<int> hexPair(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + 2, v, 16);
  if (ec != std::errc() || end != text.data() + 2) return std::nullopt;
  return v;
}

// Text that is no number, and infinity or NaN, give an empty result, so every caller picks its own
// fallback.
std::optional<float> numberOf(const std::string& text) {
  const auto n = Value(text).toNumber();
  if (!n || !std::isfinite(*n)) return std::nullopt;
  return static_cast<float>(*n);
}

// The sample text as drawn: every backslash a line break.
std::string withLineBreaks(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '\n');
  return text;
}

// The characters go through unsigned char because std::toupper is undefined for the negative
// values a plain char can hold, as in the bytes of UTF-8 text.
std::string upperCased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// A function static: every caller gets a reference to the same record, and changes made through it
// stay until the program ends.
TTFShowStyle& ttfShowStyle() {
  static TTFShowStyle style;
  return style;
}

// Reads from the end, so a leading "#" needs no special case. "#FF8800CC" with alpha allowed gives
// alpha 204 from "CC", then 255, 136, 0 from the six characters before it. A colour typed without
// alpha is opaque.
std::optional<eng::Color4B> parseColorText(std::string_view text, bool withAlpha) {
  std::uint8_t alpha = 255;
  // With its "#" a colour that carries alpha has 9 characters and one without has 7, so only a
  // text longer than 8 gives up its last pair as alpha.
  if (withAlpha && text.size() > 8) {
    const auto a = hexPair(text.substr(text.size() - 2));
    if (!a) return std::nullopt;
    alpha = static_cast<std::uint8_t>(*a);
    text.remove_suffix(2);
  }
  if (text.size() < 6) return std::nullopt;
  const std::string_view rgb = text.substr(text.size() - 6);
  const auto r = hexPair(rgb.substr(0, 2));
  const auto g = hexPair(rgb.substr(2, 2));
  const auto b = hexPair(rgb.substr(4, 2));
  // One unreadable pair refuses the whole colour; no channel is filled in by a guess.
  if (!r || !g || !b) return std::nullopt;
  return eng::Color4B{static_cast<std::uint8_t>(*r), static_cast<std::uint8_t>(*g), static_cast<std::uint8_t>(*b),
                      alpha};
}

// Creates a field whose edits run applyInputs. The name is the key that textOf and inputNamed look
// up later. The callback holds the layer weakly, because the layer owns the field and a strong
// reference would keep both alive forever.
std::shared_ptr<TestInputNode> TestTTFShowLayer::input(const std::string& name, const std::string& title, float width,
                                                       const std::string& text, float x, float y,
                                                       const std::shared_ptr<eng::Node>& group) {
  const std::weak_ptr<TestTTFShowLayer> weak = selfAs<TestTTFShowLayer>();
  auto node = newInput(title, width, text, [weak](eng::EditBox&, const std::string&) {
    if (auto self = weak.lock()) self->applyInputs();
  });
  node->setName(name);
  return inGroup(node, x, y, group);
}

// Creates a switch on the layer itself, where onOf looks for it. A non-null exclusive names the
// switch to be turned off when this one goes on.
std::shared_ptr<TestSwitchNode> TestTTFShowLayer::box(const std::string& name, const std::string& title, bool on,
                                                      float x, float y, const char* exclusive) {
  auto node = newSwitchButtonEx(title, on);
  node->setName(name);
  node->setScale(kSwitchScale);
  const std::weak_ptr<TestTTFShowLayer> weak = selfAs<TestTTFShowLayer>();
  if (const auto& button = node->getSwitchButton()) {
    // The lambda keeps exclusive as a bare pointer, so the caller must pass text that outlives the
    // switch, such as a string literal.
    button->setChangeValueListener([weak, exclusive](RZSwitchButton& changed) {
      auto self = weak.lock();
      if (!self) return;
      // Only switching on affects the partner, so both may be off. The partner cannot answer back
      // either, as its own listener acts on this switch only while the partner is on.
      if (exclusive && changed.getOn()) {
        auto other = std::dynamic_pointer_cast<TestSwitchNode>(self->getChildByName(exclusive));
        if (other && other->getSwitchButton()) other->getSwitchButton()->setOn(false);
      }
      self->applyInputs();
    });
  }
  return place(node, x, y);
}

// The button changes no colour itself: it hands its target to openPalette, and the colour is set
// once a palette row is chosen.
std::shared_ptr<RZButton> TestTTFShowLayer::colorButton(const std::string& name, ColorTarget target, float x, float y,
                                                        const std::shared_ptr<eng::Node>& group) {
  auto button = newButton("选色", 22.0f, kTestWhite);
  button->setName(name);
  const std::weak_ptr<TestTTFShowLayer> weak = selfAs<TestTTFShowLayer>();
  button->setClickedListener([weak, target](RZButton&) {
    if (auto self = weak.lock()) self->openPalette(target);
  });
  return inGroup(button, x, y, group);
}

// Builds the widgets from the shared style, so a reopened layer shows the settings left before.
// The layer's own text, limits and alignment are reset first, because the inputs below take their
// starting text from them.
void TestTTFShowLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  TTFShowStyle& s = ttfShowStyle();
  alignIndex_ = 0;
  target_ = kNoTarget;
  text_ = kSampleText;
  maxWidth_ = kMaxWidth;
  maxHeight_ = kMaxHeight;

  // The preview area along the bottom, on the chosen background colour.
  output_ = eng::LayerColor::create({234, 228, 211, 255}, screen.width, kOutputHeight);
  output_->setName("Panel_Output");
  output_->setPosition(0.0f, 0.0f);
  addChild(output_, 1);

  // Across the top the sample text, in a box that shows the whole of the sample.
  input("txtInput", "文本", kSampleBoxWidth, text_, 20.0f, screen.height - kTitleBand - 20.0f);
  // Below it, left: the text's measures.
  const float top = screen.height - kTitleBand - 20.0f - kRow;
  // y walks down one row at a time: the five measures lie at top to top - 160, the font colour at
  // top - 200 and the background colour at top - 240.
  float y = top;
  input("txtSize", "字号", kMeasureBoxWidth, s.fontSize, 20.0f, y);
  y -= kRow;
  input("txtLineHeight", "行高", kMeasureBoxWidth, s.lineHeight, 20.0f, y);
  y -= kRow;
  input("txtKerning", "字距", kMeasureBoxWidth, s.kerning, 20.0f, y);
  y -= kRow;
  input("txtMaxWidth", "最大宽", kMeasureBoxWidth, maxWidth_, 20.0f, y);
  y -= kRow;
  input("txtMaxHeight", "最大高", kMeasureBoxWidth, maxHeight_, 20.0f, y);
  y -= kRow;
  input("txtFTColor", "字色", kColourWidth, s.fontColor, 20.0f, y);
  colorButton("btnFTColor", kFontTarget, 268.0f, y);
  y -= kRow;
  input("txtBGColor", "底色", kColourWidth, s.bgColor, 20.0f, y);
  colorButton("btnBGColor", kBgTarget, 268.0f, y);
  bgSwatch_ = eng::LayerColor::create({234, 228, 211, 255}, 30.0f, 30.0f);
  bgSwatch_->setName("Panel_BGColor");
  // The position is the swatch's lower left corner, so half its height of 30 is taken off to
  // centre it on the row.
  bgSwatch_->setPosition(330.0f, y - 15.0f);
  addChild(bgSwatch_, 1);

  // Middle: the switches and the alignment.
  const float mx = 380.0f;
  y = top;
  box("boxOnOff", "TTF", useTTF(s.font), mx, y);
  box("boxRichText", "富文本", s.richText, mx + kSwitchColumn, y);
  y -= kSwitchRow;
  box("boxBold", "粗体", s.bold, mx, y);
  box("boxItalics", "斜体", s.italics, mx + kSwitchColumn, y);
  y -= kSwitchRow;
  box("boxUnderline", "下划线", s.underline, mx, y, "boxStrikethrough");
  // A record with both lines set opens with only the underline on, the same choice applyInputs
  // makes.
  box("boxStrikethrough", "删除线", s.strikethrough && !s.underline, mx + kSwitchColumn, y, "boxUnderline");
  y -= kSwitchRow;
  box("boxShadow", "阴影", s.shadow, mx, y);
  box("boxOutline", "描边", s.outline, mx + kSwitchColumn, y);
  y -= kSwitchRow;
  box("boxGlow", "发光", s.glow, mx, y);
  alignButton_ = place(newButton("对齐", 24.0f, kTestWhite), mx + kSwitchColumn, y);
  alignButton_->setName("imgAlign");
  onClick(*alignButton_, selfAs<TestTTFShowLayer>(), &TestTTFShowLayer::nextAlignment);
  // Starts with the first name, matching alignIndex_ 0. nextAlignment finds this label by its
  // name.
  auto alignText = place(newLabel(kAlignNames[0], 24.0f, kTestWhite), mx + kSwitchColumn + 70.0f, y);
  alignText->setName("txtAlign");
  y -= kRow;
  auto alert = place(newButton("通用弹窗", 24.0f, kTestWhite), mx, y);
  alert->setName("btnAlert");
  onClick(*alert, selfAs<TestTTFShowLayer>(), &TestTTFShowLayer::showAlert);

  // Right: the options of each effect, shown while it is on.
  const float rx = 790.0f;
  // A group stays at its default position, so its widgets use the same coordinates as those placed
  // straight on the layer.
  auto group = [&](const char* name) {
    auto node = eng::Node::create();
    node->setName(name);
    addChild(node, 1);
    return node;
  };
  sdShow_ = group("Panel_SDShow");
  mbShow_ = group("Panel_MBShow");
  glShow_ = group("Panel_GLShow");
  // The three groups share one running y, so each has fixed rows: shadow from top, outline from
  // top - 120, glow from top - 200. Hiding one group does not move the others.
  y = top;
  input("txtSDColor", "阴影色", kColourWidth, s.shadowColor, rx, y, sdShow_);
  colorButton("btnSDColor", kShadowTarget, rx + 268.0f, y, sdShow_);
  y -= kRow;
  input("txtOffsetX", "偏移X", kMeasureBoxWidth, s.offsetX, rx, y, sdShow_);
  y -= kRow;
  input("txtOffsetY", "偏移Y", kMeasureBoxWidth, s.offsetY, rx, y, sdShow_);
  y -= kRow;
  input("txtMBColor", "描边色", kColourWidth, s.outlineColor, rx, y, mbShow_);
  colorButton("btnMBColor", kOutlineTarget, rx + 268.0f, y, mbShow_);
  y -= kRow;
  input("txtMBWidth", "描边宽", kMeasureBoxWidth, s.outlineWidth, rx, y, mbShow_);
  y -= kRow;
  input("txtGLColor", "发光色", kColourWidth, s.glowColor, rx, y, glShow_);
  colorButton("btnGLColor", kGlowTarget, rx + 268.0f, y, glShow_);

  // The palette, over the preview, hidden until a colour button asks for it.
  palette_ = eng::LayerColor::create({60, 60, 60, 240}, screen.width, 60.0f);
  palette_->setName("Panel_Color");
  palette_->setPosition(0.0f, kOutputHeight);
  palette_->setVisible(false);
  addChild(palette_, 5);
  auto list = eng::Node::create();
  list->setName("lstColor");
  palette_->addChild(list);
  float px = 30.0f;
  // Buttons stand 140 apart, at x 30, 170, 310 and so on. Each captures its own index by value,
  // which is the palette row it later hands to choosePalette.
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    auto button = newButton(kPalette[i].first, 26.0f, kTestWhite);
    button->setName("btnTmpColor");
    button->setAnchorPoint({0.0f, 0.5f});
    button->setPosition(px, 30.0f);
    const std::weak_ptr<TestTTFShowLayer> weak = selfAs<TestTTFShowLayer>();
    button->setClickedListener([weak, i](RZButton&) {
      if (auto self = weak.lock()) self->choosePalette(i);
    });
    list->addChild(button);
    px += 140.0f;
  }
  // Must come after all the widgets exist: a missing input reads as empty text and a missing
  // switch as off, and applyInputs would write those into the shared record.
  applyInputs();
}

// Searches the layer's children and their children, since the effect inputs sit one level down in
// their groups. A node of the same name but another type is passed over, and the result is null
// when nothing fits.
std::shared_ptr<TestInputNode> TestTTFShowLayer::inputNamed(const std::string& name) const {
  for (const auto& child : getChildren()) {
    if (child->getName() == name) {
      if (auto node = std::dynamic_pointer_cast<TestInputNode>(child)) return node;
    }
    for (const auto& inner : child->getChildren()) {
      if (inner->getName() != name) continue;
      if (auto node = std::dynamic_pointer_cast<TestInputNode>(inner)) return node;
    }
  }
  return nullptr;
}

std::string TestTTFShowLayer::textOf(const std::string& name) const {
  const auto node = inputNamed(name);
  return node ? node->getText() : std::string();
}

// Looks only at the layer's direct children, which is where box puts the switches. A missing
// switch counts as off.
bool TestTTFShowLayer::onOf(const std::string& name) const {
  auto node = std::dynamic_pointer_cast<TestSwitchNode>(getChildByName(name));
  return node && node->getSwitchButton() && node->getSwitchButton()->getOn();
}

// Returns the field's text in upper case and shows it so in the field: "#ff8800" becomes
// "#FF8800". The field is written only if the text changed.
std::string TestTTFShowLayer::colourOf(const std::string& name) {
  const std::string typed = textOf(name);
  const std::string kept = upperCased(typed);
  if (kept != typed) {
    if (auto node = inputNamed(name)) node->setText(kept);
  }
  return kept;
}

// Copies every widget into the record before anything is drawn, so the option groups and the
// preview work from one complete state. Inputs in hidden groups are read too, so an effect
// switched off keeps its values.
void TestTTFShowLayer::applyInputs() {
  TTFShowStyle& s = ttfShowStyle();
  text_ = textOf("txtInput");
  maxWidth_ = textOf("txtMaxWidth");
  maxHeight_ = textOf("txtMaxHeight");
  s.fontSize = textOf("txtSize");
  s.lineHeight = textOf("txtLineHeight");
  s.kerning = textOf("txtKerning");
  s.fontColor = colourOf("txtFTColor");
  s.bgColor = colourOf("txtBGColor");
  s.shadowColor = colourOf("txtSDColor");
  s.offsetX = textOf("txtOffsetX");
  s.offsetY = textOf("txtOffsetY");
  s.outlineColor = colourOf("txtMBColor");
  s.outlineWidth = textOf("txtMBWidth");
  s.glowColor = colourOf("txtGLColor");
  // A colour that cannot be read leaves the last good one in use while the typed text is still
  // stored. A half-typed "#FF8" thus does not disturb the preview.
  if (const auto c = parseColorText(s.fontColor, false)) s.font4B = *c;
  if (const auto c = parseColorText(s.bgColor, false)) s.bg4B = *c;
  // These three colours may carry alpha; the font and background colours above are read without
  // it.
  if (const auto c = parseColorText(s.shadowColor, true)) s.shadow4B = *c;
  if (const auto c = parseColorText(s.outlineColor, true)) s.outline4B = *c;
  if (const auto c = parseColorText(s.glowColor, true)) s.glow4B = *c;
  s.richText = onOf("boxRichText");
  s.bold = onOf("boxBold");
  s.shadow = onOf("boxShadow");
  s.outline = onOf("boxOutline");
  s.glow = onOf("boxGlow");
  s.italics = onOf("boxItalics");
  // The two switches turn each other off; should both read on, the underline holds.
  s.underline = onOf("boxUnderline");
  s.strikethrough = onOf("boxStrikethrough") && !s.underline;
  // The app-wide switch holds only while the font file exists; the box shows what holds.
  const bool ttf = setUseTTF(s.font, onOf("boxOnOff"));
  if (auto node = std::dynamic_pointer_cast<TestSwitchNode>(getChildByName("boxOnOff"))) {
    // Corrects the box only where it differs from the result, for instance when TTF was asked for
    // but did not take hold.
    if (node->getSwitchButton() && node->getSwitchButton()->getOn() != ttf) node->getSwitchButton()->setOn(ttf);
  }
  showEffectOptions();
  rebuildPreview();
}

// Changes visibility only; the fields inside a hidden group keep their text and can still be found
// by inputNamed.
void TestTTFShowLayer::showEffectOptions() {
  const TTFShowStyle& s = ttfShowStyle();
  if (sdShow_) sdShow_->setVisible(s.shadow);
  if (mbShow_) mbShow_->setVisible(s.outline);
  if (glShow_) glShow_->setVisible(s.glow);
}

// Makes a new label each time instead of altering the old one, so an effect that was switched off
// cannot linger. Reads the record and the layer's own values, not the widgets, so applyInputs must
// have stored them first.
void TestTTFShowLayer::rebuildPreview() {
  const TTFShowStyle& s = ttfShowStyle();
  if (output_) output_->setColor({s.bg4B.r, s.bg4B.g, s.bg4B.b});
  if (bgSwatch_) bgSwatch_->setColor({s.bg4B.r, s.bg4B.g, s.bg4B.b});
  if (preview_) preview_->removeFromParent();
  preview_.reset();
  // Index 1 is centre, 2 is right and anything else left; kAlignNames has to keep the same order
  // for the caption to match.
  const eng::TextHAlignment align = alignIndex_ == 1   ? eng::TextHAlignment::Center
                                    : alignIndex_ == 2 ? eng::TextHAlignment::Right
                                                       : eng::TextHAlignment::Left;
  const std::string text = withLineBreaks(text_);
  if (s.richText) {
    // The rich label in its own form: only the alignment is the record's.
    RichLabelParams params;
    params.fontSize = kRichFontSize;
    params.fontColor = kRichTextColour;
    params.maxWidth = kRichMaxWidth;
    params.lineSpace = kRichLineSpace;
    params.align = RichAlign(align);
    auto rich = UiRichLabel::create(params);
    rich->setString(text);
    rich->setAnchorPoint(0.5f, 0.5f);
    preview_ = rich;
  } else {
    LabelParams params;
    params.text = text;
    params.font = s.font;
    // An unreadable size keeps the default of LabelParams, while a number below 1 is raised to 1.
    if (const auto size = numberOf(s.fontSize)) params.size = std::max(1.0f, *size);
    params.color = {s.font4B.r, s.font4B.g, s.font4B.b, 255};
    params.align = align;
    params.valign = eng::TextVAlignment::Center;
    // Unreadable and negative limits both become 0.
    params.dimensions = {std::max(0.0f, numberOf(maxWidth_).value_or(0.0f)),
                         std::max(0.0f, numberOf(maxHeight_).value_or(0.0f))};
    auto label = newTTFLabel(params);
    if (s.bold) label->enableBold();
    label->setItalics(s.italics);
    label->setUnderline(s.underline);
    label->setStrikethrough(s.strikethrough && !s.underline);
    // The shadow is set outside the TTF check below, so it is asked for with a system font as
    // well. An unreadable offset counts as 0.
    if (s.shadow) {
      label->enableShadow(s.shadow4B, {numberOf(s.offsetX).value_or(0.0f), numberOf(s.offsetY).value_or(0.0f)});
    }
    // Outline, glow, line height and kerning are the TTF font's: a system font draws none.
    if (useTTF(s.font)) {
      // The width is cut to a whole number: "2.7" gives 2, and unreadable text gives 0.
      if (s.outline) label->enableOutline(s.outline4B, static_cast<int>(numberOf(s.outlineWidth).value_or(0.0f)));
      if (s.glow) label->enableGlow(s.glow4B);
      // Zero, negative or unreadable line heights leave the label's own value in place. The
      // kerning has no such limit, so a negative one draws the letters closer together.
      if (const auto lineHeight = numberOf(s.lineHeight); lineHeight && *lineHeight > 0.0f)
        label->setLineHeight(*lineHeight);
      label->setAdditionalKerning(numberOf(s.kerning).value_or(0.0f));
    }
    label->setAnchorPoint({0.5f, 0.5f});
    preview_ = label;
  }
  preview_->setName("labPreview");
  preview_->setPosition(kPreviewAt.x, kPreviewAt.y);
  output_->addChild(preview_, 1);
}

// Steps to the next name and wraps to the first after the last. The alignment is not part of the
// style record, so rebuilding the preview is enough and the inputs are not read again.
void TestTTFShowLayer::nextAlignment() {
  alignIndex_ = (alignIndex_ + 1) % static_cast<int>(kAlignNames.size());
  if (auto label = std::dynamic_pointer_cast<eng::Label>(getChildByName("txtAlign"))) {
    label->setString(kAlignNames[static_cast<std::size_t>(alignIndex_)]);
  }
  rebuildPreview();
}

// Remembers which colour the next palette choice is for. Pressing another colour button while the
// palette is open simply changes the target.
void TestTTFShowLayer::openPalette(ColorTarget target) {
  target_ = target;
  if (palette_) palette_->setVisible(true);
}

void TestTTFShowLayer::choosePalette(std::size_t row) {
  // Ignores a row outside the palette, and a choice made while no colour button is waiting for
  // one.
  if (row >= kPalette.size() || target_ == kNoTarget) return;
  // Any other target is the glow's.
  const char* field = target_ == kFontTarget      ? "txtFTColor"
                      : target_ == kShadowTarget  ? "txtSDColor"
                      : target_ == kOutlineTarget ? "txtMBColor"
                      : target_ == kBgTarget      ? "txtBGColor"
                                                  : "txtGLColor";
  const std::shared_ptr<TestInputNode> node = inputNamed(field);
  // A palette colour has no alpha: the colours with alpha keep an opaque one.
  const bool withAlpha = target_ != kFontTarget && target_ != kBgTarget;
  // The choice is written into the field like typed text, so it takes the same path through
  // applyInputs. The added pair turns a seven-character "#RRGGBB" into nine characters, long
  // enough for parseColorText to read the alpha.
  if (node) node->setText(std::string(kPalette[row].second) + (withAlpha ? "FF" : ""));
  if (palette_) palette_->setVisible(false);
  // Clearing the target ends the choice: another one needs a colour button pressed first.
  target_ = kNoTarget;
  applyInputs();
}

// Shows the sample text in the app's common alert, with the current alignment. Without a current
// controller or its alert layer nothing happens.
void TestTTFShowLayer::showAlert() {
  auto controller = ControllerBase::current();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  AlertData data;
  data.title = "通用弹窗";
  data.msg = withLineBreaks(text_);
  // The alert takes the alignment as its name from kAlignNames, not as the enum value the preview
  // uses.
  data.alignment = kAlignNames[static_cast<std::size_t>(alignIndex_)];
  data.needCloseBtn = true;
  data.enableBack = false;
  data.enableOutside = true;
  alert_ = alerts->addAlertLayer(std::move(data));
}

}  // namespace mj
