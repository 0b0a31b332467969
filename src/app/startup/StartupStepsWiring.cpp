/*
 * Brings the client's service, link and hook sets into existence, collects the seams still
 * unbound, and turns them into printed lines and a result code. checkWiring makes the sets before
 * it asks for the list, while printWiringCheck only works on the list it is given. Run the
 * start-up steps before checkWiring, or the seams they bind are still listed as unbound.
 */
#include "app/startup/StartupStepsWiring.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/MiniGameCommon.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/models/UserData.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/daily/DailyLinks.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/minigame/MiniGameServices.h"
#include "app/models/package/PackageServices.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/st/STManager.h"
#include "app/uikit/ProfileNode.h"
#include "app/uikit/UiKit.h"
#include "app/utils/DeviceInputs.h"
#include "app/views/game/TableDebugViews.h"
#include "app/views/game/online/OnlineTableWidgets.h"
#include "app/views/game/seat/settlenew/SettleViewServices.h"
#include "app/views/seat/TileViewServices.h"

namespace mj {

// The results are unused: the calls matter because a set made on first access has no seams to list
// before then. A new set of that kind needs its call here too.
void makeEverySeamSet() {
  sceneServices();
  accountLinks();
  seatServices();
  seatManagerServices();
  commerceServices();
  liveOpsServices();
  gameModeLinks();
  packageServices();
  aiServices();
  dailyLinks();
  variantServices();
  UserData::services();
  tileViewServices();
  settleViewServices();
  onlineTableWidgets();
  tableDebugViews();
  miniGameServicesInForce();
  profileServicesInForce();
  deviceInputs();
  uiKit();
  AiKParamsManager::appServices();
  MiniGameCommon::makeHooks();
  // The managers that keep a set of their own.
  gRZSTMgr();
  gMgr().getMiniGamesManager();
  zn::ZnEngine::shared();
}

std::vector<UnboundSeam> checkWiring() {
  makeEverySeamSet();
  return unboundSeams();
}

// Allowed seams are printed as well; only the result tells them apart. An empty list prints
// nothing and gives 0.
int printWiringCheck(const std::vector<UnboundSeam>& seams, std::FILE* out) {
  for (const UnboundSeam& seam : seams) std::fprintf(out, "%s\n", wiringLine(seam).c_str());
  std::fflush(out);
  const bool allAllowed =
      std::all_of(seams.begin(), seams.end(), [](const UnboundSeam& s) { return isAllowedUnboundReason(s.why); });
  return allAllowed ? 0 : 1;
}

}  // namespace mj
