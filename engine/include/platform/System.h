#pragma once
// Process exit as game code asks for it. The exit unwinds to the program's
// entry as an rt::ExitRequest, so destructors run and the entry returns the
// code; nothing calls std::exit behind the engine's back.
namespace platform {

class System {
 public:
  [[noreturn]] static void exit(int code);
};

}  // namespace platform
