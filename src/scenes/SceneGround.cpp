#include "scenes/MainScene.h"

void BuildGroundSection(eng::World& /*world*/, MainSceneContext& /*ctx*/) {}
