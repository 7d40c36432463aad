/*
 * Checks the two initiative numbers of the battle HUD and the damage popups it builds from digit
 * sprites. Popups go under an actor's world canvas as instances of a template, and the tests read
 * them back as lists of sprite names. No test here ticks the world, so popups neither rise nor
 * expire and stand under the canvas in the order of the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommaLocale.h"
#include "battle/ItemDamagePos.h"
#include "battle/战斗显示Panel.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "scenes/MainScene.h"
#include "scenes/SectionUnderCanvas.h"

namespace {

// The scene's HUD under a bare screen canvas, and an actor with its world
// canvas "CanvasDamage" and a popup template.
class 战斗显示PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Debug::SetMuted(true);
    LoadSectionUnderBareCanvas(world, BuildHudSection);
    hud = world.FindPath("Canvas/战斗显示Panel")->GetComponent<战斗显示Panel>();
    ASSERT_NE(hud, nullptr);

    eng::GameObject& actor = world.CreateObject("Enemy");
    eng::GameObject& canvas = world.CreateObject("CanvasDamage", &actor);
    canvas.AddComponent<eng::Canvas>().worldSpace = true;
    canvasDamage = canvas.ref();
    eng::GameObject& popup = world.CreateTemplate("ItemEnemyDamagePos");
    popup.AddComponent<eng::RectTransform>();
    // Set on the template so that each popup made from it brings its own movement and expiry.
    popup.AddComponent<ItemDamagePos>();
    popupTemplate = popup.ref();
  }
  void TearDown() override { eng::Debug::SetMuted(false); }

  std::string TextAt(const char* path) const {
    return world.FindPath(std::string("Canvas/战斗显示Panel/先机值Panel/") + path)
        ->GetComponent<eng::Text>()
        ->text;
  }

  // The sprite names of the digits of popup i under the actor's canvas.
  std::vector<std::string> Digits(size_t i) const {
    // An index without a popup gives an empty list, and a digit without an image or sprite gives
    // "?", so a failure shows up in the comparison instead of as a null access.
    std::vector<std::string> names;
    const eng::GameObject* popup = canvasDamage->child(i);
    if (popup == nullptr) return names;
    for (const auto& digit : popup->children()) {
      const eng::Image* image = digit->GetComponent<eng::Image>();
      names.push_back(image && image->sprite ? image->sprite->name : "?");
    }
    return names;
  }

  eng::World world;
  战斗显示Panel* hud = nullptr;
  eng::Ref<eng::GameObject> canvasDamage;
  eng::Ref<eng::GameObject> popupTemplate;
};

// Seven digits are enough to print 1000 - 7.9f, which is not exactly 992.1 in a float, as "992.1",
// and to keep 1234567 whole and free of an exponent.
TEST_F(战斗显示PanelTest, InitiativeShowsTheFloatWithUpToSevenSignificantDigits) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {1000.f, "1000"},
      {960.f, "960"},
      {1000.f - 8.f - 8.f, "984"},
      {1000.f - 7.9f, "992.1"},
      {960.f - 24.f * 41.f, "-24"},
      {-0.5f, "-0.5"},
      {1234567.f, "1234567"},
  };
  for (const Case& c : cases) {
    hud->UpdatePlayer先机值(c.value);
    EXPECT_EQ(TextAt("Player先机值"), c.text);
  }
  hud->UpdateEnemy先机值(960.f - 21.f);
  EXPECT_EQ(TextAt("Enemy先机值"), "939");
  // The player's text still holds the last value of the loop, so updating the enemy's number
  // leaves it alone.
  EXPECT_EQ(TextAt("Player先机值"), "1234567");
}

TEST_F(战斗显示PanelTest, InitiativeKeepsItsDecimalPointUnderADecimalCommaLocale) {
  CommaLocale locale;
  // Whether such a locale exists depends on the machine, so its absence skips the test instead of
  // failing it.
  if (!locale.ok()) GTEST_SKIP() << "no locale with a decimal comma can be had here";
  hud->UpdatePlayer先机值(1000.f - 7.9f);
  EXPECT_EQ(TextAt("Player先机值"), "992.1");
}

// The kind selects the sprite prefix, and the two need not be equal: "普攻" uses the sprites named
// "普通". Repeated digits each get an image, so "1000" makes four.
TEST_F(战斗显示PanelTest, ADamagePopupHasOneDigitPerCharacterFromTheKindsSprites) {
  hud->ShowDamage(canvasDamage, popupTemplate, "暴击", "1234");
  hud->ShowDamage(canvasDamage, popupTemplate, "普攻", "7");
  hud->ShowDamage(canvasDamage, popupTemplate, "普攻", "1000");
  ASSERT_EQ(canvasDamage->childCount(), 3u);
  EXPECT_EQ(Digits(0), (std::vector<std::string>{"暴击1", "暴击2", "暴击3", "暴击4"}));
  EXPECT_EQ(Digits(1), (std::vector<std::string>{"普通7"}));
  EXPECT_EQ(Digits(2), (std::vector<std::string>{"普通1", "普通0", "普通0", "普通0"}));
  EXPECT_NE(canvasDamage->child(0)->GetComponent<ItemDamagePos>(), nullptr);
}

TEST_F(战斗显示PanelTest, UnusableArgumentsMakeNoPopupAndOnlyDigitsBecomeImages) {
  hud->ShowDamage(canvasDamage, popupTemplate, "闪避", "12");  // no digit set for this kind
  hud->ShowDamage(eng::Ref<eng::GameObject>{}, popupTemplate, "普攻", "12");
  hud->ShowDamage(canvasDamage, eng::Ref<eng::GameObject>{}, "普攻", "12");
  // None of the three calls above added a child, so the popup made next has index 0.
  EXPECT_EQ(canvasDamage->childCount(), 0u);

  hud->ShowDamage(canvasDamage, popupTemplate, "普攻", "-3x");
  // The minus sign and the letter are skipped without leaving a gap, so "-3x" makes a single
  // image.
  EXPECT_EQ(Digits(0), (std::vector<std::string>{"普通3"}));
  hud->ShowDamage(canvasDamage, popupTemplate, "暴击", "");
  EXPECT_TRUE(Digits(1).empty());
}

}  // namespace
