#pragma once
// TestLayerBase: the base of every debug panel (debug builds only). A full-screen dialog over a
// black backdrop at alpha 200 that takes every touch inside it, the title (the `name` of its
// parameters, its menu row) at the top left and "关闭" at the top right; the back key closes it
// while it is the newest dialog of the alert stack.
//
// The factories below make the controls the panels are built from. None uses a panel's state:
// they are static, so nodes that are no panels (the picker control) call them as well. Each
// gives a new node added to nothing; the caller places and adds it.
//
// A panel reports a choice to its owner through the callback set by setCallBack (panel, row):
// the debug menu sets its selection handler there, so any panel can open a further menu row.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NodeBase.h"
#include "engine/base/Geometry.h"
#include "platform/value/Value.h"

namespace eng {
class EditBox;
enum class EditBoxInputMode;
class Label;
class LayerColor;
}  // namespace eng

namespace mj {

class GridViewLayer;
class RequestBase;
class RZButton;
class RZSwitchButton;

// The light blue of the panels' default labels and buttons.
inline constexpr eng::Color3B kTestLabelColor{51, 133, 200};
inline constexpr eng::Color3B kTestWhite{255, 255, 255};
inline constexpr eng::Color3B kTestBlack{0, 0, 0};

// A labelled text input (newInput): the title, a grey box and the edit box in it.
class TestInputNode : public NodeBase {
 public:
  using Changed = std::function<void(eng::EditBox& box, const std::string& text)>;
  static constexpr float kHeight = 38.0f;

  const char* getDescription() const override { return "TestInputNode"; }
  // The edit box (nothing when the platform made none).
  const std::shared_ptr<eng::EditBox>& getInput() const { return input_; }
  const std::shared_ptr<eng::Label>& getTitleLabel() const { return title_; }
  // The box's text, empty without a box.
  std::string getText() const;
  // Sets the text (text set by the program is never reported as a change).
  void setText(const std::string& text);

 private:
  friend class TestLayerBase;
  std::shared_ptr<eng::Label> title_;
  std::shared_ptr<eng::LayerColor> box_;
  std::shared_ptr<eng::EditBox> input_;
};

// A titled on/off switch (newSwitchButtonEx).
class TestSwitchNode : public NodeBase {
 public:
  const char* getDescription() const override { return "TestSwitchNode"; }
  const std::shared_ptr<RZSwitchButton>& getSwitchButton() const { return switch_; }

 private:
  friend class TestLayerBase;
  std::shared_ptr<RZSwitchButton> switch_;
};

class TestLayerBase : public AlertLayerBase {
 public:
  using Callback = std::function<void(TestLayerBase& panel, const Value& row)>;

  static constexpr float kTitleSize = 34.0f;
  static constexpr float kCloseSize = 60.0f;
  // The band at the top that holds the title and the close button.
  static constexpr float kTitleBand = 80.0f;
  static constexpr std::uint8_t kBackdropAlpha = 200;
  static constexpr double kRemoveDelay = 0.1;

  explicit TestLayerBase(Value params);
  const char* getDescription() const override { return "TestLayerBase"; }
  // The backdrop, the touch block, the title and the close button. Subclasses call it first.
  void init() override;

  const Value& getParams() const { return params_; }
  std::string getTitle() const;
  virtual void setCallBack(Callback callback) { callback_ = std::move(callback); }
  const Callback& getCallBack() const { return callback_; }
  // Reports a row through the callback (nothing without one).
  void reportRow(const Value& row);
  // Closes as every dialog does: the alert stack is told, the panel goes 0.1 s later.
  void close() override;
  // A second black backdrop at alpha 200 over the first (choosers, key editors and the panels
  // whose texts must stand out from the menu below).
  void addSecondBackdrop();
  // Makes the backdrop fully opaque: a panel opened over another debug panel hides it entirely,
  // as two menus seen through each other cannot be read.
  void coverPanelBelow();
  bool coversPanelBelow() const;

  const std::shared_ptr<eng::Label>& getTitleLabel() const { return title_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeButton_; }

  // ---- factories
  // A single-line edit box with no visible frame, anchored left-middle, font 22, red text, grey
  // placeholder, empty text.
  static std::shared_ptr<eng::EditBox> newEditbox(eng::Size size);
  // A system-font label, left-aligned and vertically centred, anchored at its left middle.
  static std::shared_ptr<eng::Label> newLabel(const std::string& text, float fontSize = 26.0f,
                                              eng::Color3B colour = kTestLabelColor);
  // A button exactly the size of its label, growing to 1.06 while pressed, no click listener.
  static std::shared_ptr<RZButton> newButton(const std::string& title, float fontSize = 26.0f,
                                             eng::Color3B colour = kTestLabelColor);
  // As newButton, showing `selectedTitle` while selected; the caller toggles setSelected.
  static std::shared_ptr<RZButton> newSwitchButton(const std::string& normalTitle, const std::string& selectedTitle,
                                                   float fontSize = 26.0f, eng::Color3B colour = kTestLabelColor);
  // The title, a grey box `width` x 38 10 points right of it and an edit box inside showing
  // `text`; every change of the typed text goes to `changed`.
  static std::shared_ptr<TestInputNode> newInput(const std::string& title, float width, const std::string& text = {},
                                                 TestInputNode::Changed changed = {},
                                                 eng::Color3B labelColour = kTestWhite, bool disabled = false);
  // The title and the standard on/off switch right after it, set to `on`.
  static std::shared_ptr<TestSwitchNode> newSwitchButtonEx(const std::string& title, bool on = false,
                                                           eng::Color3B colour = kTestWhite);
  // A toast on the current controller's toast layer.
  static void toast(const std::string& text, double seconds = 1.0);
  // Sends a plain request of that message name to the game server on the socket; `done` gets
  // the answered request. False when the socket client refused it (not connected).
  static bool sendGameRequest(std::string name, Value data, std::function<void(RequestBase& answered)> done);
  // The same with the answer handed to a panel's method, the panel held weakly.
  template <class Panel>
  static bool sendGameRequest(const std::shared_ptr<Panel>& panel, std::string name, Value data,
                              void (Panel::*handler)(RequestBase& answered)) {
    std::weak_ptr<Panel> weak = panel;
    return sendGameRequest(std::move(name), std::move(data), [weak, handler](RequestBase& answered) {
      if (auto self = weak.lock()) ((*self).*handler)(answered);
    });
  }
  // The button's click as a call on the panel, held weakly.
  template <class Panel>
  static void onClick(RZButton& button, const std::shared_ptr<Panel>& panel, void (Panel::*handler)());

  // One button of a row: its title and the panel's handler of its click.
  template <class Panel>
  struct RowAction {
    const char* title = "";
    void (Panel::*handler)() = nullptr;
  };

 protected:
  // What one editable parameter row shows and does: a switch for a truth value (on when
  // `selected`), else an edit box of `text`; each change goes to its handler at once.
  struct ParamRow {
    std::string name;
    bool truthValue = false;
    bool selected = false;
    std::string text;
    std::optional<eng::EditBoxInputMode> inputMode;
    std::function<void(bool on)> toggled;
    std::function<void(const std::string& text)> edited;
  };
  // Adds the row to a cell of `size`: the name ends at the middle, the value starts there.
  static void fillParamRow(eng::Node& cell, eng::Size size, const ParamRow& row);
  // The list of parameter rows under the title band: one column of `rows` rows `rowHeight` high,
  // scrolling, each cell asked of this panel (its gridCellAtIndex); added and loaded.
  std::shared_ptr<GridViewLayer> addParamGrid(float rowHeight, int rows);

  // A row of buttons, each `make(title)`, from `x` along the line `y` (anchored at its left
  // middle, at depth `z`), each `gap` after the one before and its click wired to its handler;
  // the x after the last one and its gap.
  template <class Panel, class Make>
  float placeButtonRow(const std::shared_ptr<Panel>& panel, std::initializer_list<RowAction<Panel>> actions, float x,
                       float y, float gap, Make make, int z = 1) {
    for (const RowAction<Panel>& action : actions) {
      auto button = place(make(action.title), x, y, {0.0f, 0.5f}, z);
      onClick(*button, panel, action.handler);
      x += button->getContentSize().width + gap;
    }
    return x;
  }

  // Adds a node at a position with an anchor (a shortcut for the layouts).
  template <class N>
  std::shared_ptr<N> place(std::shared_ptr<N> node, float x, float y, eng::Vec2 anchor = {0.0f, 0.5f}, int z = 1) {
    node->setAnchorPoint(anchor);
    node->setPosition(x, y);
    addChild(node, z);
    return node;
  }

 private:
  Value params_;
  Callback callback_;
  std::shared_ptr<eng::LayerColor> backdrop_;
  std::shared_ptr<eng::Label> title_;
  std::shared_ptr<RZButton> closeButton_;
};

}  // namespace mj

#include "app/uikit/RZButton.h"

namespace mj {

template <class Panel>
void TestLayerBase::onClick(RZButton& button, const std::shared_ptr<Panel>& panel, void (Panel::*handler)()) {
  std::weak_ptr<Panel> weak = panel;
  button.setClickedListener([weak, handler](RZButton&) {
    if (auto self = weak.lock()) ((*self).*handler)();
  });
}

}  // namespace mj
