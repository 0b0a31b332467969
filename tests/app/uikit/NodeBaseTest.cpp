/*
 * Checks the base classes for views: how makeView constructs and initialises them, and how a view
 * reports to a target it does not own. A click on the sample view looks for the reporting
 * interface on its target and counts a default when there is none. Later tests cover the end of
 * scheduled work on exit, and what layers and table cells have of their own.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/UpdateAgentFix.h"
#include "app/uikit/NodeBase.h"

namespace mj {
namespace {

// A report some targets have.
class ThingDidClicked {
 public:
  virtual ~ThingDidClicked() = default;
  virtual void thingDidClicked(NodeBase& thing, int detail) = 0;
};

// The reporting interface is not derived from ViewTarget, so a view holding a ViewTarget must find
// it at run time.
struct Answering : ViewTarget, ThingDidClicked {
  void thingDidClicked(NodeBase& thing, int detail) override {
    from = &thing;
    details.push_back(detail);
  }
  NodeBase* from = nullptr;
  std::vector<int> details;
};

// A view made with arguments; init runs after construction with the node's handle usable.
class Thing : public NodeBase {
 public:
  Thing(std::string name, int size) : name_(std::move(name)), size_(size) {}
  const char* getDescription() const override { return "Thing"; }
  // weak_from_this() is still empty inside a constructor, as no shared_ptr owns the object yet. A
  // true value here shows that init ran after ownership was set up.
  void init() override { initialised = weak_from_this().lock() != nullptr; }
  void clicked(int detail) {
    auto target = getTarget();
    // The result is a raw pointer to something the view does not keep alive, so it is used within
    // this call and not stored.
    if (auto* t = targetAs<ThingDidClicked>()) {
      t->thingDidClicked(*this, detail);
    } else {
      ++defaults;
    }
  }
  std::string name_;
  int size_ = 0;
  bool initialised = false;
  int defaults = 0;
};

using NodeBaseTest = uitest::UiKitTest;

TEST_F(NodeBaseTest, MakeViewBuildsTheClassAskedForWithItsArgumentsThenInitialises) {
  auto thing = makeView<Thing>("牌", 3);
  EXPECT_EQ(thing->name_, "牌");
  EXPECT_EQ(thing->size_, 3);
  EXPECT_TRUE(thing->initialised);
  EXPECT_TRUE(thing->isNodeEventsEnabled());
}

TEST_F(NodeBaseTest, SetTargetChainsAndReportsReachOnlyTargetsWithTheOperation) {
  auto owner = std::make_shared<Answering>();
  auto thing = makeView<Thing>("x", 1);
  // setTarget hands back the view itself, which lets it go straight into addChild.
  scene().addChild(thing->setTarget(owner));
  EXPECT_EQ(thing->getParent(), &scene());
  thing->clicked(7);
  EXPECT_EQ(owner->details, std::vector<int>{7});
  EXPECT_EQ(owner->from, thing.get());

  thing->setTarget(std::make_shared<ViewTarget>());
  thing->clicked(8);
  EXPECT_EQ(thing->defaults, 1) << "a target without the operation: the view's default";
  thing->setTarget(nullptr);
  thing->clicked(9);
  EXPECT_EQ(thing->defaults, 2);
  // The first owner still has just the 7: later clicks did not reach it once the target had
  // changed.
  EXPECT_EQ(owner->details, std::vector<int>{7});
}

TEST_F(NodeBaseTest, TheViewNeverKeepsItsTargetAlive) {
  auto thing = makeView<Thing>("x", 1);
  {
    auto owner = std::make_shared<Answering>();
    thing->setTarget(owner);
  }
  // The owner died with its scope, so the target reads as null and the click below falls to the
  // default.
  EXPECT_EQ(thing->getTarget(), nullptr);
  thing->clicked(1);
  EXPECT_EQ(thing->defaults, 1);
}

TEST_F(NodeBaseTest, TheExitTransitionStopsTheViewsOwnActions) {
  auto thing = makeView<Thing>("x", 1);
  scene().addChild(thing);
  int calls = 0;
  constexpr double kEvery = 0.1;
  schedule(
      *thing, [&calls] { ++calls; }, kEvery);
  // Two intervals plus one frame, so that the second call is surely due.
  wait(2 * kEvery + engtest::kFrame);
  EXPECT_EQ(calls, 2);
  // Called directly while the view stays in the scene, so the calls stop because of this and not
  // because of a removal. Five more would otherwise fall due in the wait below.
  thing->onExitTransitionStart();
  wait(5 * kEvery);
  EXPECT_EQ(calls, 2);
}

TEST_F(NodeBaseTest, ALayerCoversTheScreenAndNamesItselfInTheLog) {
  struct HomeLayer : LayerBase {
    const char* getDescription() const override { return "HomeLayer"; }
  };
  auto layer = makeView<HomeLayer>();
  EXPECT_EQ(layer->getContentSize(), (eng::Size{1138, 640}));
  EXPECT_EQ(layer->getAnchorPoint(), (eng::Vec2{0, 0}));
  bool logged = false;
  for (const auto& line : log_) logged = logged || line == "xxxxxxxxxxxxxxxxxxxx HomeLayer xxxxxxxxxxxxxxxxxxxx";
  EXPECT_TRUE(logged);

  auto cell = makeView<TableViewCellBase>();
  auto owner = std::make_shared<Answering>();
  EXPECT_EQ(cell->setTarget(owner), cell);
  EXPECT_EQ(cell->targetAs<ThingDidClicked>(), owner.get());
  // Unlike the view made in the first test, a cell does not have node events switched on.
  EXPECT_FALSE(cell->isNodeEventsEnabled());
}

}  // namespace
}  // namespace mj
