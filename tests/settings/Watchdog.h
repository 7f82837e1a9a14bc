#pragma once
#include <chrono>
#include <future>
#include <optional>
#include <utility>

namespace velmora::testing {

// Runs `work` on a thread of its own and gives its result once it returns, or
// nothing when it has not returned after `limit`: then `unblock` is called,
// which must make `work` return, so that a call that hangs fails its test
// instead of the whole run. The limit is a generous watchdog, not a speed goal.
template <typename Work, typename Unblock>
auto ReturnsWithin(Work work, Unblock unblock, std::chrono::seconds limit = std::chrono::seconds(30))
    -> std::optional<decltype(work())> {
    auto result = std::async(std::launch::async, std::move(work));
    if (result.wait_for(limit) == std::future_status::ready) {
        return result.get();
    }
    unblock();
    result.wait();
    return std::nullopt;
}

}  // namespace velmora::testing
