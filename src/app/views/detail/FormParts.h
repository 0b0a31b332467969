#pragma once
// What the profile's and the bag's small forms share: a framed, modal form centred on the screen,
// the input box on the kit's input picture, and the red tip under an input.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "engine/widgets/EditBox.h"

namespace eng {
class Label;
}

namespace mj::forms {

struct FrameSpec {
  const char* title = "";
  eng::Size size{};
  // The close button's driver name; no close button without one.
  const char* closeName = nullptr;
  bool backKey = false;
};
struct Framed {
  std::shared_ptr<eng::Node> root;
  std::shared_ptr<AlertFrameNode> frame;
};
// Loads the sheets, dims the screen, centres the form's root and frames it with the title; the
// close button reports frameNodeDidClickedClose to the form. Only the frame's and the form's own
// buttons close it (and the back key when asked).
template <class Form>
Framed openFramed(Form& form, const FrameSpec& spec);
Framed openFramedNode(AlertLayerBase& form, const FrameSpec& spec, const std::shared_ptr<ViewTarget>& closeTarget);

struct InputSpec {
  eng::Size size{};
  const char* placeholder = "";
  eng::EditBoxInputMode mode = eng::EditBoxInputMode::SingleLine;
  std::optional<int> maxLength{};
  bool password = false;
  std::optional<std::string> text{};
  std::function<void(const EditBoxEventRecord&)> callback{};
};
// An input box anchored at its left middle.
std::shared_ptr<eng::EditBox> input(const InputSpec& spec);
// An empty red tip (size 20) anchored at its left middle.
std::shared_ptr<eng::Label> tip();

template <class Form>
Framed openFramed(Form& form, const FrameSpec& spec) {
  return openFramedNode(form, spec, std::static_pointer_cast<Form>(form.shared_from_this()));
}

}  // namespace mj::forms
