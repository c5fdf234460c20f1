#include "flx/ui/Event.h"

#include "flx/core/G.h"
#include "flx/core/State.h"

namespace flx::ui {

void sendEvent(std::string_view id, Basic& sender, const rt::Value& data, const std::vector<rt::Value>& params) {
  // Held for the call: the handler may ask for a switch, never for its own end.
  const std::shared_ptr<State> state = G::state();
  if (auto* receiver = dynamic_cast<EventReceiver*>(state.get())) receiver->getEvent(id, sender, data, params);
}

}  // namespace flx::ui
