#include "scenes/MainScene.h"

void BuildAudioSection(eng::World& /*world*/, MainSceneContext& /*ctx*/) {}
