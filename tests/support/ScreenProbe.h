#pragma once
// The probe's in-process backend: the running scene of this process's headless engine, which a
// test built itself (tests over one screen, one dialog), seen and touched as the driver sees and
// touches the client's (support/Probe.h). Its clock is the engine's: a wait runs frames of
// 1/60 s.
//
//   ScreenProbe probe(headless(), tempDir_);
//   ASSERT_TRUE(probe.tapText("确  定"));
//   probe.wait(0.5);

#include <filesystem>

#include "engine/backend/HeadlessBackend.h"
#include "engine/nodes/Node.h"
#include "support/Probe.h"

namespace mj::testing {

class ScreenProbe final : public Probe {
 public:
  // `folder` takes the probe's screenshots.
  ScreenProbe(eng::HeadlessBackend& engine, std::filesystem::path folder)
      : engine_(engine), folder_(std::move(folder)) {}

  DriveTree tree() override;
  bool tapAt(float x, float y) override;
  bool wait(double seconds) override;
  bool screenshot(const std::filesystem::path& path) override { return engine_.saveScreenshot(path.string()); }
  const std::filesystem::path& folder() const override { return folder_; }

  // An engine node of the test's own, tapped at the centre of the box it is drawn in.
  bool tap(const eng::Node& node);
  using Probe::tap;

 private:
  eng::HeadlessBackend& engine_;
  std::filesystem::path folder_;
};

}  // namespace mj::testing
