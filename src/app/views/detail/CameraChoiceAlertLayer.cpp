/*
 * Builds the dialog that asks where a new head picture should come from and previews the head in
 * use. init lays out the frame, the preview and the two buttons, then fills the preview through
 * reloadData, which reads the user record or, without one, the stored sex. A tap starts no upload
 * here: the button itself goes to the target, which can tell the two sources apart by its tag.
 */
#include "app/views/detail/CameraChoiceAlertLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/user/UserManager.h"
#include "app/utils/Stores.h"
#include "app/views/detail/FormParts.h"
#include "app/views/detail/ProfileReports.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"

namespace mj {

void CameraChoiceAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kCameraChoiceAlertLayer);
  eng::Size size = kDefaultSize;
  const Value& s = params_["size"];
  // Both numbers must be present: a size with only a width keeps the default 578 x 414.
  if (s.isMap() && s["width"].isNumber() && s["height"].isNumber())
    size = {static_cast<float>(s["width"].asDouble()), static_cast<float>(s["height"].asDouble())};
  auto root =
      forms::openFramed(*this, {.title = "更换头像", .size = size, .closeName = "cameraChoiceClose", .backKey = true})
          .root;

  auto line = dialogs::label("快上传一张美美哒照片，让大家都来关注你吧", 24);
  line->setPosition(size.width / 2.0f, size.height - 105.0f);
  root->addChild(line, 2);

  head_ = HeadButtonNode::create<DetailedInfoHeadImage>();
  head_->setAnchorPoint({0.5f, 0.5f});
  head_->setScale(0.6f);
  head_->setPosition(150.0f, size.height / 2.0f - 30.0f);
  root->addChild(head_, 2);
  auto caption = dialogs::label("当前头像", 22);
  caption->setPosition(150.0f, 60.0f);
  root->addChild(caption, 2);

  // Heights follow from the dialog's size: at 414 high the album button stands at 207 + 10 = 217
  // and the camera button at 207 - 90 = 117. When no button can be made, the member stays null.
  const auto choice = [&](const char* title, int tag, float y, const char* name) {
    auto b = dialogs::button(*this, kNewYellowButton, title, std::nullopt, &CameraChoiceAlertLayer::onChoiceClicked);
    if (!b) return b;
    b->setTag(tag);
    b->setName(name);
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(size.width - 160.0f, y);
    root->addChild(b, 2);
    return b;
  };
  album_ = choice("本地上传", kAlbumTag, size.height / 2.0f + 10.0f, "album");
  camera_ = choice("拍照上传", kCameraTag, size.height / 2.0f - 90.0f, "camera");
  reloadData();
}

void CameraChoiceAlertLayer::setIconUrl(const std::string& url, const std::string& placeholder) {
  // An empty placeholder keeps the one remembered before, while the address is replaced even by an
  // empty one.
  if (!placeholder.empty()) shownPlaceholder_ = placeholder;
  shownUrl_ = url;
  head_->setIconUrl(url, placeholder);
}

void CameraChoiceAlertLayer::reloadData() {
  UserManager& users = gMgr().getUserManager();
  if (const auto user = users.getUserData()) {
    const auto& review = users.getReviewIconUrl();
    setIconUrl(review ? *review : user->getIconUrl(), user->getProfileSceneDefaultIconImage());
    return;
  }
  const bool male = getValue(kSex).asInt(0) == kMale;
  setIconUrl("", male ? DetailedInfoHeadNode::kMaleDefault : DetailedInfoHeadNode::kFemaleDefault);
}

void CameraChoiceAlertLayer::onChoiceClicked(RZButton& button) {
  if (auto* t = targetAs<CameraChoiceAlertLayerOnClicked>()) t->cameraChoiceAlertLayerOnClicked(button);
}

}  // namespace mj
