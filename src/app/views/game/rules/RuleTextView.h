#pragma once
// RuleTextView: a vertical scroll view (touch and bounce on) that lays out rules text one label
// per line, a few lines at a time so that a long text never stalls the screen: the first five at
// once, then up to five a frame until the text is used up. Each line is styled by the format rows
// (size 20 and colour 713815 when a row gives none), wrapped at the given width, left and top
// aligned; an empty line takes 46 points. Lines read top-down in text order: each new label goes
// below the others, which move up by its height, and the content grows to match.
//
// With `fillViewHeight` (the rules viewer's pages) a text shorter than the view ends with content
// of the view's full height, every line moved up by the difference, so the text starts at the top.
// `topInset` leaves room above the first line.

#include <memory>
#include <string>
#include <vector>

#include "app/configs/fromExcel/RuleViewerTables.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

namespace mj {

struct RuleTextViewParams {
  eng::Size viewSize{};
  float wrapWidth = 0.0f;
  bool fillViewHeight = false;
  // Room above the first line (the content grows by it), so the text keeps off what stands over
  // the view's top edge.
  float topInset = 0.0f;
};

class RuleTextView : public NodeBase {
 public:
  static constexpr int kLinesPerStep = 5;
  static constexpr float kBlankLineHeight = 46.0f;
  static constexpr float kLeftMargin = 10.0f;

  // `formats` must outlive the view (the viewers keep the table for their life).
  static std::shared_ptr<RuleTextView> create(std::string text, const excel::RuleFormatTable& formats,
                                              RuleTextViewParams params) {
    return makeView<RuleTextView>(std::move(text), formats, params);
  }
  RuleTextView(std::string text, const excel::RuleFormatTable& formats, RuleTextViewParams params)
      : remaining_(std::move(text)), formats_(&formats), params_(params) {}
  const char* getDescription() const override { return "RuleTextView"; }
  void init() override;

  // Lays out up to `count` more lines; false once the text is used up.
  bool doLoadLabels(int count);
  bool isDone() const { return done_; }
  const std::vector<std::shared_ptr<eng::Label>>& getLabels() const { return labels_; }
  float getContentHeight() const { return height_; }
  const std::shared_ptr<eng::ScrollView>& getScrollView() const { return scroll_; }

 private:
  // Lays out one line; false when no line is left.
  bool doLoadLabel();
  void relayout();
  void finish();

  std::string remaining_;
  const excel::RuleFormatTable* formats_ = nullptr;
  RuleTextViewParams params_;
  std::shared_ptr<eng::ScrollView> scroll_;
  std::shared_ptr<eng::Node> container_;
  std::vector<std::shared_ptr<eng::Label>> labels_;
  std::vector<float> heights_;
  float height_ = 0.0f;
  bool done_ = false;
  eng::TimerId timer_ = eng::kInvalidTimer;
};

}  // namespace mj
