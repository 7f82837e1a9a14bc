#pragma once

namespace velmora {

// Ends the process at once with this status, the way the tray's Exit does:
// C output is flushed, and nothing else runs: no destructors, no atexit
// handlers, no Qt shutdown, no return into the event loop.
[[noreturn]] void EndProcessNow(int status);

}  // namespace velmora
