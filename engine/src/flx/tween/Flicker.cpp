#include "flx/tween/Flicker.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "flx/core/Basic.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/timer/Timer.h"
#include "rt/Error.h"
#include "rt/Num.h"
#include "rt/Trace.h"

namespace flx {
namespace {

// The running flickers of one engine; forgotten at a state switch, when the
// engine drops their timers anyway.
class FlickerRegistry : public EngineService {
 public:
  std::shared_ptr<Flicker> find(const Basic* object) const {
    for (const auto& flicker : flickers_) {
      if (flicker->running() && flicker->object().get() == object) return flicker;
    }
    return nullptr;
  }
  void add(std::shared_ptr<Flicker> flicker) {
    // Flickers whose owner went are forgotten here.
    std::erase_if(flickers_, [](const auto& entry) { return !entry->running(); });
    flickers_.push_back(std::move(flicker));
  }
  void remove(const Flicker* flicker) {
    std::erase_if(flickers_, [&](const auto& entry) { return entry.get() == flicker; });
  }
  void onStateSwitch() override { flickers_.clear(); }

 private:
  std::vector<std::shared_ptr<Flicker>> flickers_;
};

FlickerRegistry& registry() { return G::engine().service<FlickerRegistry>(); }

}  // namespace

std::shared_ptr<Flicker> Flicker::flicker(const std::shared_ptr<Basic>& object, double duration,
                                          double interval, bool endVisibility, bool forceRestart,
                                          Callback onComplete, Basic* owner) {
  if (!object) return nullptr;
  if (onComplete && owner == nullptr) throw rt::Error("flicker: an onComplete needs its owner");
  if (std::shared_ptr<Flicker> running = registry().find(object.get())) {
    if (!forceRestart) return running;
    running->stop();
  }
  auto made = std::make_shared<Flicker>(object, endVisibility, std::move(onComplete));
  registry().add(made);
  made->start(duration, interval, owner != nullptr ? *owner : *object);
  return made;
}

bool Flicker::isFlickering(const std::shared_ptr<Basic>& object) {
  return object && registry().find(object.get()) != nullptr;
}

void Flicker::stopFlickering(const std::shared_ptr<Basic>& object) {
  if (!object) return;
  if (std::shared_ptr<Flicker> running = registry().find(object.get())) running->stop();
}

Flicker::Flicker(const std::shared_ptr<Basic>& object, bool endVisibility, Callback onComplete)
    : object_(object), endVisibility_(endVisibility), onComplete_(std::move(onComplete)) {}

Flicker::~Flicker() {
  if (timer_) timer_->cancel();
}

bool Flicker::running() const { return timer_ && !timer_->finished; }

void Flicker::start(double duration, double interval, Basic& owner) {
  // At least one loop: a duration shorter than the interval would otherwise
  // mean "loop for ever". A duration that counts no loops at all (NaN,
  // negative, or more loops than an Int holds) gets one too, and says so.
  const int whole = interval > 0 ? rt::stdInt(duration / interval) : 1;
  if (!(duration >= 0) || whole == INT_MIN) {
    TRACE("flicker for ", duration, " s every ", interval, " s counts no loops: flickering once");
  }
  const int loops = std::max(1, whole);
  std::weak_ptr<Flicker> self = weak_from_this();
  timer_ = std::make_shared<Timer>(owner);
  timer_->start(interval > 0 ? interval : 0, [self](Timer& timer) {
    if (std::shared_ptr<Flicker> flicker = self.lock()) flicker->onLoop(timer);
  }, loops);
}

void Flicker::stop() {
  if (timer_) timer_->cancel();
  if (std::shared_ptr<Basic> target = object_.lock()) target->visible = true;
  if (Engine* engine = Engine::current()) {
    if (auto* flickers = engine->findService<FlickerRegistry>()) flickers->remove(this);
  }
}

void Flicker::onLoop(Timer& timer) {
  std::shared_ptr<Basic> target = object_.lock();
  std::shared_ptr<Flicker> keep = shared_from_this();
  if (!target || target->destroyed()) {
    // The object is gone: the flicker ends quietly.
    timer.cancel();
    registry().remove(this);
    return;
  }
  target->visible = !target->visible;
  if (!timer.finished) return;
  target->visible = endVisibility_;
  registry().remove(this);
  if (onComplete_) onComplete_(*this);
}

}  // namespace flx
