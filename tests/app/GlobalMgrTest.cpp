/*
 * Exercises GlobalMgr from a first request to a release: a manager is made on demand, started
 * through init, kept under its module path and dropped again by clearManager. Small test managers
 * count their calls or write to a shared journal, so that the tests can compare instances, counts
 * and order. A manager whose constructor needs the registry has its factory registered before it
 * is requested. The last test checks the fixed path lists without using a registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GlobalMgr.h"
#include "app/ManagerBase.h"

namespace mj {
namespace {

// What the test managers did, in order, across one test.
std::vector<std::string>& journal() {
  // One list lives for the whole test process, so entries from one test stay until something
  // clears them; the fixture does that before each test.
  static std::vector<std::string> j;
  return j;
}

// Default constructible, so tests can ask for it without registering a factory. Its counters tell
// a newly started manager from one that was handed out again.
struct CounterManager : ManagerBase {
  static constexpr std::string_view kModulePath = "test/CounterManager";
  int initCount = 0;
  int clearCount = 0;
  int heard = 0;
  void init() override {
    ManagerBase::init();
    ++initCount;
    // The handler captures a raw this, so the registration must be gone before the object is. It
    // is made in the name of *this, which lets the base class drop it in clear().
    bus().regMsg(
        *this, [this](const MsgEvent&) { ++heard; }, "testRegistryPing");
  }
  void clear() override {
    ++clearCount;
    ManagerBase::clear();
  }
};

// Asks for CounterManager while it starts, as a manager whose init needs another one.
struct DependentManager : ManagerBase {
  static constexpr std::string_view kModulePath = "test/DependentManager";
  GlobalMgr* registry = nullptr;
  CounterManager* dependency = nullptr;
  explicit DependentManager(GlobalMgr& r) : registry(&r) {}
  void init() override {
    ManagerBase::init();
    journal().push_back("dependent-init-start");
    // A nested request, made while the registry is still inside the outer get(). CounterManager
    // writes nothing to the journal, so the two markers end up next to each other.
    dependency = &registry->get<CounterManager>();
    journal().push_back("dependent-init-end");
  }
};

struct SelfAskingManager : ManagerBase {
  static constexpr std::string_view kModulePath = "test/SelfAskingManager";
  GlobalMgr* registry = nullptr;
  explicit SelfAskingManager(GlobalMgr& r) : registry(&r) {}
  // The inner get() throws while this manager is still starting, and the exception leaves through
  // init() to the caller of the outer get().
  void init() override { registry->get<SelfAskingManager>(); }
};

// Stands in for a publishing manager under a real module path.
struct RecordingPublisher : ManagerBase {
  std::string name;
  explicit RecordingPublisher(std::string n) : name(std::move(n)) { journal().push_back("create " + name); }
  void initPublishListener() override { journal().push_back("publish " + name); }
  void clearPublishListener() override { journal().push_back("unpublish " + name); }
};

class GlobalMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { journal().clear(); }
  GlobalMgr registry;
};

TEST_F(GlobalMgrTest, CreatesOnFirstRequestAndStartsOnce) {
  EXPECT_FALSE(registry.hasManager(CounterManager::kModulePath));
  CounterManager& a = registry.get<CounterManager>();
  CounterManager& b = registry.get<CounterManager>();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a.initCount, 1);
  auto byPath = registry.getManager("test/CounterManager");
  EXPECT_EQ(byPath.get(), static_cast<RegisteredManager*>(&a));
  EXPECT_EQ(a.initCount, 1);
  EXPECT_TRUE(registry.hasManager(CounterManager::kModulePath));
}

TEST_F(GlobalMgrTest, ClearReleasesAndTheNextRequestStartsAfresh) {
  CounterManager& first = registry.get<CounterManager>();
  sendMsg("testRegistryPing");
  EXPECT_EQ(first.heard, 1);
  // Holding a reference keeps the old object readable after the release. It also keeps its address
  // taken, so the later inequality check cannot fail through reused memory.
  std::shared_ptr<RegisteredManager> keptOld = registry.getManager(CounterManager::kModulePath);

  registry.clearManager(CounterManager::kModulePath);
  auto& old = static_cast<CounterManager&>(*keptOld);
  EXPECT_EQ(old.clearCount, 1);
  EXPECT_FALSE(registry.hasManager(CounterManager::kModulePath));
  EXPECT_EQ(old.msgRegistrationCount(), 0u);

  CounterManager& fresh = registry.get<CounterManager>();
  EXPECT_NE(&fresh, &old);
  EXPECT_EQ(fresh.initCount, 1);
  EXPECT_EQ(fresh.heard, 0);
  sendMsg("testRegistryPing");
  EXPECT_EQ(fresh.heard, 1);
  EXPECT_EQ(old.heard, 1);  // the released manager no longer hears the bus
}

TEST_F(GlobalMgrTest, EachRegistryGivesItsOwnManagers) {
  CounterManager& mine = registry.get<CounterManager>();
  {
    GlobalMgr other;
    CounterManager& theirs = other.get<CounterManager>();
    EXPECT_NE(&theirs, &mine);
    // Requests to the two registries alternate here, so a lookup remembered per type alone would
    // hand back the other registry's manager.
    EXPECT_EQ(&registry.get<CounterManager>(), &mine);
    EXPECT_EQ(&other.get<CounterManager>(), &theirs);
  }
  EXPECT_EQ(&registry.get<CounterManager>(), &mine);
  EXPECT_EQ(mine.initCount, 1);
}

TEST_F(GlobalMgrTest, ARegistryMadeWhereAnotherLivedMakesItsOwnManagers) {
  // The optional builds both registries in the same storage, so they share an address. A lookup
  // remembered by registry address would return the first manager for the second registry.
  std::optional<GlobalMgr> place;
  place.emplace();
  CounterManager* first = &place->get<CounterManager>();
  // Kept alive so that the next manager cannot be given the same address.
  const std::shared_ptr<RegisteredManager> keep = place->getManager(CounterManager::kModulePath);
  place.reset();
  place.emplace();
  CounterManager& second = place->get<CounterManager>();
  EXPECT_NE(&second, first);
  EXPECT_EQ(second.initCount, 1);
  EXPECT_EQ(place->getManager(CounterManager::kModulePath).get(), static_cast<RegisteredManager*>(&second));
}

TEST_F(GlobalMgrTest, APathTextRewrittenInPlaceFindsItsNewPath) {
  for (const char* path : {"test/PathA", "test/PathB"}) {
    registry.registerManagerFactory(path, [] { return std::make_shared<CounterManager>(); });
  }
  const auto a = registry.getManager("test/PathA");
  const auto b = registry.getManager("test/PathB");
  ASSERT_NE(a, b);
  // One buffer asked again and again, its text changed between the questions.
  std::string path = "test/PathA";
  EXPECT_EQ(registry.getManager(path), a);
  // The buffer keeps its address and length while its text becomes test/PathB, so paths have to be
  // compared by content. PathC, tried next, has no factory and no manager.
  path.back() = 'B';
  EXPECT_EQ(registry.getManager(path), b);
  path.back() = 'C';
  EXPECT_FALSE(registry.hasManager(path));
  path.back() = 'A';
  EXPECT_TRUE(registry.hasManager(path));
  registry.clearManager("test/PathA");
  EXPECT_FALSE(registry.hasManager(path));
}

TEST_F(GlobalMgrTest, ClearingAPathNeverRequestedCreatesNothing) {
  int made = 0;
  // Counts factory runs: both clearManager calls and hasManager leave it at 0, and the getManager
  // call raises it to 1.
  registry.registerManagerFactory("test/Lazy", [&made] {
    ++made;
    return std::make_shared<CounterManager>();
  });
  registry.clearManager("test/Lazy");
  registry.clearManager("test/Unknown");
  EXPECT_EQ(made, 0);
  EXPECT_FALSE(registry.hasManager("test/Lazy"));
  EXPECT_NE(registry.getManager("test/Lazy"), nullptr);
  EXPECT_EQ(made, 1);
}

TEST_F(GlobalMgrTest, UnknownPathGivesNothing) {
  EXPECT_EQ(registry.getManager("app/models/nothing/NothingManager"), nullptr);
  EXPECT_FALSE(registry.hasManager("app/models/nothing/NothingManager"));
}

TEST_F(GlobalMgrTest, ManagerNeededByAnotherIsCreatedInsideItsInit) {
  registry.registerManagerFactory(DependentManager::kModulePath,
                                  [this] { return std::make_shared<DependentManager>(registry); });
  DependentManager& dependent = registry.get<DependentManager>();
  ASSERT_NE(dependent.dependency, nullptr);
  EXPECT_EQ(dependent.dependency, &registry.get<CounterManager>());
  EXPECT_EQ(dependent.dependency->initCount, 1);
  const std::vector<std::string> expected{"dependent-init-start", "dependent-init-end"};
  EXPECT_EQ(journal(), expected);
}

TEST_F(GlobalMgrTest, ManagerAskingForItselfWhileStartingIsRefused) {
  registry.registerManagerFactory(SelfAskingManager::kModulePath,
                                  [this] { return std::make_shared<SelfAskingManager>(registry); });
  EXPECT_THROW(registry.get<SelfAskingManager>(), std::logic_error);
  // A failed start leaves no half-started manager under the path.
  EXPECT_FALSE(registry.hasManager(SelfAskingManager::kModulePath));
  // The registry is still usable and may try again later.
  EXPECT_THROW(registry.get<SelfAskingManager>(), std::logic_error);
  EXPECT_EQ(registry.get<CounterManager>().initCount, 1);
}

TEST_F(GlobalMgrTest, FactoryOfAnotherClassIsAProgrammingError) {
  // The factory's product is a ManagerBase but not a CounterManager; get() has to notice this
  // instead of returning a reference of the wrong type.
  registry.registerManagerFactory(CounterManager::kModulePath,
                                  [] { return std::make_shared<RecordingPublisher>("x"); });
  EXPECT_THROW(registry.get<CounterManager>(), std::logic_error);
}

TEST_F(GlobalMgrTest, PublishingManagersStartInTheirFixedOrder) {
  // Three of the publishing managers exist in this build, registered out of order.
  for (std::string_view path :
       {ManagerPath::kSeatManager, ManagerPath::kAchievementManager, ManagerPath::kUserManager}) {
    // Takes the text after the last slash: app/models/achievement/AchievementManager gives
    // AchievementManager. The factory copies it because this string ends with the loop pass.
    const std::string name(path.substr(path.rfind('/') + 1));
    registry.registerManagerFactory(path, [name] { return std::make_shared<RecordingPublisher>(name); });
  }
  registry.registerManagerFactory(ManagerPath::kHallManager,
                                  [] { return std::make_shared<RecordingPublisher>("HallManager"); });

  // Creation and publishing alternate: a manager is made when its turn comes, not in a separate
  // pass beforehand.
  registry.initPublishListener();
  const std::vector<std::string> expected{"create AchievementManager", "publish AchievementManager",
                                          "create SeatManager",        "publish SeatManager",
                                          "create UserManager",        "publish UserManager"};
  EXPECT_EQ(journal(), expected);
  EXPECT_FALSE(registry.hasManager(ManagerPath::kHallManager));  // not a publishing manager
  // A publishing manager with no factory in this build is skipped, not made up.
  for (std::string_view path : ManagerPath::kPublishManagers) {
    if (!registry.hasFactory(path)) { EXPECT_FALSE(registry.hasManager(path)) << path; }
  }

  journal().clear();
  // Clearing follows the same order as publishing, not the reverse. No create entries appear,
  // because the existing managers are used.
  registry.clearPublishListener();
  const std::vector<std::string> cleared{"unpublish AchievementManager", "unpublish SeatManager",
                                         "unpublish UserManager"};
  EXPECT_EQ(journal(), cleared);
}

TEST(ManagerPaths, PublishingManagersAreRegistryManagers) {
  // Both sizes are pinned, as are the first and last publishing paths below, so adding or removing
  // a path needs a matching change here.
  EXPECT_EQ(ManagerPath::kAll.size(), 53u);
  EXPECT_EQ(ManagerPath::kPublishManagers.size(), 23u);
  for (std::string_view p : ManagerPath::kPublishManagers) {
    EXPECT_NE(std::find(ManagerPath::kAll.begin(), ManagerPath::kAll.end(), p), ManagerPath::kAll.end()) << p;
  }
  EXPECT_EQ(ManagerPath::kPublishManagers.front(), "app/models/achievement/AchievementManager");
  EXPECT_EQ(ManagerPath::kPublishManagers.back(), "app/models/seatProps/SeatPropsManager");
}

}  // namespace
}  // namespace mj
