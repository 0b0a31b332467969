/*
 * Keeps a registry of live seams and turns it into the wiring check's report. The SeamBase
 * constructors link each object into one shared list and the destructor takes it out, so a listing
 * walks just what is alive. Linking, unlinking, listing and counting share one mutex. An unbound
 * call does not touch the registry: it is counted in the seam itself.
 */
#include "app/utils/Seam.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "app/utils/Log.h"
#include "platform/value/Value.h"

namespace mj {

// The live seams as an intrusive list: linking and unlinking never allocate. Constant-initialised,
// so it exists before the first static struct of seams is made and outlives the last.
class SeamRegistry {
 public:
  void link(SeamBase& seam) {
    std::lock_guard<std::mutex> lock(mutex_);
    seam.prev_ = nullptr;
    seam.next_ = head_;
    if (head_) head_->prev_ = &seam;
    head_ = &seam;
    ++count_;
  }
  void unlink(SeamBase& seam) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (seam.prev_) seam.prev_->next_ = seam.next_;
    if (seam.next_) seam.next_->prev_ = seam.prev_;
    if (head_ == &seam) head_ = seam.next_;
    seam.prev_ = seam.next_ = nullptr;
    --count_;
  }
  std::vector<UnboundSeam> unbound() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::map<std::string_view, UnboundSeam> byName;
    // Links go in at the head, so among unbound copies of one name the newest supplies the owner
    // and reason, and try_emplace ignores the others.
    for (const SeamBase* s = head_; s; s = s->next_) {
      if (s->isBound() || s->hasDefault()) continue;
      byName.try_emplace(s->name(),
                         UnboundSeam{std::string(s->name()), std::string(s->owner()), std::string(s->why())});
    }
    std::vector<UnboundSeam> out;
    out.reserve(byName.size());
    for (auto& [name, line] : byName) out.push_back(std::move(line));
    return out;
  }
  std::size_t count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  SeamBase* head_ = nullptr;
  std::size_t count_ = 0;
};

namespace {
// constinit makes the build fail if a member ever needs run-time initialisation, which the static
// seams could not wait for.
constinit SeamRegistry registry;
}  // namespace

SeamBase::SeamBase(std::string_view name, std::string_view owner, std::string_view why, bool hasDefault)
    : name_(name), owner_(owner), why_(why), hasDefault_(hasDefault) {
  link();
}

// The copy takes its own place in the list and starts with zero unbound calls, so it warns once
// for itself.
SeamBase::SeamBase(const SeamBase& other)
    : bound_(other.bound_), name_(other.name_), owner_(other.owner_), why_(other.why_), hasDefault_(other.hasDefault_) {
  link();
}

SeamBase::~SeamBase() { unlink(); }

void SeamBase::link() { registry.link(*this); }
void SeamBase::unlink() { registry.unlink(*this); }

void SeamBase::noteUnboundCall() const {
  if (unboundCalls_++ > 0) return;
  if (why_.empty()) {
    print_app("Warning: seam %s called unbound (answered by %s); it answers nothing", name_, owner_);
  } else {
    print_app("Warning: seam %s called unbound (answered by %s: %s); it answers nothing", name_, owner_, why_);
  }
}

std::vector<UnboundSeam> unboundSeams() { return registry.unbound(); }

std::size_t liveSeamCount() { return registry.count(); }

std::string wiringLine(const UnboundSeam& seam) {
  // Written by hand to keep the fields in the order a reader scans them.
  return "{\"seam\":" + Value(seam.seam).toJson() + ",\"owner\":" + Value(seam.owner).toJson() +
         ",\"why\":" + Value(seam.why).toJson() + "}";
}

// The bare prefix is refused because it names no screen: "view not built yet: 商城" passes, "view
// not built yet: " does not.
bool isAllowedUnboundReason(std::string_view why) {
  if (why == SeamWhy::kPhoneHost) return true;
  return why.starts_with(SeamWhy::kViewNotBuiltPrefix) && why.size() > SeamWhy::kViewNotBuiltPrefix.size();
}

}  // namespace mj
