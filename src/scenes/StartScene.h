#pragma once
// The start scene (build index 0) as an asset: the sign-in controller, and on
// the screen canvas the login button, the start button, the loading text and
// an unused loading panel.
#include "platform/World.h"

void BuildStartScene(eng::World& world);
