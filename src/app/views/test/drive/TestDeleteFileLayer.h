#pragma once
// TestDeleteFileLayer: clears the debug build's files. "清理隐藏文件夹并退出" deletes the user-data
// folder (every store file and log) and quits the app; "清理热更新文件夹" deletes the installed
// hot update and any download, and the app goes on; "打开" hands the typed address to the
// platform to open.

#include <memory>
#include <string>

#include "app/views/test/TestLayerBase.h"

namespace mj {

class TestDeleteFileLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.drive.TestDeleteFileLayer";
  static constexpr const char* kDefaultUrl = "market://details?package=com.rovan.velmora.nearme.gamecenter";

  explicit TestDeleteFileLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestDeleteFileLayer"; }
  void init() override;

  void deleteUserDataOnClicked();
  void deleteRegengOnClicked();
  void openUrlOnClicked();

  static std::string userDataFolder();
  static std::string regengFolder();
  const std::shared_ptr<TestInputNode>& getUrlInput() const { return url_; }

 private:
  std::shared_ptr<TestInputNode> url_;
};

}  // namespace mj
