// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/clock/PreciseTimer.h"

#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace quorvel {

namespace {
// Splits a nanosecond count into whole seconds and the remainder. For example, 1'500'000'000 ns
// gives 1 s and 500'000'000 ns.
timespec toTimespec(std::chrono::nanoseconds ns)
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ns.count() / 1'000'000'000);
    ts.tv_nsec = static_cast<long>(ns.count() % 1'000'000'000);
    return ts;
}
}  // namespace

PreciseTimer::PreciseTimer(std::function<void()> onExpiry) : onExpiry_(std::move(onExpiry))
{
    // steady_clock is CLOCK_MONOTONIC on Linux, so deadlines carry over as is.
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    // When no timerfd can be made, fd_ stays negative and no notifier exists. Every method then
    // returns early and valid() is false.
    if (fd_ < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    // Reading takes the expiry count off the descriptor, so the notifier does not fire again for
    // the same expiry. Several elapsed periods still give one onExpiry_ call.
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        std::uint64_t expirations = 0;
        if (::read(fd_, &expirations, sizeof expirations) == sizeof expirations && expirations > 0 && onExpiry_)
            onExpiry_();
    });
}

PreciseTimer::~PreciseTimer()
{
    // The notifier goes first, so it never watches a descriptor that has already been closed.
    notifier_.reset();
    if (fd_ >= 0)
        ::close(fd_);
}

void PreciseTimer::startAt(std::chrono::steady_clock::time_point deadline)
{
    if (fd_ < 0)
        return;
    itimerspec setting{};
    // The deadline's time since the steady_clock epoch is used as an absolute CLOCK_MONOTONIC time
    // because of TFD_TIMER_ABSTIME.
    setting.it_value = toTimespec(deadline.time_since_epoch());
    if (setting.it_value.tv_sec == 0 && setting.it_value.tv_nsec == 0)
        setting.it_value.tv_nsec = 1;  // zero would disarm
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &setting, nullptr);
}

void PreciseTimer::startPeriodic(std::chrono::nanoseconds period)
{
    if (fd_ < 0)
        return;
    itimerspec setting{};
    // With flags 0 the time is relative: the first expiry is one period from now, then one every
    // period after.
    setting.it_value = toTimespec(period);
    setting.it_interval = toTimespec(period);
    timerfd_settime(fd_, 0, &setting, nullptr);
}

void PreciseTimer::stop()
{
    if (fd_ < 0)
        return;
    itimerspec setting{};
    // An all-zero setting disarms the timer.
    timerfd_settime(fd_, 0, &setting, nullptr);
    std::uint64_t pending = 0;
    [[maybe_unused]] auto ignored = ::read(fd_, &pending, sizeof pending);  // drop an expiry not yet seen
}

}  // namespace quorvel
