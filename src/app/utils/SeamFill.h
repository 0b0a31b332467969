#pragma once
// The rule of the functions that install a services struct (setLobbyDialogServices,
// setHomeServices, setAuthorizeSceneServices ...): a member the caller leaves unbound keeps the
// default binding, so a test replaces only the seams it fakes.

#include <utility>

namespace mj {

template <class F>
void fillUnbound(F& member, F fallback) {
  if (!member) member = std::move(fallback);
}

}  // namespace mj
