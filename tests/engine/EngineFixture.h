/*
 * SetUp redirects the log before it starts the engine, so startup messages are captured too, and
 * then runs an empty scene for the test to fill. TearDown lets go of the scene before the engine
 * shuts down and deletes the folder last. A fixture that overrides either one has to call the base
 * version.
 */
#pragma once
// A headless engine for a test: started before, shut down after, with a fresh writable folder
// and the engine's log captured.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "support/ScopedTempFolder.h"

namespace engtest {

inline constexpr double kFrame = 1.0 / 60.0;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
      log_.push_back(line);
      // Errors land in both lists, so log_ keeps the full sequence.
      if (level == eng::LogLevel::Error) errors_.push_back(line);
    });
    tempFolder_.emplace("mj-engine", mj::testing::caseTag());
    tempDir_ = tempFolder_->path();
    eng::FileUtils::instance().resetSearchPaths();
    eng::FileUtils::instance().setWritablePath(tempDir_.string());
    // Not owned here: the pointer is only for use between SetUp and the shutdown in TearDown.
    headless_ = &eng::Director::instance().startHeadless();
    scene_ = eng::Scene::create();
    eng::Director::instance().runWithScene(scene_);
  }

  void TearDown() override {
    scene_.reset();
    eng::Director::instance().shutdown();
    eng::FileUtils::instance().resetSearchPaths();
    // The installed sink captures this fixture, so the previous one must return before the fixture
    // is destroyed.
    eng::setLogSink(std::move(previousSink_));
    tempFolder_.reset();
  }

  eng::Director& director() { return eng::Director::instance(); }
  eng::HeadlessBackend& headless() { return *headless_; }
  eng::Scene& scene() { return *scene_; }
  void frames(int n, double dt = kFrame) { headless_->advanceFrames(n, dt); }
  // Counts lines, not occurrences: an error line that holds the text twice adds one.
  std::size_t errorsMentioning(const std::string& text) const {
    std::size_t n = 0;
    for (const auto& e : errors_) n += e.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  eng::HeadlessBackend* headless_ = nullptr;
  std::shared_ptr<eng::Scene> scene_;
  std::optional<mj::testing::ScopedTempFolder> tempFolder_;
  std::filesystem::path tempDir_;  // the case's own folder, the engine's writable path
  std::vector<std::string> log_;
  std::vector<std::string> errors_;
  eng::LogSink previousSink_;
};

}  // namespace engtest
