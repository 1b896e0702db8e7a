// The key dispatcher: runs the command of state.input.key, testing the command
// keys in their fixed order; a command may hand over to a later key of the order.
// ESC, the last of the order, opens the exit prompt: the loop's prompt mode
// takes the answer in the steps that follow.
#pragma once

#include "state/simulation_state.h"

void dispatch_key(SimulationState& state);

constexpr int COMMAND_ORDER_LENGTH = 73;

// Key of entry i (0..COMMAND_ORDER_LENGTH - 1) of the command order.
int command_order_key(int i);
