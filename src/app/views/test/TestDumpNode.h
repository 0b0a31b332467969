#pragma once
// TestDumpNode: a scrolling text view of one record of AI and dealing parameters (a node, not a
// panel): a light grey ground of its size and a black text, font 16, wrapped to the width less
// 10, placed at the top when it is shorter than the view.
//
// The dump prints only the keys of its label table, each under its label: one line per key,
// "label = value", one tab per nesting level; a record value prints its own lines one level
// deeper right after its key's line; the lines of one record are sorted as byte strings and an
// empty line goes first. Texts print without quotes (a double quote gets a backslash), numbers
// in their shortest form (at most 14 significant digits), truth values as "true" / "false".
// Records are values here, not shared objects: a record equal to one printed before (and not
// empty) prints as that one's path in double quotes (".key.sub." from the top record ".").

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/uikit/NodeBase.h"
#include "engine/base/Geometry.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

namespace mj {

class TestDumpNode : public NodeBase {
 public:
  static std::shared_ptr<TestDumpNode> create(eng::Size size, Value data) {
    return makeView<TestDumpNode>(size, std::move(data));
  }
  TestDumpNode(eng::Size size, Value data) : size_(size), data_(std::move(data)) {}
  const char* getDescription() const override { return "TestDumpNode"; }
  void init() override { initLayout(); }

  void initLayout();
  // The dump text of a record (without the final line break the node adds).
  static std::string dump(const Value& record);
  // The label table: key to label.
  static const std::map<std::string, std::string, std::less<>>& labels();
  static std::shared_ptr<eng::Label> newLabel(const std::string& text, float fontSize,
                                              eng::Color3B colour = {51, 133, 200}, eng::Size dimensions = {});

  const std::shared_ptr<eng::Label>& getTextLabel() const { return label_; }
  const std::shared_ptr<eng::ScrollView>& getScrollView() const { return scroll_; }

 private:
  eng::Size size_;
  Value data_;
  std::shared_ptr<eng::ScrollView> scroll_;
  std::shared_ptr<eng::Label> label_;
};

}  // namespace mj
