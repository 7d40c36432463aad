#pragma once
// The inlay screen's hint line: while `isHide`, it hides itself once a second
// of game time has been counted (the count carries over while `isHide` is off).
#include "platform/Object.h"

class 装备提示 : public eng::Script<装备提示> {
 private:
  float time = 0.f;

 public:
  bool isHide = false;  // scene

  void Update() override;
  float counted() const { return time; }
};
