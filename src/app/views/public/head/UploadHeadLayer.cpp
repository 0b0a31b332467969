/*
 * Shows a picture under a square window, lets the player frame it, and writes and sends the framed
 * part. Gestures and buttons change only framing_; applyFraming() then copies it to the sprite,
 * and saveImage() reads the same framing for the files, so screen and upload agree. An empty
 * framing_ means there is no usable picture, and the gesture, turn, zoom and upload paths return
 * early on it. uploading_ ties the delayed request and the reply to an upload under way. Taking
 * touches on entry is paired with releasing them on exit.
 */
#include "app/views/public/head/UploadHeadLayer.h"

#include <cmath>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/ControllerReports.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"
#include "engine/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace mj {
namespace {

constexpr eng::Color4B kBackdrop{34, 34, 38, 255};
constexpr eng::Color4B kVeil{128, 128, 128, UploadHeadLayer::kVeilAlpha};
constexpr const char* kBackImage = "#public_topbar_return.png";
constexpr const char* kRotateImage = "#upload_btn_rotate.png";
constexpr const char* kUploadTitle = "上    传";
constexpr const char* kUploadingTitle = "正在上传";
constexpr const char* kUploadAgainTitle = "重新上传";
constexpr const char* kChanged = "更改成功";
constexpr const char* kChangeFailed = "更改失败";
constexpr const char* kCannotOpen = "图片无法打开";
constexpr float kZoomStep = 0.1f;
// Controls: the back button in the top-left corner, the turn buttons left of the square, the
// upload button (and the debug zoom) right of it.
constexpr float kBackInset = 55.0f;
constexpr float kSideColumn = 163.0f;
constexpr float kRotateGap = 70.0f;
constexpr float kZoomGap = 120.0f;

}  // namespace

UploadHeadLayer::UploadHeadLayer(const Value& params) {
  // A missing, non-text or empty path falls back to the default picture, so filePath_ is never
  // empty.
  const Value& path = params["filePath"];
  filePath_ = path.isString() && !path.str().empty() ? path.str() : std::string(kDefaultPicture);
}

void UploadHeadLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  const eng::Size screen = screenSize();
  setContentSize(screen);
  centre_ = {screen.width / 2.0f, screen.height / 2.0f};
  addChild(eng::LayerColor::create(kBackdrop, screen.width, screen.height), 0);
  // The order counts: buildButtons() looks at picture_ to decide whether the upload button starts
  // enabled.
  buildPicture();
  buildVeil();
  buildButtons();

  auto listener = eng::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The callbacks hold the layer weakly, so the listener neither keeps it alive nor calls into a
  // destroyed one.
  std::weak_ptr<UploadHeadLayer> weak = weakSelfAs<UploadHeadLayer>();
  listener->onTouchBegan = [weak](const eng::Touch& touch) {
    auto self = weak.lock();
    if (!self) return false;
    self->touchesBegan({touch.getLocation()});
    return true;  // every touch of the screen is the layer's
  };
  listener->onTouchMoved = [weak](const eng::Touch& touch) {
    if (auto self = weak.lock()) self->touchesMoved({touch.getLocation()});
  };
  eng::Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, *this);
}

void UploadHeadLayer::buildPicture() {
  auto sprite = eng::Sprite::create();
  // A picture without width or height is treated like one that failed to load. Both leave picture_
  // and framing_ empty, and the later checks rely on that.
  if (!sprite->setTexture(filePath_) || sprite->getContentSize().width <= 0.0f ||
      sprite->getContentSize().height <= 0.0f) {
    print_app("upload head: the picture cannot be loaded: " + filePath_);
    missingText_ = dialogs::label(kCannotOpen, 28, {230, 230, 230});
    missingText_->setPosition(centre_);
    addChild(missingText_, 2);
    return;
  }
  picture_ = sprite;
  picture_->setPosition(centre_);
  // Takes the sprite's unscaled size; the constructor already raises the scale to cover the
  // square, so applyFraming() must follow for the sprite to show it.
  framing_.emplace(picture_->getContentSize());
  addChild(picture_, 1);
  applyFraming();
}

void UploadHeadLayer::buildVeil() {
  const eng::Size screen = getContentSize();
  const float left = centre_.x - HeadFraming::kHalfSide;
  const float right = centre_.x + HeadFraming::kHalfSide;
  const float bottom = centre_.y - HeadFraming::kHalfSide;
  const float top = centre_.y + HeadFraming::kHalfSide;
  const auto strip = [&](float x, float y, float w, float h) {
    // On a screen lower or narrower than 484 the space beside the square is negative. At a height
    // of 480 the part below would be 240 - 242 = -2, which becomes 0.
    auto layer = eng::LayerColor::create(kVeil, std::max(0.0f, w), std::max(0.0f, h));
    layer->setPosition(x, y);
    addChild(layer, 3);
    veil_.push_back(layer);
  };
  // The side strips take the full height and the other two only the square's width, so the
  // translucent strips never overlap into darker corners. On a 1136 x 640 screen the sides are 326
  // wide and the upper and lower strips 78 high.
  strip(0.0f, 0.0f, left, screen.height);                   // left
  strip(right, 0.0f, screen.width - right, screen.height);  // right
  strip(left, top, right - left, screen.height - top);      // above
  strip(left, 0.0f, right - left, bottom);                  // below
}

void UploadHeadLayer::buildButtons() {
  const eng::Size screen = getContentSize();
  const auto place = [this](const std::shared_ptr<RZButton>& b, float x, float y) {
    if (!b) return;
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(x, y);
    addChild(b, 5);
  };
  backButton_ = dialogs::scaleButton(*this, newSprite(kBackImage), &UploadHeadLayer::cancelOnClicked);
  place(backButton_, kBackInset, screen.height - kBackInset);

  uploadButton_ =
      dialogs::button(*this, kNewYellowButton, kUploadTitle, std::nullopt, &UploadHeadLayer::confirmOnClicked);
  if (uploadButton_) {
    // Set once for the disabled state, so later code changes the visible title merely by disabling
    // the button.
    uploadButton_->setTitleForState(kUploadingTitle, kDisabledButtonState);
    if (!picture_) uploadButton_->setEnabled(false);
    place(uploadButton_, screen.width - kSideColumn, centre_.y);
  }

  auto leftFace = newSprite(kRotateImage);
  leftFace->setFlippedX(true);
  leftRotate_ = dialogs::scaleButton(*this, leftFace, &UploadHeadLayer::leftRotateOnClicked);
  place(leftRotate_, kSideColumn, centre_.y + kRotateGap);
  rightRotate_ = dialogs::scaleButton(*this, newSprite(kRotateImage), &UploadHeadLayer::rightRotateOnClicked);
  place(rightRotate_, kSideColumn, centre_.y - kRotateGap);

  // In release builds zoomIn_ and zoomOut_ stay null.
  if (!sceneServices().isRelease()) {
    zoomIn_ = dialogs::button(*this, kNewGreenButton, "放大10%", std::nullopt, &UploadHeadLayer::fangdaOnClicked);
    zoomOut_ = dialogs::button(*this, kNewGreenButton, "缩小10%", std::nullopt, &UploadHeadLayer::suoxiaoOnClicked);
    place(zoomIn_, screen.width - kSideColumn, centre_.y + kZoomGap);
    place(zoomOut_, screen.width - kSideColumn, centre_.y - kZoomGap);
  }
}

void UploadHeadLayer::applyFraming() {
  if (!picture_ || !framing_) return;
  picture_->setScale(framing_->scale());
  picture_->setAnchorPoint(framing_->anchor());
  picture_->setRotation(static_cast<float>(framing_->rotation()));
}

void UploadHeadLayer::onEnter() {
  AlertLayerBase::onEnter();
  // Only the layer takes touches while it is on the screen.
  if (auto* scene = eng::Director::instance().getRunningScene()) setChildrenDisableTouch(*scene, true);
  // Has to follow the scene-wide call: the flag is set for the running scene first and then lifted
  // for this layer.
  setChildrenDisableTouch(*this, false);
  // Remembers that the flag was set, so releaseTouches() undoes it once and does nothing if
  // onEnter() never ran.
  touchesTaken_ = true;
}

void UploadHeadLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Listening starts only when the enter transition is over and stops when the exit transition
  // starts, so a reply outside that span does not reach the layer.
  dialogs::listen(*this, "responseUploadImage", &UploadHeadLayer::handleUplaod);
}

void UploadHeadLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void UploadHeadLayer::onExit() {
  unregAllMsg(*this);
  releaseTouches();
  eng::Director::instance().textureCache().removeTextureForKey(filePath_);
  AlertLayerBase::onExit();
}

void UploadHeadLayer::releaseTouches() {
  if (!touchesTaken_) return;
  touchesTaken_ = false;
  if (auto* scene = eng::Director::instance().getRunningScene()) setChildrenDisableTouch(*scene, false);
}

// ---- gestures and buttons

void UploadHeadLayer::touchesBegan(const std::vector<eng::Vec2>& touches) {
  if (!framing_) return;
  framing_->touchesBegan(touches);
}

void UploadHeadLayer::touchesMoved(const std::vector<eng::Vec2>& touches) {
  if (!framing_) return;
  framing_->touchesMoved(touches);
  applyFraming();
}

void UploadHeadLayer::leftRotateOnClicked(RZButton&) {
  if (!framing_) return;
  framing_->rotateLeft();
  applyFraming();
}

void UploadHeadLayer::rightRotateOnClicked(RZButton&) {
  if (!framing_) return;
  framing_->rotateRight();
  applyFraming();
}

void UploadHeadLayer::fangdaOnClicked(RZButton&) {
  if (!framing_) return;
  framing_->setScale(framing_->scale() + kZoomStep);
  applyFraming();
}

void UploadHeadLayer::suoxiaoOnClicked(RZButton&) {
  if (!framing_) return;
  // Cannot shrink the picture below the square: setScale() raises the value again, so at a
  // covering scale of 1.0 a step to 0.9 ends at 1.0.
  framing_->setScale(framing_->scale() - kZoomStep);
  applyFraming();
}

void UploadHeadLayer::cancelOnClicked(RZButton&) { close(); }

void UploadHeadLayer::confirmOnClicked(RZButton&) { upload(); }

// ---- upload

std::optional<std::string> UploadHeadLayer::saveImage(const std::string& fileName, int side) {
  if (!framing_) return std::nullopt;
  auto target = eng::RenderTexture::create(side, side);
  if (!target) return std::nullopt;
  // Draws a second sprite, so the one on the screen keeps its position and scale.
  auto copy = eng::Sprite::create();
  if (!copy->setTexture(filePath_)) return std::nullopt;
  const float size = static_cast<float>(side);
  copy->setPosition(size / 2.0f, size / 2.0f);
  // The framing is in units of the 484 square, so the scale shrinks with the output: 1.5 on the
  // screen becomes 1.5 x 170 / 484, about 0.53, for the small file. Anchor and rotation do not
  // depend on size and carry over unchanged.
  copy->setScale(framing_->scale() * size / HeadFraming::kSide);
  copy->setAnchorPoint(framing_->anchor());
  copy->setRotation(static_cast<float>(framing_->rotation()));
  if (!target->render(*copy, {0, 0, 0, 255})) return std::nullopt;
  // A head shown from an earlier file of this name is read again.
  const std::string full = eng::FileUtils::instance().getWritablePath() + fileName;
  auto& cache = eng::Director::instance().textureCache();
  cache.removeTextureForKey(fileName);
  cache.removeTextureForKey(full);
  std::string written;
  if (!target->saveToFile(fileName, eng::ImageFormat::Jpeg, &written)) return std::nullopt;
  // The path reported by the writer wins; the composed one serves when it reports none.
  return written.empty() ? full : written;
}

bool UploadHeadLayer::upload() {
  // Without a picture or a button this returns false with no toast and no change of state.
  if (!framing_ || !uploadButton_) return false;
  // Disabling blocks a second tap during the upload and brings up the disabled title. The new
  // normal title is seen only once a failure enables the button again.
  uploadButton_->setEnabled(false);
  uploadButton_->setTitleForState(kUploadAgainTitle, kNormalButtonState);
  uploading_ = true;
  const auto small = saveImage(kSmallFile, kSmallSide);
  // The big file is not tried when the small one failed; either failure ends the upload before
  // anything is sent.
  const auto big = small ? saveImage(kBigFile, kBigSide) : std::nullopt;
  if (!small || !big) {
    print_app("upload head: the picture files could not be written");
    failUpload();
    return false;
  }
  std::weak_ptr<UploadHeadLayer> weak = weakSelfAs<UploadHeadLayer>();
  performWithDelay(
      *this,
      [weak, bigPath = *big, smallPath = *small] {
        auto self = weak.lock();
        // Half a second has passed: the layer may be gone, or the upload may already have been
        // ended by a reply or a failure, and then nothing is sent.
        if (!self || !self->uploading_) return;
        const std::int64_t uid = getValue(kUid).asInt(0);
        const auto answer = gMgr().getUserManager().requestUploadImage(uid, bigPath, smallPath);
        // A request that was not sent gets no reply, so the upload has to be ended here or the
        // button would stay disabled.
        if (!answer.sent) {
          print_app("upload head: not sent: " + answer.reason);
          self->failUpload();
        }
      },
      kRequestDelay);
  return true;
}

void UploadHeadLayer::failUpload() {
  // Clearing the flag makes handleUplaod() ignore a reply that still comes in for this attempt.
  uploading_ = false;
  toast(kChangeFailed);
  if (uploadButton_) uploadButton_->setEnabled(true);
}

void UploadHeadLayer::handleUplaod(const Value& msg) {
  if (!uploading_) return;  // not an answer to this layer's upload
  // A reply without a code reads as 0 and so counts as a failure.
  if (msg["code"].asInt(0) != NetCode::OK) {
    failUpload();
    return;
  }
  uploading_ = false;
  toast(kChanged);
  auto controller = ControllerBase::current();
  // Looked up and held before close(), which calls into the target; the shared pointer keeps the
  // source dialog alive until it is hidden below.
  std::shared_ptr<AlertLayerBase> source;
  if (controller && controller->getAlertRootLayer()) {
    source = controller->getAlertRootLayer()->getAlertLayerWithId(AlertId::kCameraChoiceAlertLayer);
  }
  close();
  if (source && source.get() != this) source->hide(true);
}

void UploadHeadLayer::close() {
  // A call while the layer is already hiding ends here, so the target is not told a second time.
  if (getHiding()) return;
  hide(false);
  auto target = getTarget();
  // The report follows hide(); a target that does not implement the interface, or no target at
  // all, is passed over.
  if (auto* report = dynamic_cast<UploadHeadLayerDidHide*>(target.get())) report->uploadHeadLayerDidHide(*this);
}

void UploadHeadLayer::toast(const std::string& text) {
  auto controller = ControllerBase::current();
  if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToast(text);
}

}  // namespace mj
