#include "battle/Player_Dodge_State.h"
