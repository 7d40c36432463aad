// The progression section of the main scene: the screens under the middle
// area, inactive at the start, with their scripts wired to their widgets; the
// upgrade popup over them.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "platform/Ui.h"
#include "progression/ShopPanel.h"
#include "progression/修炼Panel.h"
#include "progression/兑换Panel.h"
#include "progression/升级提示.h"
#include "progression/心法Panel.h"
#include "progression/招式Panel.h"
#include "progression/角色Panel.h"
#include "scenes/MainScene.h"

namespace {

// SetUp builds the whole main scene through BuildMainScene but ticks no frame, so the test reads
// the object tree as the load leaves it.
class ProgressionSceneTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    world().RegisterScene(kMainSceneIndex, &BuildMainScene);
    world().LoadSceneNow(kMainSceneIndex);
  }
};

// Checks structure only: paths, active flags and attached scripts. No button is clicked and no
// screen is opened.
TEST_F(ProgressionSceneTest, ScreensSitInactiveUnderTheMiddleAreaWithTheirScripts) {
  const eng::GameObject* middle = world().FindPath("Canvas/中部显示Panel");
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->GetComponent<eng::Image>(), nullptr);  // the home screen stays clickable
  const std::string base = "Canvas/中部显示Panel/";
  for (const char* screen : {"角色Panel", "修炼Panel", "心法Panel", "招式Panel", "兑换Panel"}) {
    const eng::GameObject* o = world().FindPath(base + screen);
    // ASSERT_NE leaves the test at the first missing screen, so the lookups after the loop can
    // dereference FindPath's result without null checks of their own.
    ASSERT_NE(o, nullptr) << screen;
    EXPECT_FALSE(o->activeSelf()) << screen;
  }
  EXPECT_NE(world().FindPath(base + "角色Panel")->GetComponent<角色Panel>(), nullptr);
  EXPECT_NE(world().FindPath(base + "修炼Panel")->GetComponent<修炼Panel>(), nullptr);
  EXPECT_NE(world().FindPath(base + "心法Panel")->GetComponent<心法Panel>(), nullptr);
  EXPECT_NE(world().FindPath(base + "招式Panel")->GetComponent<招式Panel>(), nullptr);
  EXPECT_NE(world().FindPath(base + "兑换Panel")->GetComponent<兑换Panel>(), nullptr);
  // The 兑换Panel object carries two scripts, its own and a ShopPanel, so both lookups use the same
  // path.
  EXPECT_NE(world().FindPath(base + "兑换Panel")->GetComponent<ShopPanel>(), nullptr);

  // EXPECT rather than ASSERT lets one run report every missing path. Only the objects' existence
  // is checked here, not their components.
  for (const char* path :
       {"角色Panel/Sword/Normal", "角色Panel/Sword/Icon", "角色Panel/Boot/Icon", "角色Panel/升级",
        "修炼Panel/攻击修炼/修炼", "修炼Panel/防御修炼/修炼", "心法Panel/暴击心法",
        "心法Panel/格挡心法", "心法Panel/升级", "招式Panel/挥剑式", "招式Panel/破剑式",
        "招式Panel/升级", "兑换Panel/银两/加", "兑换Panel/银两/减", "兑换Panel/银两/确认",
        "兑换Panel/经验/加", "兑换Panel/经验/减", "兑换Panel/经验/确认"})
    EXPECT_NE(world().FindPath(base + path), nullptr) << path;

  // The popup hangs directly under Canvas, beside the middle area and not inside it, so its path
  // does not start with `base`.
  const eng::GameObject* popup = world().FindPath("Canvas/升级提示");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_NE(popup->GetComponent<升级提示>(), nullptr);
  const auto* band = popup->GetComponent<eng::Image>();
  ASSERT_NE(band, nullptr);
  EXPECT_FALSE(band->raycastTarget);  // never covers a button
}

}  // namespace
