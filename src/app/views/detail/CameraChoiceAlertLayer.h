#pragma once
// CameraChoiceAlertLayer (alert id kCameraChoiceAlertLayer, 578 x 414 unless {size} says
// otherwise): where a new head picture comes from. Under the title "更换头像" the line
// "快上传一张美美哒照片，让大家都来关注你吧", the current head ("当前头像"; a picture that waits for
// review is the one shown) and the yellow buttons "本地上传" (tag 1, the album) and "拍照上传"
// (tag 2, the camera); either is reported as cameraChoiceAlertLayerOnClicked and the dialog stays
// (the head upload closes it after a successful upload). The close button and the back key close
// it; a touch outside does not. The picture is filled once, when the dialog is built.

#include <memory>
#include <string>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/views/detail/DetailedInfoViews.h"
#include "platform/value/Value.h"

namespace mj {

class CameraChoiceAlertLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr eng::Size kDefaultSize{578, 414};
  static constexpr int kAlbumTag = 1;
  static constexpr int kCameraTag = 2;

  static std::shared_ptr<CameraChoiceAlertLayer> create(const Value& params = Value()) {
    return makeView<CameraChoiceAlertLayer>(params);
  }
  explicit CameraChoiceAlertLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "CameraChoiceAlertLayer"; }
  void init() override;
  void reloadData();
  void setIconUrl(const std::string& url, const std::string& placeholder);
  void frameNodeDidClickedClose(NodeBase&) override { hide(true); }
  void blockLayerDidClicked(BlockLayer&) override {}
  void onChoiceClicked(RZButton& button);

  const std::shared_ptr<DetailedInfoHeadImage>& getHead() const { return head_; }
  const std::shared_ptr<RZButton>& getAlbumButton() const { return album_; }
  const std::shared_ptr<RZButton>& getCameraButton() const { return camera_; }
  const std::string& getShownUrl() const { return shownUrl_; }
  const std::string& getShownPlaceholder() const { return shownPlaceholder_; }

 private:
  Value params_;
  std::shared_ptr<DetailedInfoHeadImage> head_;
  std::shared_ptr<RZButton> album_;
  std::shared_ptr<RZButton> camera_;
  std::string shownUrl_;
  std::string shownPlaceholder_;
};

}  // namespace mj
