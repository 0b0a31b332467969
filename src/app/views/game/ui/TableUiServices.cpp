/*
 * Keeps one shared set of service functions and fills its empty members with a logging default on
 * each read and replacement, so callers can invoke a member without testing it first.
 */
#include "app/views/game/ui/TableUiServices.h"

#include "app/utils/Log.h"

namespace mj {

namespace {

void fillUnbound(TableUiServices& s) {
  if (!s.showAdvertisement) {
    s.showAdvertisement = [](int position) {
      print_app("TableUiServices.showAdvertisement is not bound: no advertisement at position %d", position);
      return false;
    };
  }
}

TableUiServices& storage() {
  static TableUiServices services;
  return services;
}

}  // namespace

TableUiServices& tableUiServices() {
  auto& s = storage();
  fillUnbound(s);
  return s;
}

void setTableUiServices(TableUiServices services) {
  fillUnbound(services);
  storage() = std::move(services);
}

}  // namespace mj
