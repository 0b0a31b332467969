/*
 * Checks the order in which the application starts. StartupSequence accepts named steps in
 * whatever order they are installed, sorts them by kStartupOrder and runs them once; AppStartup
 * fills such a sequence with its own steps and creates the app while running it. The tests work on
 * both levels, first comparing step names, then recording what the callbacks really did.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"

namespace mj {
namespace {

TEST(StartupOrder, TheStepsThatExistRunInTheirFixedOrder) {
  // With empty hooks the sequence is inspected but not run. Steps such as kLogging, kDeviceBridge
  // and kStoreManagers are absent from the list until something installs them.
  AppStartup startup{GameAppHooks{}};
  const std::vector<std::string_view> expected{
      StartupStep::kManagerRegistry,  StartupStep::kCatalogues, StartupStep::kEventBus, StartupStep::kNetworkClient,
      StartupStep::kPublishListeners, StartupStep::kCreateApp,  StartupStep::kRunApp};
  EXPECT_EQ(startup.sequence().names(), expected);
}

TEST(StartupOrder, InstalledStepsLandInTheirPlaceWhateverTheOrderOfInstalling) {
  StartupSequence seq;
  std::vector<std::string> ran;
  // Builds a callback that records its step's name. The name is copied into the inner lambda
  // because the parameter is gone once step returns, while ran has to stay a reference to the
  // test's list.
  auto step = [&ran](std::string_view name) { return [&ran, name] { ran.emplace_back(name); }; };
  for (std::string_view name : {StartupStep::kRunApp, StartupStep::kLogging, StartupStep::kManagerRegistry,
                                StartupStep::kStoreManagers, StartupStep::kDeviceBridge, StartupStep::kEventBus}) {
    seq.install(name, step(name));
  }
  const std::vector<std::string_view> expected{StartupStep::kManagerRegistry, StartupStep::kDeviceBridge,
                                               StartupStep::kLogging,         StartupStep::kEventBus,
                                               StartupStep::kStoreManagers,   StartupStep::kRunApp};
  EXPECT_EQ(seq.names(), expected);
  seq.run();
  // Stops the test on a size mismatch, since the loop below indexes both lists with the same i.
  ASSERT_EQ(ran.size(), expected.size());
  for (std::size_t i = 0; i < ran.size(); ++i) EXPECT_EQ(ran[i], expected[i]);
  seq.run();  // start-up runs once
  EXPECT_EQ(ran.size(), expected.size());
  EXPECT_TRUE(seq.hasRun());
}

TEST(StartupOrder, UnknownAndRepeatedStepsAreRefused) {
  StartupSequence seq;
  EXPECT_THROW(seq.install("startLogging", [] {}), std::invalid_argument);
  seq.install(StartupStep::kLogging, [] {});
  EXPECT_THROW(seq.install(StartupStep::kLogging, [] {}), std::invalid_argument);
  // The refused calls added nothing: one successful install leaves one name.
  EXPECT_EQ(seq.names().size(), 1u);
}

TEST(StartupOrder, AppendedWorkRunsAfterItsStepAndBeforeTheNext) {
  StartupSequence seq;
  std::vector<std::string> ran;
  // Work can be appended to an installed step, but appending does not create the step.
  EXPECT_THROW(seq.append(StartupStep::kLogging, [] {}), std::invalid_argument) << "no such step installed yet";
  seq.install(StartupStep::kEventBus, [&ran] { ran.emplace_back("bus"); });
  seq.install(StartupStep::kLogging, [&ran] { ran.emplace_back("logging"); });
  seq.append(StartupStep::kLogging, [&ran] { ran.emplace_back("logging, bound by a subsystem"); });
  seq.append(StartupStep::kLogging, [&ran] { ran.emplace_back("logging, bound by another"); });
  const std::vector<std::string_view> names{StartupStep::kLogging, StartupStep::kEventBus};
  // Four callbacks give two names, because appended work runs under its step's name, in the order
  // it was appended.
  EXPECT_EQ(seq.names(), names);
  seq.run();
  EXPECT_EQ(ran,
            (std::vector<std::string>{"logging", "logging, bound by a subsystem", "logging, bound by another", "bus"}));
}

TEST(StartupOrder, OrderNamesEveryStepOnce) {
  // A set drops duplicates, so equal sizes mean that no name occurs twice.
  const std::set<std::string_view> names(kStartupOrder.begin(), kStartupOrder.end());
  EXPECT_EQ(names.size(), kStartupOrder.size());
  // Each step uses what the steps before it bound.
  auto rank = [](std::string_view n) {
    // The rank is the index in the list. A name missing from it would rank as size(), behind all
    // the listed steps.
    return std::find(kStartupOrder.begin(), kStartupOrder.end(), n) - kStartupOrder.begin();
  };
  EXPECT_LT(rank(StartupStep::kManagerRegistry), rank(StartupStep::kCatalogues));
  EXPECT_LT(rank(StartupStep::kDeviceBridge), rank(StartupStep::kStoreManagers));
  EXPECT_LT(rank(StartupStep::kEventBus), rank(StartupStep::kStoreManagers));
  EXPECT_LT(rank(StartupStep::kStoreManagers), rank(StartupStep::kNetworkClient));
  EXPECT_LT(rank(StartupStep::kPublishListeners), rank(StartupStep::kCreateApp));
  EXPECT_EQ(kStartupOrder.back(), StartupStep::kRunApp);
}

TEST(StartupOrder, RunCreatesTheAppAndEntersTheFirstScene) {
  std::vector<std::string> scenes;
  std::vector<std::string> order;
  GameAppHooks hooks;
  // Records the requested scene and returns no controller, so start-up has to complete without
  // one.
  hooks.replaceScene = [&](const SceneRequest& r) -> std::shared_ptr<AppController> {
    scenes.push_back(r.name);
    return nullptr;
  };
  hooks.aiModeInputs = [&] {
    order.push_back("ai");
    return AiModeInputs{};
  };
  AppStartup startup(hooks);
  // AppStartup does not install this step itself, so adding it is not refused as a repeat. It has
  // to be in place before run().
  startup.sequence().install(StartupStep::kStoreManagers, [&] { order.push_back("stores"); });
  EXPECT_EQ(startup.app(), nullptr);
  startup.run();
  ASSERT_NE(startup.app(), nullptr);
  EXPECT_EQ(app(), startup.app());
  EXPECT_EQ(scenes, std::vector<std::string>{"LoginScene"});
  // The store step runs before the AI inputs are asked for, and each callback runs once.
  const std::vector<std::string> expectedOrder{"stores", "ai"};
  EXPECT_EQ(order, expectedOrder);
}

}  // namespace
}  // namespace mj
