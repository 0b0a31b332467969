/*
 * Makes the package helpers, binds the package manager's answers for the login, the activity
 * centre, the game modes, the mini-game and the gold counter, and registers the package dialogs
 * and panels. All of this runs as one step body, with the helpers first, because several answers
 * read the condition helper when they are called. Missing package data is turned into an empty
 * Value or an empty optional, so callers get no null pointer.
 */
#include "app/startup/StartupStepsPackage.h"

#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/PackageIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/minigame/MiniGameServices.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/views/activity/ActivityPackage34Layer.h"
#include "app/views/activity/package38/ActivityPackage38Layer.h"
#include "app/views/package/Package07AlertLayer.h"
#include "app/views/package/Package20AlertLayer.h"
#include "app/views/package/Package22AlertLayer.h"
#include "app/views/package/Package29AlertLayer.h"
#include "app/views/package/Package30AlertLayer.h"
#include "app/views/package/Package31AlertLayer.h"
#include "app/views/package/Package33AlertLayer.h"
#include "app/views/package/Package34AlertLayer.h"
#include "app/views/package/Package35AlertLayer.h"
#include "app/views/package/Package37AlertLayer.h"
#include "app/views/package/Package38AlertLayer.h"
#include "app/views/package/Package39AlertLayer.h"
#include "app/views/package/PackageDialogsStartup.h"
#include "app/views/package/PackageReturnAlertLayer.h"

namespace mj {
namespace {

PackageManager& packages() { return gMgr().getPackageManager(); }

void bindPackageAnswers() {
  // Only the two package answers are set in this object; its other slots stay empty.
  AccountLinks links;
  links.setLoopPackageGradeWay = [](const Value& way) { packages().setLoopPackageGradeWay(way); };
  links.requestPackagesAfterSelfInfo = [] { packages().requestAfterSelfInfo(); };
  setAccountLinks(std::move(links));

  // The activity centre's package tabs.
  LiveOpsServices& l = liveOpsServices();
  // The typed record is converted to a plain Value for the activity centre. A package without
  // alert data gives an empty Value, which the caller has to tell apart from a filled one.
  l.packageAlertData = [](std::int64_t pid) {
    const auto data = packages().getPackageAlertData(pid);
    return data ? data->toValue() : Value();
  };
  l.currentPackageData = [] {
    const auto package = packages().getCurrentPackageData();
    return package ? package->toTable() : Value();
  };
  l.packageBuyItem = [](std::int64_t pid) { return packages().getPackageBuyItem(pid); };
  l.packageInfo = [](std::int64_t pid) { return packages().getPackageInfo(pid); };
  l.p18IsEffecting = [] { return packages().p18IsEffecting(); };

  GameModeLinks modes;
  modes.turnOfLuckPackageId = [] { return packages().p07GetId(); };
  modes.lastLogoutTime = [] { return packageConditionHelper().getDateLastLogout(); };
  setGameModeLinks(std::move(modes));

  // Gives the number of payments, whereas the quick-charge offer below asks the same helper only
  // whether the player has paid at all.
  miniGameServicesInForce().chargeTimes = [] { return packageConditionHelper().getCountPayTimes(); };

  // The gold counter's offer of the first-recharge package to a player who never paid.
  sceneServices().quickChargePackage = []() -> std::optional<Value> {
    // The tests run from the player to the package: someone who has paid gets no offer, and the
    // package data is not even fetched. For a player who has not paid, package 20 must have data
    // and its isQuickChargeOpen must be truthy; if the data is there but the flag is false, the
    // answer is still nullopt. The empty optional means no offer, which keeps it distinct from an
    // offer whose Value happens to be empty.
    if (packageConditionHelper().isPayed()) return std::nullopt;
    const auto data = packages().getPackageAlertData(PackageIdConfig::kPackage20);
    if (!data || !data->fields["isQuickChargeOpen"].truthy()) return std::nullopt;
    return data->toValue();
  };
}

}  // namespace

void bindPackageSeams() { bindPackageAnswers(); }

void installPackageHelpersStep(StartupSequence& sequence) {
  sequence.install(StartupStep::kPackageHelpers, [] {
    // The results are dropped on purpose: these two calls are made for their effect, so that both
    // helpers exist before anything bound or registered below can ask for them.
    packageConditionHelper();
    packageStorageHelper();
    bindPackageSeams();
    registerPackageReturnDialog();
    registerPackage22Dialog();
    registerPackage35Dialog();
    registerPackage37Dialog();
    registerPackage39Dialog();
    registerPackageDialogsA();
    registerPackage07Dialog();
    registerPackage20Dialog();
    registerPackage38Dialog();
    registerActivityPackage38Panel();
    registerPackage31Dialog();
    registerPackage33Dialog();
    registerPackage29Dialog();
    registerPackage30Dialog();
    registerPackage34Dialog();
    registerActivityPackage34Panel();
  });
}

}  // namespace mj
