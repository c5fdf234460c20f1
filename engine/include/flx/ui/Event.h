#pragma once
// How the widgets tell the screen what happened: a widget event goes to the
// running state when it is an EventReceiver, by name:
//
//   class ChartingState : public MusicBeatState, public flx::ui::EventReceiver {
//     void getEvent(std::string_view id, flx::Basic& sender, const rt::Value& data,
//                   const std::vector<rt::Value>& params) override;
//   };
//
// Events are sent from the widget's update, so inside the state's own
// update; the sender is valid for the call. A state that is no receiver
// gets nothing.
#include <string_view>
#include <vector>

#include "rt/Value.h"

namespace flx {
class Basic;
}

namespace flx::ui {

class EventReceiver {
 public:
  virtual ~EventReceiver() = default;
  virtual void getEvent(std::string_view id, Basic& sender, const rt::Value& data,
                        const std::vector<rt::Value>& params) = 0;
};

/// Hands the event to the running state's getEvent, if it has one.
void sendEvent(std::string_view id, Basic& sender, const rt::Value& data = {},
               const std::vector<rt::Value>& params = {});

}  // namespace flx::ui
