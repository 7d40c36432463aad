#include "scenes/MainScene.h"

void BuildHudSection(eng::World& /*world*/, MainSceneContext& /*ctx*/) {}
