/*
 * Ends the program by throwing rt::ExitRequest, so the stack unwinds to whoever catches it.
 */
#include "platform/System.h"

#include "rt/Error.h"

namespace platform {

void System::exit(int code) { throw rt::ExitRequest{code}; }

}  // namespace platform
