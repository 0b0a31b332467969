#pragma once
// The links between the feature managers, bound in one place at start-up: each subsystem asks
// its neighbours through its own services struct (commerce, daily features, live operations),
// whose defaults answer "nothing known"; installFeatureLinks() points those members at the
// managers that now exist (login, profile, game modes, rooms, marquee, commerce). Members it does
// not name keep their defaults (views, statistics and packages bind theirs when they exist).

namespace mj {

void installFeatureLinks();

}  // namespace mj
