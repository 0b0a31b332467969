#pragma once
// ScrollBar: the mark beside a scrolling list that shows how much of it is in view and where the
// window stands, for lists whose hidden part would otherwise pass unseen. One bar follows one
// scroll view along one axis: a thumb as long as the share of the list in view (at least the
// look's minimum) moves along a track as long as the view's window and stands where the window
// stands: at the track's left end while the list's left end is in view, at its top while the
// list's top is.
// The thumb is a picture stretched along the axis or a filled bar; the track is drawn only when
// the look gives it a colour.
//
// The node's own box is the track: as long as the window along the axis and as thick as the
// thumb across it, anchored at its bottom-left corner. Its owner places it beside the view. The
// bar takes the view's scroll callback (a weak hold on the bar), so the view tells it every
// move.

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "engine/base/Geometry.h"

namespace eng {
class ScrollView;
}  // namespace eng

namespace mj {

class ScrollBar : public NodeBase {
 public:
  enum class Axis { Horizontal, Vertical };

  struct Look {
    // A picture stretched along the axis as the thumb; without one, a bar of `thumbColour` and
    // `thickness`.
    std::string thumbPicture;
    eng::Color4B thumbColour{255, 255, 255, 255};
    float thickness = 8.0f;
    // The thumb's shortest length, so a long list still shows a thumb to see.
    float minThumbLength = 0.0f;
    std::optional<eng::Color4B> trackColour;
  };

  // A bar for `view` along `axis`; nothing when no more than `slack` points of the list lie
  // outside the window (a list that shows what it holds needs no bar).
  static std::shared_ptr<ScrollBar> create(const std::shared_ptr<eng::ScrollView>& view, Axis axis, const Look& look,
                                           float slack = 0.0f);
  ScrollBar(Axis axis, Look look, float window, float content);
  const char* getDescription() const override { return "ScrollBar"; }
  void init() override;

  const std::shared_ptr<eng::Node>& getThumb() const { return thumb_; }
  // Nothing when the look gives no track colour.
  const std::shared_ptr<eng::Node>& getTrack() const { return track_; }
  // Puts the thumb where the view's window stands.
  void follow(const eng::ScrollView& view);

 private:
  Axis axis_ = Axis::Vertical;
  Look look_;
  float window_ = 0.0f;
  float content_ = 0.0f;
  float thumbLength_ = 0.0f;
  std::shared_ptr<eng::Node> track_;
  std::shared_ptr<eng::Node> thumb_;
};

}  // namespace mj
