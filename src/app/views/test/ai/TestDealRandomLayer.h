#pragma once
// TestDealRandomLayer: runs the older computer-player engine's per-hand parameter step many
// times for a typed K, qk, hall and three deal-id weight maps, one trial a frame, and shows how
// often each deal type and each AI level came out next to the weights that the K row of the
// hall's K table prescribes. The typed values are written into the engine's stored state as the
// engine itself keeps them, so they also steer the next real local hand; a fixed K is removed
// first, since it would hide the typed one.
//
// Each trial draws its seed from the panel's generator; a generator seeded with a known value
// (setRandomSeed) replays the same trials.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/models/seat/ai/KParamsData.h"
#include "app/views/test/TestLayerBase.h"

namespace eng {
class Label;
}

namespace mj {

class TestDealRandomLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.ai.TestDealRandomLayer";
  static constexpr const char* kNoResult = "无结果";
  static constexpr const char* kClearedFixedK = "已清理固定的k系数";
  static constexpr const char* kNoRoom = "该大厅没有房间";
  static constexpr int kSeedMax = 1000000000;

  // The inputs, in their order on screen.
  enum Input {
    kK,
    kQk,
    kHallId,
    kTimes,
    kQk11,
    kQk12,
    kQk13,
    kRobot0,
    kRobot11,
    kRobot12,
    kRobot13,
    kPlayer0,
    kPlayer21,
    kPlayer22,
    kPlayer23,
    kInputCount
  };

  struct Counters {
    std::map<std::int64_t, int> playerDeal{{0, 0}, {21, 0}, {22, 0}, {23, 0}};
    std::map<std::int64_t, int> robotDeal{{0, 0}, {11, 0}, {12, 0}, {13, 0}};
    std::array<int, 5> aiLevel{};
  };

  struct Simulation {
    int currentTimes = 0;
    int times = 0;
    double k = 0;
    double qk = 0;
    std::int64_t hallId = 0;
    DealIdWeights robotDealIdWeight{};
    DealIdWeights playerDealIdWeight{};
    DealIdWeights qkDealIdWeight{};
    Counters result{};
  };

  explicit TestDealRandomLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestDealRandomLayer"; }
  void init() override;

  // "开   始": reads the inputs and starts a new simulation.
  void startOnClicked();
  void start(double k, double qk, std::int64_t hallId, int times, DealIdWeights robot, DealIdWeights player,
             DealIdWeights qkWeights);
  // One trial.
  void tick();
  void stop();
  bool isRunning() const { return timer_ != 0; }

  void setRandomSeed(std::uint64_t seed) { rng_.seed(seed); }
  const Simulation& getSimulation() const { return sim_; }
  const std::shared_ptr<TestInputNode>& getInput(Input input) const { return inputs_[input]; }
  const std::shared_ptr<RZButton>& getStartButton() const { return start_; }
  const std::shared_ptr<eng::Label>& getResultLabel() const { return resultLabel_; }
  // The text of the simulation as it stands.
  std::string resultText() const;

 private:
  double inputNumber(Input input) const;

  std::array<std::shared_ptr<TestInputNode>, kInputCount> inputs_{};
  std::shared_ptr<RZButton> start_;
  std::shared_ptr<eng::Label> resultLabel_;
  Simulation sim_{};
  std::uint64_t timer_ = 0;
  std::mt19937_64 rng_{std::random_device{}()};
};

}  // namespace mj
