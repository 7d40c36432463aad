#include "scenes/MainScene.h"

void BuildBattleSection(eng::World& /*world*/, MainSceneContext& /*ctx*/) {}
