/*
 * Builds the pieces that small forms are assembled from and keeps no state between calls. A form
 * first opens its frame, gets back the root node, then adds its own rows and buttons to that root.
 * Inputs and tips come back without a parent or a position, so the caller must do both.
 */
#include "app/views/detail/FormParts.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/RZButton.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj::forms {
namespace {

constexpr const char* kInputPicture = "#public_input_bg_01.png";
constexpr eng::Color3B kRed{0xE5, 0x1C, 0x23};

}  // namespace

Framed openFramedNode(AlertLayerBase& form, const FrameSpec& spec, const std::shared_ptr<ViewTarget>& closeTarget) {
  dialogs::loadSheets();
  auto root = dialogs::openCentred(form, spec.size, spec.backKey, false);
  const bool close = spec.closeName != nullptr;
  auto frame = AlertFrameNode::create({.title = spec.title, .close = close, .frameSize = spec.size});
  frame->setAnchorPoint({0.0f, 0.0f});
  // A form without a close name gets neither the button nor a target on its frame, so it has to
  // supply its own way out.
  if (close) {
    frame->setTarget(closeTarget);
    if (frame->getCloseButton()) frame->getCloseButton()->setName(spec.closeName);
  }
  // Layer 0 keeps the frame beneath whatever the form later adds to the root on higher layers.
  root->addChild(frame, 0);
  return {root, frame};
}

std::shared_ptr<eng::EditBox> input(const InputSpec& spec) {
  EditBoxParams params;
  params.size = spec.size;
  params.bg = newScale9Sprite(kInputPicture, std::nullopt, std::nullopt, spec.size);
  // The box keeps its look while typed into, and when it takes no typing (a value chosen elsewhere).
  params.pressedBg = newScale9Sprite(kInputPicture, std::nullopt, std::nullopt, spec.size);
  params.disabledBg = newScale9Sprite(kInputPicture, std::nullopt, std::nullopt, spec.size);
  params.placeHolder = spec.placeholder;
  params.placeHolderFontColor = eng::Color4B{160, 140, 120, 255};
  params.placeHolderFontSize = 22;
  params.fontSize = 24;
  params.textColor = eng::Color4B{64, 24, 0, 255};
  params.isPassword = spec.password;
  params.inputMode = spec.mode;
  params.returnType = eng::EditBoxReturnType::Default;
  params.maxLength = spec.maxLength;
  params.text = spec.text;
  params.callback = spec.callback;
  auto box = newEditbox(params);
  box->setAnchorPoint({0.0f, 0.5f});
  return box;
}

// Anchoring at the left lets a text set later grow rightwards from the input's edge, whatever its
// length.
std::shared_ptr<eng::Label> tip() {
  auto label = dialogs::label("", 20, kRed, eng::TextHAlignment::Left);
  label->setAnchorPoint({0.0f, 0.5f});
  return label;
}

}  // namespace mj::forms
