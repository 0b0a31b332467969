#pragma once
// TitleCompleteAlertLayer (alert id kCompleteTitle 1007): the full-screen celebration of newly
// gained titles. From the moment it is built it runs its own sequence (no scale-in): a shake and
// a plate dropping in among sparks, the words of the new title, then the images of the gained
// titles flying one after another (0.25 s apart) into a block of at most five a row; after 1 s
// the buttons "我收下了" and, when sharing to WeChat is on, "炫耀一下" appear and the back key
// works. The buttons and the back key go to the target (titleCompleteAlertDidClickedConfirm,
// ...Share, ...Close); without those operations it hides itself. Without the sheet
// "anims/anim_title_gain.plist" create gives nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace mj {

class RZButton;

class TitleCompleteAlertLayer : public AlertLayerBase {
 public:
  static constexpr const char* kSheet = "anims/anim_title_gain.plist";
  static constexpr const char* kItemSheet = "anims/anim_item_gain.plist";
  static constexpr eng::Size kCell{240, 164};

  // The ids of the gained titles; nothing without the sheet.
  static std::shared_ptr<TitleCompleteAlertLayer> create(std::vector<std::int64_t> titles);
  explicit TitleCompleteAlertLayer(std::vector<std::int64_t> titles) : data_(std::move(titles)) {}
  const char* getDescription() const override { return "TitleCompleteAlertLayer"; }
  void init() override;
  // The sequence is its own: no scale-in.
  void rootNodeShow(double, double) override {}
  void close() override;

  void confirmOnClicked(RZButton& button);
  void shareOnClicked(RZButton& button);

  const std::vector<std::int64_t>& getData() const { return data_; }
  // The centres of the title cells (screen points), in the order they fly.
  const std::vector<eng::Vec2>& getCellPlaces() const { return places_; }
  const std::shared_ptr<RZButton>& getConfirmButton() const { return confirm_; }
  const std::shared_ptr<RZButton>& getShareButton() const { return share_; }

 private:
  void sparks(eng::Vec2 at, float speed, int depth, std::vector<std::optional<eng::Vec2>> shake);

  std::vector<std::int64_t> data_;
  // The first second: the celebration comes in and the back key does nothing.
  bool entering_ = false;
  std::vector<eng::Vec2> places_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<RZButton> confirm_;
  std::shared_ptr<RZButton> share_;
};

}  // namespace mj
