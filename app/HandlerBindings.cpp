// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "app/HandlerBindings.h"

#include "game/GameSetup.h"
#include "game/Observation.h"
#include "game/Quiz.h"
#include "ui/toolkit/ToolkitContext.h"

namespace quorvel {

void bindHandlers(ToolkitContext& context)
{
    using C = Control;
    // startGame is bound twice, to the created event and to 按钮6, so the first game and every later
    // one go through the same set-up.
    context.onCreated(startGame);
    context.onClicked(C::按钮6, startGame);
    context.onClicked(C::按钮4, startObserving);
    context.onClicked(C::按钮3, stopObserving);
    // onTimer names no control; observeTick answers the context's timer ticks.
    context.onTimer(observeTick);
    context.onClicked(C::按钮1, pickRandomQuestion);
    context.onClicked(C::按钮9, watchOnce);
    context.onClicked(C::按钮2, verifyAnswer);
}

}  // namespace quorvel
