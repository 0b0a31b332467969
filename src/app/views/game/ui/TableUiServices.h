#pragma once
// What the in-table user interface asks of subsystems that have no operation for it yet, one
// function each; the answering subsystem binds it in its start-up step. A member left unbound
// logs its name once per call site and answers "nothing happened".

#include <functional>

namespace mj {

struct TableUiServices {
  // The controller's advertisement at a position (the in-table offer of position 2 to a broke
  // player); true when one was shown.
  std::function<bool(int position)> showAdvertisement;
};

// The services, with unbound members answering "nothing happened" (and logging).
TableUiServices& tableUiServices();
// Replaces them; empty members log and answer nothing.
void setTableUiServices(TableUiServices services);

}  // namespace mj
