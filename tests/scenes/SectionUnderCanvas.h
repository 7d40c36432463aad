#pragma once
// Loads one section of the main scene, as scene 1 of a test's world, under a
// bare screen canvas "Canvas" standing in for the rest of the scene.
#include "platform/Ui.h"
#include "platform/World.h"
#include "scenes/MainScene.h"

inline void LoadSectionUnderBareCanvas(eng::World& world,
                                       void (*build)(eng::World&, MainSceneContext&)) {
  world.RegisterScene(1, [build](eng::World& w) {
    MainSceneContext ctx;
    eng::GameObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::RectTransform>().Stretch();
    ctx.canvas = &canvas;
    build(w, ctx);
  });
  world.LoadSceneNow(1);
}
