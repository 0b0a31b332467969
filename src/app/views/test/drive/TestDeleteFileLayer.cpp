#include "app/views/test/drive/TestDeleteFileLayer.h"

#include <filesystem>
#include <system_error>

#include "app/controllers/SceneServices.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/Utils.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/nodes/Label.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchRegengManager.h"

namespace mj {

std::string TestDeleteFileLayer::userDataFolder() { return gAppMiddleMgr().device_getUserDataSavePath(); }

std::string TestDeleteFileLayer::regengFolder() { return gLaunchMgr().getRegengManager().getRegengDirectory(); }

void TestDeleteFileLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestDeleteFileLayer>();
  float y = screen.height - 150.0f;
  place(newLabel(userDataFolder(), 24.0f, kTestWhite), 40.0f, y)->setName("userDataPath");
  auto clearData = place(newButton("清理隐藏文件夹并退出", 36.0f), 40.0f, y - 50.0f);
  clearData->setName("clearUserData");
  onClick(*clearData, self, &TestDeleteFileLayer::deleteUserDataOnClicked);
  y -= 170.0f;
  place(newLabel(regengFolder(), 24.0f, kTestWhite), 40.0f, y)->setName("regengPath");
  auto clearRegeng = place(newButton("清理热更新文件夹", 36.0f), 40.0f, y - 50.0f);
  clearRegeng->setName("clearRegeng");
  onClick(*clearRegeng, self, &TestDeleteFileLayer::deleteRegengOnClicked);
  y -= 170.0f;
  url_ = place(newInput("网址", screen.width - 220.0f, kDefaultUrl), 40.0f, y - TestInputNode::kHeight / 2.0f,
               {0.0f, 0.0f});
  url_->setName("urlInput");
  auto open = place(newButton("打开", 36.0f), screen.width - 120.0f, y);
  open->setName("openUrl");
  onClick(*open, self, &TestDeleteFileLayer::openUrlOnClicked);
}

void TestDeleteFileLayer::deleteUserDataOnClicked() {
  const std::string folder = userDataFolder();
  std::error_code error;
  // Never the file system's root, whatever the bridge answers.
  if (!folder.empty() && std::filesystem::path(folder).relative_path() != "")
    std::filesystem::remove_all(folder, error);
  if (error) print_app("root:deleteUserDataOnClicked " + error.message());
  utils::exit();
}

void TestDeleteFileLayer::deleteRegengOnClicked() {
  gLaunchMgr().getRegengManager().clearRegeng();
  toast("已清理热更新文件夹");
}

void TestDeleteFileLayer::openUrlOnClicked() { sceneServices().openUrl(url_->getText()); }

}  // namespace mj
