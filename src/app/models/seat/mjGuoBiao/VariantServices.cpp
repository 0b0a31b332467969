/*
 * Holds one process-wide set of services, built on first use. Each install starts again from the
 * defaults and replaces the whole set, so a service given earlier and left empty now returns to
 * its default.
 */
#include "app/models/seat/mjGuoBiao/VariantServices.h"

#include <string>

#include "app/configs/fromExcel/TutorialTables.h"

namespace mj {
namespace {

std::optional<std::array<std::vector<int>, 4>> shippedTutorialHands(std::int64_t hallId) {
  // Loaded on the first call and kept, so the row pointer stays valid while its hands are copied
  // out.
  static const excel::TutorialSeatTable table = excel::TutorialSeatTable::load();
  const excel::TutorialSeatRow* row = table.find(hallId);
  if (!row) return std::nullopt;
  return std::array<std::vector<int>, 4>{row->bottomCards, row->rightCards, row->topCards, row->leftCards};
}

VariantServices defaultServices() {
  VariantServices s;
  s.tutorialHands = shippedTutorialHands;
  return s;
}

VariantServices& installed() {
  static VariantServices s = defaultServices();
  return s;
}

template <class Fn>
void keepOrReplace(Fn& target, Fn given) {
  // An empty function would otherwise overwrite the default already in target.
  if (given) target = std::move(given);
}

}  // namespace

void setVariantServices(VariantServices given) {
  VariantServices s = defaultServices();
  keepOrReplace(s.requestUserSettle, std::move(given.requestUserSettle));
  keepOrReplace(s.reportRealTimeSettle, std::move(given.reportRealTimeSettle));
  keepOrReplace(s.reportLocalSettle, std::move(given.reportLocalSettle));
  keepOrReplace(s.isRestoringForWeakGame, std::move(given.isRestoringForWeakGame));
  keepOrReplace(s.ownMaxLevel, std::move(given.ownMaxLevel));
  keepOrReplace(s.tutorialHands, std::move(given.tutorialHands));
  keepOrReplace(s.olderEngineLackCardType, std::move(given.olderEngineLackCardType));
  // Assigned into the same static object, so a reference from variantServices() stays valid but
  // sees the new services.
  installed() = std::move(s);
}

void resetVariantServices() { installed() = defaultServices(); }

const VariantServices& variantServices() { return installed(); }

// A level of 45 gives 45; only an absent value gives 60.
std::int64_t ownMaxLevelOr60() { return variantServices().ownMaxLevel().value_or(60); }

}  // namespace mj
