// The game's voice: a line becomes a clip of speech length on the worker thread, a line said
// before comes back from memory, and text is cleaned before the voice gets it.
#include "engine/speech/Speech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bs::Speech;

TEST(Speech, ALineBecomesAClipOfSpeechLength) {
  auto req = Speech::Say("Bring the steel rods to the green zone.");
  Speech::WaitIdle();
  ASSERT_TRUE(req->done());
  auto clip = req->clip();
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(clip->sampleRate, 0);
  // Eight words said slowly for a child, not a click and not a minute of noise.
  EXPECT_GT(clip->length(), 1.0f);
  EXPECT_LT(clip->length(), 8.0f);
  bool voiced = false;
  for (int16_t s : clip->samples) voiced = voiced || s > 2000 || s < -2000;
  EXPECT_TRUE(voiced);
}

TEST(Speech, ALongerLineIsALongerClip) {
  auto shortLine = Speech::Say("Go!");
  auto longLine = Speech::Say("Drive the truck to the yellow parking spot and then park it.");
  Speech::WaitIdle();
  ASSERT_TRUE(shortLine->clip() && longLine->clip());
  EXPECT_GT(longLine->clip()->length(), shortLine->clip()->length() * 2);
}

TEST(Speech, ALineSaidBeforeIsDoneAtOnceWithTheSameClip) {
  auto first = Speech::Say("Park the truck.");
  Speech::WaitIdle();
  ASSERT_NE(first->clip(), nullptr);
  auto again = Speech::Say("Park  the\ttruck.");  // the same line once cleaned
  EXPECT_TRUE(again->done());
  EXPECT_EQ(again->clip(), first->clip());
}

TEST(Speech, BlankTextIsDoneWithoutAClip) {
  for (const char* text : {"", "   ", "\n\t "}) {
    auto req = Speech::Say(text);
    EXPECT_TRUE(req->done()) << '"' << text << '"';
    EXPECT_EQ(req->clip(), nullptr);
  }
}

TEST(Speech, CancelDropsTheLinesStillWaiting) {
  std::vector<std::shared_ptr<bs::SpeechRequest>> lines;
  for (int i = 0; i < 6; ++i)
    lines.push_back(Speech::Say("Line number " + std::to_string(i) + " of a long list of jobs."));
  Speech::Cancel();
  Speech::WaitIdle();
  for (auto& l : lines) EXPECT_TRUE(l->done());
  // The worker had at most the first line in hand when the rest were dropped.
  EXPECT_EQ(lines.back()->clip(), nullptr);
}

TEST(Speech, CleanFoldsBlanksAndCutsLongLinesAtAWord) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases{
      {"Park the truck.", "Park the truck."},
      {"  Park\n\nthe\ttruck.  ", "Park the truck."},
      {std::string("Go\0!", 4), "Go !"},
      {"\x1b[31mred\x7f", "[31mred"},
  };
  for (const Case& c : cases) EXPECT_EQ(Speech::Clean(c.in), c.out) << c.in;

  std::string words;
  while (words.size() < Speech::kMaxLine + 50) words += "brick ";
  std::string cut = Speech::Clean(words);
  EXPECT_LE(cut.size(), Speech::kMaxLine);
  EXPECT_EQ(cut.substr(cut.size() - 5), "brick");  // a whole word at the end

  // One long word of two-byte letters is cut between letters, never inside one.
  std::string letters;
  while (letters.size() < Speech::kMaxLine + 10) letters += "\xc3\xa9";
  std::string cutLetters = Speech::Clean(letters);
  EXPECT_LE(cutLetters.size(), Speech::kMaxLine);
  EXPECT_EQ(cutLetters.size() % 2, 0u);
}

}  // namespace
