/*
 * Registers, for each game type id, four factories keyed by level file name; calling one builds
 * the game type's template over that level class, so a decision object exists only once a factory
 * receives an engine and params.
 */
#include "app/mahjong-zn/zn/ZnDataClasses.h"

#include <memory>

#include "app/mahjong-zn/utils/util_zn.h"
#include "app/mahjong-zn/zn/wf01/wf01.h"
#include "app/mahjong-zn/zn/wf04/wf04.h"
#include "app/mahjong-zn/zn/wf_gb/wf_gb.h"
#include "app/mahjong-zn/zn/wf_gz/wf_gz.h"
#include "app/mahjong-zn/zn/wf_sc/wf_sc.h"

namespace mj::zn {
namespace {

template <template <class> class GameType>
void registerGameType(std::int64_t wfId) {
  auto make = [wfId]<class Level>(std::string_view fileName) {
    util_zn::registerZnDataClass(
        wfId, fileName, [](ZnEngine& engine, std::shared_ptr<const data_zn_params> params) -> std::shared_ptr<data_zn> {
          return std::make_shared<GameType<Level>>(engine, std::move(params));
        });
  };
  // The level class appears in no argument and cannot be deduced, so the lambda's call operator is
  // named with it explicitly.
  make.template operator()<data_zn_best>(util_zn::levelToFileName(1));
  make.template operator()<data_zn_good>(util_zn::levelToFileName(2));
  make.template operator()<data_zn_normal>(util_zn::levelToFileName(3));
  make.template operator()<data_zn_bad>(util_zn::levelToFileName(4));
}

}  // namespace

void registerZnDataClasses() {
  registerGameType<wf01>(1);
  registerGameType<wf_gb>(2);
  registerGameType<wf_sc>(3);
  registerGameType<wf04>(4);
  registerGameType<wf_gz>(5);
  // Ids 3 and 6 share wf_sc; data_zn::checkChowWin separates them by asking the seat for its id.
  registerGameType<wf_sc>(6);
}

}  // namespace mj::zn
