// The level's spoken lines: the job read out as the instruction box opens, each next job as
// it becomes current, the win greeting the child by name; the voice setting silences them all
// and the sound slider turns them down.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/speech/Speech.h"
#include "game/core/GSFDemo.h"
#include "game/core/VoicePlayer.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace game;

namespace leveltest {
namespace {

class VoiceTest : public LevelTest {
 protected:
  void TearDown() override {
    bs::AudioListener::soundVolume = 1;
    LevelTest::TearDown();
  }
  // Lets the voice's worker finish what it was given and the voice play it.
  void LetTheVoiceSpeak() {
    bs::Speech::WaitIdle();
    Run(0.1);
  }
  // The spoken clips the level has started so far, oldest first.
  std::vector<bs::AudioSystem::PlayRecord> Spoken() {
    std::vector<bs::AudioSystem::PlayRecord> out;
    VoicePlayer* v = VoicePlayer::Find();
    for (const auto& r : bs::AudioSystem::Get().history())
      if (v && r.source.Get() == v->source()) out.push_back(r);
    return out;
  }
  void CompleteTask() {
    bs::GameObject* gc = Obj("GameController");
    ASSERT_NE(gc, nullptr);
    gc->GetComponent<GSFDemo>()->TaskComplete();
  }
};

TEST_F(VoiceTest, TheInstructionIsSpokenAsAClipOfSpeechLength) {
  StartLevel(1, 4);
  LetTheVoiceSpeak();
  auto spoken = Spoken();
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_EQ(VoicePlayer::Find()->line(), "Hospital level 4: finish every job.");
  EXPECT_GT(spoken[0].clip->length(), 1.0f);
  EXPECT_LT(spoken[0].clip->length(), 8.0f);
  EXPECT_GT(spoken[0].gain, 0.0f);
  EXPECT_TRUE(VoicePlayer::Find()->source()->isPlaying());
}

TEST_F(VoiceTest, TheVoiceSettingOffSaysNothing) {
  bs::PlayerPrefs::SetInt("bs.voice", 0);
  GSF_GameController* c = StartLevel(1, 4);
  LetTheVoiceSpeak();
  c->CancelInstruction();
  c->HelpBoxAct();
  LetTheVoiceSpeak();
  EXPECT_TRUE(Spoken().empty());
  for (const auto& r : bs::AudioSystem::Get().history()) EXPECT_NE(r.clip->name, "speech");
}

TEST_F(VoiceTest, TheSoundSliderTurnsTheVoiceDown) {
  bs::PlayerPrefs::SetInt("bs.soundVolume", 25);
  StartLevel(1, 4);
  LetTheVoiceSpeak();
  auto spoken = Spoken();
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_NEAR(spoken[0].gain, 0.25f * spoken[0].volume, 1e-4);
}

TEST_F(VoiceTest, EachNextJobIsSpokenWhenItBecomesCurrentAndTheWinGreetsTheChild) {
  bs::PlayerPrefs::SetString("PlayerName", "Sam");
  GSF_GameController* c = StartLevel(1, 4);
  LetTheVoiceSpeak();
  c->CancelInstruction();
  LetTheVoiceSpeak();
  Level_Data* rec = c->CurrentLevelData();
  ASSERT_NE(rec, nullptr);
  ASSERT_GE(rec->Objectives.size(), 1u);
  EXPECT_EQ(VoicePlayer::Find()->line(), rec->Objectives[0].Instruction);
  for (size_t i = 1; i < rec->Objectives.size(); ++i) {
    CompleteTask();
    EXPECT_EQ(VoicePlayer::Find()->line(), rec->Objectives[i].Instruction) << i;
  }
  CompleteTask();
  Run(c->DelayTime + 0.2);
  EXPECT_EQ(VoicePlayer::Find()->line(), "Well done, Sam!");
  LetTheVoiceSpeak();
  EXPECT_TRUE(VoicePlayer::Find()->source()->isPlaying());
}

}  // namespace
}  // namespace leveltest
