#pragma once
// UploadHeadLayer: the whole-screen layer where the player frames a picture (from the album or
// the camera) in a square, turns and zooms it, and sends it as the new head picture in two sizes.
//
// Parameters {filePath} (the alert stack's showUploadHead, which also slides the layer and the
// controller one screen width); without a path the picture is kDefaultPicture. The picture stands
// in the middle of the screen, framed by HeadFraming (HeadFraming.h); a grey veil (alpha 115)
// covers everything but the 484 square. Controls: the back button at the top left, the yellow
// upload button ("上    传", disabled "正在上传"), two rotate buttons (one picture, mirrored) and,
// outside release builds, the green "放大10%" / "缩小10%" (scale +/- 0.1).
//
// While on the screen only the layer takes touches: entering sets the touch-disable flag on the
// running scene and clears it on the layer; leaving clears it everywhere. It listens for
// "responseUploadImage" while it shows and drops the picture from the image cache when it leaves.
//
// Upload: the button is disabled and its title becomes "重新上传"; the square is drawn into
// "head_small.jpg" (170 px) and "head_big.jpg" (334 px) in the writable folder; 0.5 s later the
// user manager sends both for the stored uid. A reply with code 200 toasts "更改成功" and hides
// the layer and the source dialog (kCameraChoiceAlertLayer); any other code toasts "更改失败" and
// enables the button again. A file that cannot be written, or a request that cannot be sent
// (no upload server), toasts "更改失败" and enables the button too. Replies that come while no
// upload of this layer is under way are ignored.
//
// A picture that cannot be loaded leaves the square empty with the text "图片无法打开"; the layer
// then takes no gestures, the turn and zoom buttons do nothing and the upload button stays
// disabled; the back button still closes it.
//
// close() (the back button, the back key) and a successful upload hide the layer without
// animation and then tell the target (UploadHeadLayerDidHide) so the controller slides back.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/public/head/HeadFraming.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class LayerColor;
class Sprite;
}  // namespace eng

namespace mj {

class UploadHeadLayer : public AlertLayerBase, public MsgListener {
 public:
  static constexpr const char* kDefaultPicture = "image/scene_bg/scene_bg_04.jpg";
  static constexpr const char* kSmallFile = "head_small.jpg";
  static constexpr const char* kBigFile = "head_big.jpg";
  static constexpr int kSmallSide = 170;
  static constexpr int kBigSide = 334;
  static constexpr std::uint8_t kVeilAlpha = 115;  // 114.75 of 255
  static constexpr double kRequestDelay = 0.5;

  static std::shared_ptr<UploadHeadLayer> create(const Value& params) { return makeView<UploadHeadLayer>(params); }
  explicit UploadHeadLayer(const Value& params);
  const char* getDescription() const override { return "UploadHeadLayer"; }
  void init() override;
  void onEnter() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

  // Buttons.
  void cancelOnClicked(RZButton&);
  void confirmOnClicked(RZButton&);
  void leftRotateOnClicked(RZButton&);
  void rightRotateOnClicked(RZButton&);
  void fangdaOnClicked(RZButton&);
  void suoxiaoOnClicked(RZButton&);

  // Gestures (every touch of the screen, in scene points); the engine's single touch comes here
  // as a list of one.
  void touchesBegan(const std::vector<eng::Vec2>& touches);
  void touchesMoved(const std::vector<eng::Vec2>& touches);

  // Writes both files and, 0.5 s later, sends them; false (toast, button enabled) when a file
  // could not be written.
  bool upload();
  // Draws the square into a `side` x `side` JPEG `fileName` in the writable folder; its full
  // path, or nothing when it could not be written.
  std::optional<std::string> saveImage(const std::string& fileName, int side);

  // Hides without animation, then tells the target.
  void close() override;
  void handleUplaod(const Value& msg);

  const std::string& getFilePath() const { return filePath_; }
  // Nothing when the picture could not be loaded.
  const std::shared_ptr<eng::Sprite>& getPicture() const { return picture_; }
  const std::optional<HeadFraming>& getFraming() const { return framing_; }
  const std::shared_ptr<RZButton>& getUploadButton() const { return uploadButton_; }
  const std::shared_ptr<RZButton>& getBackButton() const { return backButton_; }
  const std::shared_ptr<RZButton>& getLeftRotateButton() const { return leftRotate_; }
  const std::shared_ptr<RZButton>& getRightRotateButton() const { return rightRotate_; }
  // Nothing in release builds.
  const std::shared_ptr<RZButton>& getZoomInButton() const { return zoomIn_; }
  const std::shared_ptr<RZButton>& getZoomOutButton() const { return zoomOut_; }
  // The four strips of the veil around the square.
  const std::vector<std::shared_ptr<eng::LayerColor>>& getVeil() const { return veil_; }
  bool isUploading() const { return uploading_; }

 private:
  void buildPicture();
  void buildVeil();
  void buildButtons();
  // The framing onto the picture sprite.
  void applyFraming();
  void failUpload();
  void toast(const std::string& text);
  void releaseTouches();

  std::string filePath_;
  eng::Vec2 centre_;
  std::shared_ptr<eng::Sprite> picture_;
  std::optional<HeadFraming> framing_;
  std::shared_ptr<eng::Label> missingText_;
  std::vector<std::shared_ptr<eng::LayerColor>> veil_;
  std::shared_ptr<RZButton> backButton_;
  std::shared_ptr<RZButton> uploadButton_;
  std::shared_ptr<RZButton> leftRotate_;
  std::shared_ptr<RZButton> rightRotate_;
  std::shared_ptr<RZButton> zoomIn_;
  std::shared_ptr<RZButton> zoomOut_;
  bool uploading_ = false;
  bool touchesTaken_ = false;
};

}  // namespace mj
