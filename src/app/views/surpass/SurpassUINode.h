#pragma once
// The robot challenge on the online table: the invite banner and the progress box (both hidden
// at first, both reporting to this node), the invitation and progress dialogs it opens on the
// current controller's alert stack, and the result panel when the challenge ends. It follows the
// challenge record of SurpassManager through the bus, passes the player's sign-up or refusal to
// the manager and records the challenge's statistics. The online UI layer creates it through
// OnlineTableWidgets.newSurpassNode; the node never calls that layer.
//
// What the table shows, by status: 1 invited (between hands the invitation dialog opens by
// itself; during a hand only the banner shows), 2 running (the box, expanding at the sign-up and
// at every hand start), 3 over (the result panel a second after the end push), anything else
// nothing. The dialogs are pushed with the ids kInfoAlertId / kInviteAlertId, the result panel is
// the child tagged kResultTag (at most one).

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/surpass/SurpassParts.h"
#include "platform/value/Value.h"

namespace mj {

class SurpassInfoNode;
class SurpassInviteNode;
class SurpassResultNode;

class SurpassUINode : public NodeBase,
                      public MsgListener,
                      public SurpassInviteNodeDidClick,
                      public OnSurpassInviteTimeout,
                      public OnShowSurpassInfoLayer,
                      public SurpassInviteAlertDidRemove,
                      public SurpassInfoAlertDidRemove {
 public:
  static constexpr std::int64_t kInfoAlertId = 9877;
  static constexpr std::int64_t kInviteAlertId = 9878;
  static constexpr int kResultTag = 9879;
  static constexpr const char* kInviteView = "surpass.SurpassInviteAlertLayer";
  static constexpr const char* kInfoView = "surpass.SurpassInfoAlertLayer";
  static constexpr const char* kBusyToast = "先打完这局牌吧，别着急！";
  // The box's place under the banner, and the result panel's, in this node's space.
  static constexpr eng::Vec2 kBoxPlace{60.0f, -60.0f};
  static constexpr double kSignedUpShow = 0.8;
  static constexpr double kOverDelay = 1.0;

  static std::shared_ptr<SurpassUINode> create() { return makeView<SurpassUINode>(); }
  SurpassUINode();
  const char* getDescription() const override { return "SurpassUINode"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadData();
  void onShowSurpassInviteLayer();
  void onShowSurpassResultLayer();
  void handleOnSurpassOver();
  void stInviteNodeClick(const std::string& text);

  // Reports of the banner, the box and the dialogs.
  void surpassInviteNodeDidClick(SurpassInviteNode& banner, int kind) override;
  void onSurpassInviteTimeout(SurpassInviteNode& banner) override;
  void onShowSurpassInfoLayer(SurpassInfoNode& box) override;
  void surpassInviteAlertDidRemove(AlertLayerBase& dialog, std::optional<int> result) override;
  void surpassInfoAlertDidRemove(AlertLayerBase& dialog, std::optional<int> result) override;

  bool isSurpassInviteShowing() const { return isSurpassInviteShowing_; }
  const std::shared_ptr<SurpassInfoNode>& getInfoNode() const { return surpassInfoNode_; }
  const std::shared_ptr<SurpassInviteNode>& getInviteNode() const { return surpassInviteNode_; }
  std::shared_ptr<SurpassResultNode> getResultNode() const;

 private:
  void handleOnInvite(const Value& msg);
  void handleOnSignUp(const Value& msg);
  void handleOnRefuse(const Value& msg);
  void handleOnCheck(const Value& msg);
  void handleOnProgressChange(const Value& msg);
  void handleOnNewStart(const Value& msg);
  void handleGetInfo(const Value& msg);
  void removeResult();
  void showBoxExpanded();
  std::shared_ptr<AlertLayerBase> openDialog(const char* view, std::int64_t id);

  bool isSurpassInviteShowing_ = false;
  std::shared_ptr<SurpassInfoNode> surpassInfoNode_;
  std::shared_ptr<SurpassInviteNode> surpassInviteNode_;
};

}  // namespace mj
