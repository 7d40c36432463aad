#pragma once
// The player's dodge reaction; it switches nothing.
#include "platform/Animator.h"

class Player_Dodge_State : public eng::StateMachineBehaviour {};
