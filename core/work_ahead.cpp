#include "core/work_ahead.h"

#include <system_error>
#include <utility>

namespace kvarvin {

WorkAhead::WorkAhead(std::function<void()> work) {
    try {
        thread_ = std::jthread(std::move(work));
        started_ = true;
    } catch (const std::system_error&) {
        // No thread to spare; started() says so.
    }
}

void WorkAhead::wait() {
    if (thread_.joinable())
        thread_.join();
}

}  // namespace kvarvin
