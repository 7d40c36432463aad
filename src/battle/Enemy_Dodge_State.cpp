#include "battle/Enemy_Dodge_State.h"
