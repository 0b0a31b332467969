/*
 * Lists the seams left unbound, prints one line for each and returns 0 when each reason is an
 * allowed one, which includes an empty list, otherwise 1.
 */
#include "app/StartupStepsWiring.h"

#include <algorithm>

namespace mj {

void makeEverySeamSet() {}

std::vector<UnboundSeam> checkWiring() {
  makeEverySeamSet();
  return unboundSeams();
}

int printWiringCheck(const std::vector<UnboundSeam>& seams, std::FILE* out) {
  for (const UnboundSeam& seam : seams) std::fprintf(out, "%s\n", wiringLine(seam).c_str());
  std::fflush(out);
  const bool allAllowed =
      std::all_of(seams.begin(), seams.end(), [](const UnboundSeam& s) { return isAllowedUnboundReason(s.why); });
  return allAllowed ? 0 : 1;
}

}  // namespace mj
