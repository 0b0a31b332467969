#pragma once
// A headless engine for a test: started before, shut down after, with a fresh writable folder
// and the engine's log captured.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"

namespace engtest {

inline constexpr double kFrame = 1.0 / 60.0;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
      log_.push_back(line);
      if (level == eng::LogLevel::Error) errors_.push_back(line);
    });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    tempDir_ = std::filesystem::temp_directory_path() / ("mj-engine-" + std::to_string(::getpid()) + "-" +
                                                         info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(tempDir_);
    std::filesystem::create_directories(tempDir_);
    eng::FileUtils::instance().resetSearchPaths();
    eng::FileUtils::instance().setWritablePath(tempDir_.string());
    headless_ = &eng::Director::instance().startHeadless();
    scene_ = eng::Scene::create();
    eng::Director::instance().runWithScene(scene_);
  }

  void TearDown() override {
    scene_.reset();
    eng::Director::instance().shutdown();
    eng::FileUtils::instance().resetSearchPaths();
    eng::setLogSink(std::move(previousSink_));
    std::error_code ec;
    std::filesystem::remove_all(tempDir_, ec);
  }

  eng::Director& director() { return eng::Director::instance(); }
  eng::HeadlessBackend& headless() { return *headless_; }
  eng::Scene& scene() { return *scene_; }
  void frames(int n, double dt = kFrame) { headless_->advanceFrames(n, dt); }
  std::size_t errorsMentioning(const std::string& text) const {
    std::size_t n = 0;
    for (const auto& e : errors_) n += e.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  eng::HeadlessBackend* headless_ = nullptr;
  std::shared_ptr<eng::Scene> scene_;
  std::filesystem::path tempDir_;
  std::vector<std::string> log_;
  std::vector<std::string> errors_;
  eng::LogSink previousSink_;
};

}  // namespace engtest
