#pragma once
// Small stand-ins for the core tests: an object, a state and a service that
// write what happens to them into a shared log.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flx/core/Basic.h"
#include "flx/core/EngineService.h"
#include "flx/core/State.h"
#include "flx/core/SubState.h"

namespace coretest {

using Log = std::vector<std::string>;

class ProbeObject : public flx::Basic {
 public:
  ProbeObject(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void update(double) override { log_.push_back(name_ + ".update"); }
  void draw() override { log_.push_back(name_ + ".draw"); }

 private:
  std::string name_;
  Log& log_;
};

/// Logs create/destroy and holds one ProbeObject member named after it, so
/// the log shows whether its members were updated or drawn.
template <typename Base>
class Probe : public Base {
 public:
  Probe(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

  void create() override {
    log_.push_back(name_ + ".create");
    this->add(std::make_shared<ProbeObject>(name_, log_));
  }
  void update(double elapsed) override {
    Base::update(elapsed);
    if (onUpdate) onUpdate();
  }
  void destroy() override {
    log_.push_back(name_ + ".destroy");
    Base::destroy();
  }

  std::function<void()> onUpdate;

 private:
  std::string name_;
  Log& log_;
};

using ProbeState = Probe<flx::State>;
using ProbeSubState = Probe<flx::SubState>;

class ProbeService : public flx::EngineService {
 public:
  Log* log = nullptr;
  int subStateResets = 0;
  int focusLost = 0;
  int focusGained = 0;

  void beginStep() override { write("beginStep"); }
  void updateSound(double) override { write("updateSound"); }
  void afterStateUpdate(double) override { write("afterStateUpdate"); }
  void beginDraw() override { write("beginDraw"); }
  void endDraw() override { write("endDraw"); }
  void onStateSwitch() override { write("onStateSwitch"); }
  void onSubStateOpenedWithoutParentUpdate() override { ++subStateResets; }
  void onFocusLost() override { ++focusLost; }
  void onFocusGained() override { ++focusGained; }

 private:
  void write(const std::string& line) {
    if (log != nullptr) log->push_back(line);
  }
};

}  // namespace coretest
