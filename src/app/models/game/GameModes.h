#pragma once
// installGameModes: binds the game modes, the hall and room catalogues and the robot balances
// into the seams of the table model, the table manager and the account managers, once at
// start-up (before the first table). What it binds:
//
//   SeatManagerServices: hallIsSingle, roomWithRoomId, updateCatalogueRoom (the catalogues),
//     gameManagerSetSeatData and restoreSeatData (the manager of the mode), saveWeakGame and
//     saveWillStartGame (the online manager's seat file), getBean (the robot balances).
//   SeatServices: roomWithHallAndRoom (rooms), singleGamePlayerTable, singleGamePlayerGold and
//     setBeanWithDict (robots), requestWeakSettle (online), tutorialPreparedHands (tutorial),
//     resetToastData (hints).
//   AccountLinks: weakGameId, minGold, unsettledGold, updateProfileGold, restoreSeatData,
//     saveWeakGameNone, requestServerRestore, initSeatDataAndClearPlayer (online), roomConfigVer
//     and requestRoomConfig (rooms), robotBean, setRobotBean, setBeanWithDict and
//     singleGamePlayerTable (robots).
//
// Every bound function reaches its manager through the registry when it is called, so the
// managers are still created on first use. Members of the seams that belong to other
// subsystems keep whatever is installed.

namespace mj {

class GameManagerBase;

void installGameModes();

// The game manager of a mode type (1 offline, 2 online, 9 tutorial); null for another.
GameManagerBase* gameManagerOfMode(int mode);

}  // namespace mj
