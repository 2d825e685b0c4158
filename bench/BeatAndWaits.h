// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// The beat: timed waits and the timer against the machine's own kernel sleep,
// and when the boards really paint during an observation.

namespace quorvel::bench {

void benchWaits(int count);
void benchTimer(int count);
// The observation's paint spacing and CPU, and an idle window's CPU.
void benchObservation();
// The same observation while as many processes as there are cores spin.
void benchObservationUnderLoad();

}  // namespace quorvel::bench
