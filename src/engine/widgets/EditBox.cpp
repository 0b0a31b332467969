/*
 * Runs a text field from touch to typed text. A touch that begins and ends inside the box opens
 * it, which makes it the focus of the single TextInput; typed text, deletion and submit are then
 * passed on to that box. Edits and setting changes go through refresh, which rebuilds the label
 * and places the caret and background to match the current state. Closing, whether by a touch
 * outside, a key, a submit, disabling or leaving the scene, goes through closeKeyboard, which
 * gives up the focus and reports Ended.
 */
#include "engine/widgets/EditBox.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/text/BitmapFont.h"
#include "engine/widgets/TextInput.h"

namespace eng {
namespace {

constexpr float kPadding = 6.0f;

// SDL's text input calls are made only while its video subsystem runs, so the focus logic also
// works without a window.
bool videoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

const char* editBoxEventName(EditBoxEvent event) {
  switch (event) {
    case EditBoxEvent::Began: return "began";
    case EditBoxEvent::Changed: return "changed";
    case EditBoxEvent::Ended: return "ended";
    case EditBoxEvent::Return: return "return";
  }
  return "";
}

// ---------------------------------------------------------------- TextInput

TextInput& TextInput::instance() {
  static TextInput input;
  return input;
}

void TextInput::setFocus(const std::shared_ptr<EditBox>& box) {
  auto current = focus_.lock();
  if (current == box) return;
  // The new focus is stored before the old box is closed. The old box's closeKeyboard calls
  // releaseFocus, which then finds another holder and leaves the focus alone; in the other order
  // it would clear it.
  focus_ = box;
  if (current && current->isEditing()) current->closeKeyboard();
  if (videoRunning()) {
    // A null box means nobody has the focus, and text input is switched off.
    if (box) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
}

void TextInput::releaseFocus(const EditBox* box) {
  auto current = focus_.lock();
  // Only the current holder can give up the focus; a call for any other box changes nothing.
  if (current.get() != box) return;
  focus_.reset();
  if (videoRunning()) SDL_StopTextInput();
}

// The result tells whether the text was taken: false without a focused box, or when the box
// refuses it.
bool TextInput::insertText(const std::string& utf8) {
  auto box = focus_.lock();
  return box && box->insertText(utf8);
}

bool TextInput::deleteBackward() {
  auto box = focus_.lock();
  return box && box->deleteBackward();
}

bool TextInput::submit() {
  auto box = focus_.lock();
  return box && box->submit();
}

// ---------------------------------------------------------------- EditBox

std::shared_ptr<EditBox> EditBox::create(Size size, std::shared_ptr<Node> normal, std::shared_ptr<Node> pressed,
                                         std::shared_ptr<Node> disabled) {
  auto box = std::make_shared<EditBox>();
  auto attach = [&box](std::shared_ptr<Node>& slot, std::shared_ptr<Node> node, int z) {
    slot = std::move(node);
    if (!slot) return;
    // A node that already has a parent is detached first, since a node can sit under one parent
    // only.
    if (slot->getParent()) slot->removeFromParent(false);
    box->addChild(slot, z);
  };
  attach(box->normal_, std::move(normal), -3);
  attach(box->pressed_, std::move(pressed), -2);
  attach(box->disabled_, std::move(disabled), -1);
  // The clip node must exist before setContentSize, because refresh does nothing until it does.
  box->clip_ = ClippingRectangleNode::create();
  box->addChild(box->clip_, 1);
  box->setContentSize(size);
  return box;
}

EditBox::EditBox() {
  setAnchorPoint({0.5f, 0.5f});
  touch_ = EventListenerTouchOneByOne::create();
  touch_->setSwallowTouches(true);
  outside_ = EventListenerTouchOneByOne::create();
  // The listeners are only created here. onEnter registers the touch and key listeners, and
  // openKeyboard the one for touches outside.
  keys_ = EventListenerKeyboard::create();
}

EditBox::~EditBox() {
  // Covers a box destroyed while still open, when closeKeyboard has not taken this listener out of
  // the dispatcher.
  if (outside_->isRegistered()) Director::instance().eventDispatcher().removeEventListener(outside_);
  TextInput::instance().releaseFocus(this);
}

void EditBox::setContentSize(Size size) {
  // Negative sizes become 0, so the backgrounds and the clipping region never get a negative
  // extent.
  Node::setContentSize({std::max(0.0f, size.width), std::max(0.0f, size.height)});
  const Size s = getContentSize();
  for (const auto& bg : {normal_, pressed_, disabled_}) {
    if (!bg) continue;
    bg->setContentSize(s);
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setPosition(s.width * 0.5f, s.height * 0.5f);
  }
  if (clip_) clip_->setClippingRegion({0.0f, 0.0f, s.width, s.height});
  refresh();
}

// Text set from code is stored as given: the length limit and the character filter belong to
// insertText, and no Changed event is sent.
void EditBox::setText(const std::string& text) {
  text_ = text;
  refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
  placeholder_ = text;
  refresh();
}

void EditBox::setFontName(const std::string& font) {
  fontName_ = font;
  refresh();
}

void EditBox::setFontSize(float size) {
  // A size of zero or less is ignored and the previous one stays.
  if (size > 0.0f) fontSize_ = size;
  refresh();
}

void EditBox::setFontColor(Color4B color) {
  fontColor_ = color;
  refresh();
}

void EditBox::setPlaceholderFontName(const std::string& font) {
  placeholderFontName_ = font;
  refresh();
}

void EditBox::setPlaceholderFontSize(float size) {
  if (size > 0.0f) placeholderFontSize_ = size;
  refresh();
}

void EditBox::setPlaceholderFontColor(Color4B color) {
  placeholderColor_ = color;
  refresh();
}

void EditBox::setInputMode(EditBoxInputMode mode) {
  inputMode_ = mode;
  refresh();
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
  inputFlag_ = flag;
  refresh();
}

void EditBox::setEnabled(bool enabled) {
  enabled_ = enabled;
  // A disabled box stops listening altogether: touches go to what lies under it, and whoever
  // asks which nodes take touches does not count it.
  touch_->setEnabled(enabled);
  // closeKeyboard does not look at enabled_, so an open box still closes properly here and its
  // Ended handler already sees it as disabled.
  if (!enabled && editing_) closeKeyboard();
  showBackground();
}

std::string EditBox::getDisplayedText() const {
  if (text_.empty()) return placeholder_;
  // One star per code point, not per byte: a two-byte letter and a digit show two stars. The
  // placeholder is never masked.
  if (inputFlag_ == EditBoxInputFlag::Password) return std::string(decodeUtf8(text_).size(), '*');
  return text_;
}

void EditBox::showBackground() {
  const bool showDisabled = !enabled_ && disabled_;
  // The pressed picture stands for the open state here, not for a finger held down.
  const bool showPressed = enabled_ && editing_ && pressed_;
  if (normal_) normal_->setVisible(!showDisabled && !showPressed);
  if (pressed_) pressed_->setVisible(showPressed);
  if (disabled_) disabled_->setVisible(showDisabled);
}

void EditBox::refresh() {
  if (!clip_) return;
  const Size s = getContentSize();
  const bool empty = text_.empty();
  // The label is made anew on each refresh, so the old one has to leave the clip node first.
  if (label_) clip_->removeChild(label_, true);
  const float innerWidth = std::max(0.0f, s.width - 2.0f * kPadding);
  // Without a placeholder font of its own, the placeholder uses the text's font.
  const std::string& font = empty && !placeholderFontName_.empty() ? placeholderFontName_ : fontName_;
  const float size = empty ? placeholderFontSize_ : fontSize_;
  // Multi-line text wraps at the inner width and hangs from the top edge; single-line text is
  // centred vertically.
  if (isMultiLine()) {
    label_ = Label::createWithTTF(getDisplayedText(), font, size, {innerWidth, 0.0f});
    label_->setAnchorPoint({0.0f, 1.0f});
    label_->setPosition(kPadding, s.height - kPadding);
  } else {
    label_ = Label::createWithTTF(getDisplayedText(), font, size);
    label_->setAnchorPoint({0.0f, 0.5f});
    // A text wider than the box shows its end, where the typing happens.
    const float overflow = std::max(0.0f, label_->getContentSize().width - innerWidth);
    // In a box 200 wide the inner width is 188. A text of 250 overflows by 62 and starts at 6 - 62
    // = -56, so it ends at 194, just inside the right padding. The placeholder always shows its
    // start.
    label_->setPosition(kPadding - (empty ? 0.0f : overflow), s.height * 0.5f);
  }
  label_->setTextColor(empty ? placeholderColor_ : fontColor_);
  clip_->addChild(label_);
  // The caret is made once and reused, above the label at z order 1.
  if (!caret_) {
    caret_ = LayerColor::create({255, 255, 255, 255}, 2.0f, 1.0f);
    clip_->addChild(caret_, 1);
  }
  const float lineHeight = std::max(4.0f, fontSize_ * 1.1f);
  caret_->setContentSize({2.0f, lineHeight});
  caret_->setColor({fontColor_.r, fontColor_.g, fontColor_.b});
  const float textEnd = empty ? kPadding : label_->getPositionX() + label_->getContentSize().width;
  // The caret stands one pixel after the text, or at the left padding while the placeholder shows.
  // The limit keeps its 2 pixels inside the right edge.
  caret_->setPosition(std::min(textEnd + 1.0f, s.width - 3.0f), (s.height - lineHeight) * 0.5f);
  caret_->setVisible(editing_ && !isMultiLine());
  showBackground();
}

void EditBox::send(EditBoxEvent event) {
  if (!onEvent_) return;
  // The handler may drop the last other reference to the box, so one is held until it returns.
  std::shared_ptr<Node> keep = shared_from_this();
  onEvent_(event, *this);
}

void EditBox::openKeyboard() {
  if (!enabled_ || editing_) return;
  auto self = std::static_pointer_cast<EditBox>(shared_from_this());
  // Set before the focus moves, and setFocus closes the previous box on the way, so that box's
  // Ended arrives before this box's Began.
  editing_ = true;
  TextInput::instance().setFocus(self);
  // While open, a touch anywhere else closes the box (and goes on to whatever it is on).
  if (!outside_->isRegistered()) {
    // A weak pointer, because the box owns this listener and a strong one would keep the box
    // alive.
    std::weak_ptr<EditBox> weak = self;
    outside_->onTouchBegan = [weak](const Touch& t) {
      auto box = weak.lock();
      if (!box || !box->editing_) return false;
      const Vec2 local = box->convertToNodeSpace(t.getLocation());
      const Size s = box->getContentSize();
      if (!Rect{0.0f, 0.0f, s.width, s.height}.containsPoint(local)) box->closeKeyboard();
      return false;
    };
    Director::instance().eventDispatcher().addEventListenerWithFixedPriority(outside_, -1);
  }
  refresh();
  send(EditBoxEvent::Began);
}

void EditBox::closeKeyboard() {
  if (!editing_) return;
  // Cleared before anything else, so a nested call, for example from the Ended handler, returns at
  // once and Ended is sent once.
  editing_ = false;
  Director::instance().eventDispatcher().removeEventListener(outside_);
  TextInput::instance().releaseFocus(this);
  refresh();
  send(EditBoxEvent::Ended);
}

bool EditBox::insertText(const std::string& utf8) {
  if (!enabled_) return false;
  // Works in code points, so the filters and the length limit count characters and never cut one
  // in half.
  std::u32string incoming = decodeUtf8(utf8);
  if (!isMultiLine()) std::erase_if(incoming, [](char32_t c) { return c == U'\n' || c == U'\r'; });
  // Drops control characters such as tabs; a newline gets through here only in multi-line mode, as
  // the step above has removed it otherwise.
  std::erase_if(incoming, [](char32_t c) { return c < 0x20 && c != U'\n'; });
  if (maxLength_ > 0) {
    const std::size_t have = decodeUtf8(text_).size();
    // With a limit of 10 and 8 characters present, 5 new ones are cut to 2. Text already over the
    // limit leaves room 0, since the unsigned subtraction would wrap around. A limit of 0 or less
    // means none.
    const std::size_t room = have >= static_cast<std::size_t>(maxLength_) ? 0 : maxLength_ - have;
    if (incoming.size() > room) incoming.resize(room);
  }
  // If nothing is left after filtering, the text stays as it was and no Changed event is sent.
  if (incoming.empty()) return false;
  text_ += encodeUtf8(incoming);
  refresh();
  send(EditBoxEvent::Changed);
  return true;
}

bool EditBox::deleteBackward() {
  if (!enabled_ || text_.empty()) return false;
  std::u32string chars = decodeUtf8(text_);
  // Removes one code point, so a character of several bytes goes in one step.
  chars.pop_back();
  text_ = encodeUtf8(chars);
  refresh();
  send(EditBoxEvent::Changed);
  return true;
}

bool EditBox::submit() {
  if (!enabled_ || !editing_) return false;
  // In multi-line mode this adds a line break and keeps the box open; it returns false if the
  // length limit leaves no room.
  if (isMultiLine()) return insertText("\n");
  std::shared_ptr<Node> keep = shared_from_this();
  // Return is reported before the Ended that closeKeyboard sends. If the handler has closed the
  // box already, closeKeyboard does nothing more.
  send(EditBoxEvent::Return);
  closeKeyboard();
  return true;
}

void EditBox::onEnter() {
  Node::onEnter();
  EventDispatcher& events = Director::instance().eventDispatcher();
  std::weak_ptr<Node> weak = weak_from_this();
  auto self = [weak]() { return std::static_pointer_cast<EditBox>(weak.lock()); };
  if (!touch_->isRegistered()) {
    // The start of a touch only claims it; the box opens when the touch ends.
    touch_->onTouchBegan = [self](const Touch& t) {
      auto box = self();
      if (!box || !box->enabled_ || !box->isRunning() || !isVisibleInTree(*box)) return false;
      const Vec2 local = box->convertToNodeSpace(t.getLocation());
      const Size s = box->getContentSize();
      return Rect{0.0f, 0.0f, s.width, s.height}.containsPoint(local) && isWorldPointVisible(*box, t.getLocation());
    };
    touch_->onTouchEnded = [self](const Touch& t) {
      auto box = self();
      if (!box) return;
      const Vec2 local = box->convertToNodeSpace(t.getLocation());
      const Size s = box->getContentSize();
      // A finger lifted outside the box leaves it closed.
      if (Rect{0.0f, 0.0f, s.width, s.height}.containsPoint(local)) box->openKeyboard();
    };
    touch_->onTouchCancelled = [](const Touch&) {};
    events.addEventListenerWithSceneGraphPriority(touch_, *this);
  }
  if (!keys_->isRegistered()) {
    keys_->onKeyPressed = [self](const KeyEvent& key) {
      auto box = self();
      // Keys count only while the box is open, so several boxes in a scene do not all react to one
      // key press.
      if (!box || !box->editing_) return;
      if (key.code == KeyCode::Backspace) box->deleteBackward();
      if (key.code == KeyCode::Enter) box->submit();
      if (key.code == KeyCode::Back) box->closeKeyboard();
    };
    events.addEventListenerWithSceneGraphPriority(keys_, *this);
  }
}

void EditBox::onExit() {
  // A box that leaves the screen stops taking text.
  if (editing_) closeKeyboard();
  // Runs after the closing above, so the Ended handler is called before the node has left.
  Node::onExit();
}

}  // namespace eng
