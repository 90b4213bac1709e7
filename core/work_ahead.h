#pragma once

#include <functional>
#include <thread>

namespace kvarvin {

// Work done on a thread of its own while the caller goes on with something else. wait()
// returns once it is done; the object waits for it at the latest when it goes. Where no
// thread can be started the work is not done at all: started() is false, and the caller
// does it itself when it needs it.
class WorkAhead {
  public:
    explicit WorkAhead(std::function<void()> work);
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    bool started() const { return started_; }
    void wait();

  private:
    bool started_ = false;
    std::jthread thread_;  // last: joined before anything the work may use goes
};

}  // namespace kvarvin
