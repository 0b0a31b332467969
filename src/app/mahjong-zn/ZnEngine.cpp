/*
 * Builds the engine's modules as one set and holds the instance the app shares. Each module gets a
 * reference to the engine while it is still being built, and through it reaches the others later.
 * Until the constructor's list is finished, the accessor of a later member has nothing behind it,
 * so a module may keep the reference but must not use such an accessor while it is being made.
 */
#include "app/mahjong-zn/ZnEngine.h"

#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/cadence/util_cadence.h"
#include "app/mahjong-zn/cadence/util_cadence_action.h"
#include "app/mahjong-zn/cadence/util_cadence_event.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/mahjong-zn/cadence/util_cadence_room.h"
#include "app/mahjong-zn/configs/ZnConfig.h"
#include "app/mahjong-zn/deal/manager_deal.h"
#include "app/mahjong-zn/zn/ZnDataClasses.h"
#include "app/mahjong-zn/zn/base/ZnSmartPlay.h"
#include "app/mahjong-zn/zn/base/manager_card_ev.h"
#include "app/mahjong-zn/zn/manager_zn.h"
#include "app/mahjong-zn/zn_adapter.h"
#include "app/utils/RZTime.h"

namespace mj::zn {
namespace {

// Empty until shared() or setShared() fills it.
std::unique_ptr<ZnEngine>& sharedSlot() {
  static std::unique_ptr<ZnEngine> engine;
  return engine;
}

}  // namespace

// A null adapter is replaced by a default one. Members are made in the header's declaration order,
// so smartPlay_ must stay declared after zn_, whose ownership it shares.
ZnEngine::ZnEngine(std::shared_ptr<zn_adapter> adapter, std::uint32_t seed)
    : adapter_(adapter ? std::move(adapter) : std::make_shared<zn_adapter>()),
      config_(std::make_unique<ZnConfig>()),
      random_(seed),
      room_(std::make_unique<util_cadence_room>(*this)),
      action_(std::make_unique<util_cadence_action>(*this)),
      params_(std::make_unique<util_cadence_params>(*this)),
      cadence_(std::make_unique<util_cadence>(*this)),
      event_(std::make_unique<util_cadence_event>(*this)),
      k_(std::make_unique<manager_k>(*this)),
      deal_(std::make_unique<manager_deal>(*this)),
      cardEv_(std::make_unique<manager_card_ev>(*this)),
      zn_(std::make_shared<manager_zn>(*this)),
      smartPlay_(zn_) {
  registerZnDataClasses();
}

// The app's engine draws from a generator seeded by the clock; tests and replays seed it.
ZnEngine::ZnEngine() : ZnEngine(std::make_shared<zn_adapter>(), static_cast<std::uint32_t>(RZTime::deviceTime())) {}

// Defined here because the header only forward-declares the modules, and unique_ptr needs their
// full types to delete them.
ZnEngine::~ZnEngine() = default;

ZnEngine& ZnEngine::shared() {
  auto& slot = sharedSlot();
  if (!slot) slot = std::make_unique<ZnEngine>();
  return *slot;
}

// Destroys the previous engine, so references taken earlier from shared() dangle. After a null
// engine, the next shared() makes a new one.
void ZnEngine::setShared(std::unique_ptr<ZnEngine> engine) { sharedSlot() = std::move(engine); }

}  // namespace mj::zn
