// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace support {

// Ends the test process with a message when a step it guards takes longer than it may, so
// that a read that blocks (a pipe in the place of a file) fails the test instead of hanging it.
class Watchdog {
public:
    Watchdog(std::string step, std::chrono::seconds limit)
        : m_thread([this, step = std::move(step), limit] {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                  std::fprintf(stderr, "%s did not end within %lld s\n", step.c_str(),
                               static_cast<long long>(limit.count()));
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace support
