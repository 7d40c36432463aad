#include "scenes/MainScene.h"

void BuildLogSection(eng::World& /*world*/, MainSceneContext& /*ctx*/) {}
