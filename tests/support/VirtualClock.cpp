// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "tests/support/VirtualClock.h"

#include <algorithm>

namespace quorvel::test {

void VirtualClock::wait(int ms)
{
    // A non-positive wait, or any wait after shutdown, returns without moving time.
    if (ms <= 0 || shutDown_)
        return;
    ++waitsStarted_;
    // Waits may nest when a tick or action itself waits. depth_ and maxDepth_ record how deeply.
    ++depth_;
    maxDepth_ = std::max(maxDepth_, depth_);
    runUntil(now_ + ms);
    --depth_;
}

void VirtualClock::advance(std::int64_t ms)
{
    runUntil(now_ + ms);
}

void VirtualClock::at(std::int64_t time, std::function<void()> action)
{
    // The order number makes actions due at the same time run in the order they were scheduled.
    actions_.push_back(Action{time, nextOrder_++, std::move(action)});
}

void VirtualClock::setTimerPeriod(int ms)
{
    // Setting a period rearms the timer a full period from now with a fresh order, so an action
    // already scheduled for that instant runs before the tick. A period of 0 stops ticking.
    period_ = shutDown_ ? 0 : std::max(ms, 0);
    nextTick_ = now_ + period_;
    tickOrder_ = nextOrder_++;
}

void VirtualClock::shutdown()
{
    // After shutdown runUntil exits its loop, and pending actions never run.
    shutDown_ = true;
    period_ = 0;
}

void VirtualClock::runUntil(std::int64_t target)
{
    // Re-scan after every step: whatever ran may have scheduled, armed or
    // stopped something, and nested waits may already have moved time on.
    while (!shutDown_) {
        auto next = std::min_element(actions_.begin(), actions_.end(), [](const Action& a, const Action& b) {
            return a.time != b.time ? a.time < b.time : a.order < b.order;
        });
        const bool actionDue = next != actions_.end() && next->time <= target;
        const bool tickDue = period_ > 0 && nextTick_ <= target;
        if (!actionDue && !tickDue)
            break;
        const bool tickFirst =
            tickDue && (!actionDue || nextTick_ < next->time || (nextTick_ == next->time && tickOrder_ < next->order));
        if (tickFirst) {
            // A nested wait may already have moved now_ past this item's time, so time never goes
            // backwards.
            now_ = std::max(now_, nextTick_);
            nextTick_ += period_;
            tickOrder_ = nextOrder_++;
            ++ticks_;
            if (onTick_)
                onTick_();
        } else {
            now_ = std::max(now_, next->time);
            // The action is moved out and erased before it runs, because it may schedule more and
            // reallocate actions_.
            auto run = std::move(next->run);
            actions_.erase(next);
            run();
        }
    }
    // Time always reaches the target. A wait(100) from 0 with period 40 ticks at 40 and 80, ends
    // at 100, and leaves the next tick at 120.
    now_ = std::max(now_, target);
}

}  // namespace quorvel::test
