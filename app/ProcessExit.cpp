#include "app/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

namespace velmora {

void EndProcessNow(int status) {
    std::fflush(nullptr);
    // Every change was saved when it was made. Running static destructors or
    // Qt's shutdown here, from inside a handler in the middle of the event
    // loop with the main dialog still alive, is what makes exits crash; the
    // system reclaims the windows, the tray item and the bus connection.
    std::_Exit(status);
}

}  // namespace velmora
