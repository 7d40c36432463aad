#pragma once
// The enemy's dodge reaction; it switches nothing.
#include "platform/Animator.h"

class Enemy_Dodge_State : public eng::StateMachineBehaviour {};
