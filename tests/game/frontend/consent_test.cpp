// The consent screen: a loading pause, then the dialogue on the first launch only, and the
// start-up hand-over whichever answer the grown-up gives.
#include <gtest/gtest.h>

#include "game/core/PrefKeys.h"
#include "tests/game/frontend/FrontendTest.h"

namespace {

using fetest::FrontendTest;

class ConsentTest : public FrontendTest {
 protected:
  void OpenConsent() {
    Open("Consent");
    ASSERT_EQ(SceneName(), "Consent");
  }
};

TEST_F(ConsentTest, FirstLaunchAsksAfterTheLoadingPauseAndYesIsRemembered) {
  PrefKeys::IsFirstTime.Set(0);
  OpenConsent();
  Run(4.8);
  EXPECT_TRUE(Shown("Canvas/LoadingScreen"));
  EXPECT_FALSE(Shown("Canvas/Consent/Dialog"));
  Run(0.4);
  EXPECT_FALSE(Shown("Canvas/LoadingScreen"));
  ASSERT_TRUE(Shown("Canvas/Consent/Dialog"));
  // The dialogue waits for an answer: nothing moves on by itself.
  Run(3);
  EXPECT_EQ(SceneName(), "Consent");
  Tap("Canvas/Consent/Dialog/Dialog/Yes");
  engine->RunFrames(2, 50);
  EXPECT_EQ(SceneName(), "Startup");
  EXPECT_EQ(PrefKeys::IsFirstTime.Get(), 1);
}

TEST_F(ConsentTest, NoGoesOnButAsksAgainAtTheNextLaunch) {
  PrefKeys::IsFirstTime.Set(0);
  OpenConsent();
  Run(5.2);
  Tap("Canvas/Consent/Dialog/Dialog/No");
  engine->RunFrames(2, 50);
  EXPECT_EQ(SceneName(), "Startup");
  EXPECT_EQ(PrefKeys::IsFirstTime.Get(), 0);
}

TEST_F(ConsentTest, ALaterLaunchSkipsTheDialogueAfterThePause) {
  PrefKeys::IsFirstTime.Set(1);
  OpenConsent();
  Run(4.8);
  EXPECT_EQ(SceneName(), "Consent");
  EXPECT_FALSE(Shown("Canvas/Consent/Dialog"));
  Run(0.4);
  engine->RunFrames(2, 50);
  EXPECT_EQ(SceneName(), "Startup");
}

// The pause runs on game time, as every scene start sets it running.
TEST_F(ConsentTest, ThePauseIsGameTime) {
  PrefKeys::IsFirstTime.Set(0);
  OpenConsent();
  bs::Time::SetTimeScale(0.5f);
  Run(6);
  EXPECT_FALSE(Shown("Canvas/Consent/Dialog"));
  Run(4.4);
  EXPECT_TRUE(Shown("Canvas/Consent/Dialog"));
}

}  // namespace
