#include "shell/EntryGuard.h"

#include <exception>

#include "platform/MessageBox.h"
#include "rt/Error.h"

int runGuarded(const std::function<int()>& entry) {
  try {
    return entry();
  } catch (const rt::ExitRequest& exit) {
    return exit.code;
  } catch (const std::exception& error) {
    // rt::Error, and whatever the libraries below throw (out of memory...).
    platform::MessageBox::showError("Error", error.what());
  } catch (...) {
    platform::MessageBox::showError("Error", "null");
  }
  return -1;
}
