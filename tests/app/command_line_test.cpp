/*
 * Feeds argument lists straight to the command-line parser, without starting the game, and checks
 * the outcome and the options it fills in. Refused input goes through one table, where a row pairs
 * the arguments with a piece of the expected message. Accepted input is checked field by field,
 * including a run length close to the upper limit. A help request is expected to win over a bad
 * value that follows it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using app::ParseOutcome;

struct Refusal {
  // The arguments leave out the program name; the parser gets the list just as it stands here.
  std::vector<std::string> args;
  std::string says;  // a piece of the one-line message
};

TEST(CommandLine, RefusesValuesThatDoNotParseWhole) {
  // Rows that give a longer text pin the wording; rows with just the option's name check that the
  // message points at the right option. Numbers must be used up to their last character, so 5s and
  // 60abc are refused, not read as 5 and 60.
  const std::vector<Refusal> cases = {
      {{"--seconds", "abc"}, "--seconds takes a number of seconds"},
      {{"--seconds", "5s"}, "not \"5s\""},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--seconds", "nan"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},
      {{"--seconds", "1e300"}, "--seconds"},
      {{"--seconds", "99999999999999999999"}, "--seconds"},
      {{"--seconds", ""}, "--seconds"},
      {{"--fps", "60abc"}, "--fps takes a whole number from 1 to 1000, not \"60abc\""},
      {{"--fps", "1e2"}, "not \"1e2\""},
      {{"--fps", "0"}, "--fps"},
      {{"--fps", "1001"}, "--fps"},
      {{"--fps", "6.5"}, "--fps"},
      {{"--fps", "99999999999999999999"}, "--fps"},
      {{"--after", "soon"}, "--after"},
      {{"--window", "1280x720px"}, "--window takes WIDTHxHEIGHT"},
      {{"--window", "x720"}, "--window"},
      {{"--seed", "-3"}, "--seed"},
      {{"--bot", "--site", "9"}, "--site takes a whole number from 0 to 8"},
      {{"--bot", "--site", "one"}, "--site"},
      {{"--bot", "--level", "2x"}, "--level"},
      // Each fits alone, but the frames of the run would not fit the frame counter.
      {{"--seconds", "3000000", "--fps", "1000"}, "more frames than a run can hold"},
      {{"--fps", "1000", "--monkey", "9000000"}, "more frames than a run can hold"},
      {{"--data-dir", ""}, "--data-dir needs a value that is not empty"},
      {{"--screenshot", ""}, "--screenshot needs a value that is not empty"},
      {{"--scene", ""}, "--scene needs a value that is not empty"},
      {{"--input-script", ""}, "--input-script needs a value that is not empty"},
      {{"--scene"}, "--scene needs a value"},
      {{"--headless", "--fps"}, "--fps needs a value"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"--headless", "--seconds", "2", "extra"}, "unknown option extra"},
  };
  for (const Refusal& c : cases) {
    // Fresh options for every row, so values stored before a refusal cannot reach the next one.
    app::Options o;
    app::ParseResult r = app::ParseCommandLine(c.args, o);
    std::string line;
    // Brackets keep an empty argument visible in the failure text, as [].
    for (auto& a : c.args) line += "[" + a + "] ";
    EXPECT_EQ(r.outcome, ParseOutcome::Refused) << line;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << line << "said: " << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << line;
  }
}

TEST(CommandLine, ReadsGoodValuesWhole) {
  app::Options o;
  app::ParseResult r =
      app::ParseCommandLine({"--headless", "--scene", "GamePlay", "--seconds", "2.5", "--fps", "30",
                             "--data-dir", "/tmp/d", "--input-script", "s.txt", "--after", "0.25",
                             "--window", "800x600", "--seed", "7", "--monkey", "12"},
                            o);
  ASSERT_EQ(r.outcome, ParseOutcome::Run) << r.error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "GamePlay");
  EXPECT_DOUBLE_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.inputScript, "s.txt");
  EXPECT_DOUBLE_EQ(o.after, 0.25);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.seed, 7);
  EXPECT_DOUBLE_EQ(o.monkeySeconds, 12);

  // The longest runs that still fit are taken.
  app::Options edge;
  // 2000000 s at 1000 frames a second is 2 billion frames and fits; the 3000000 s row among the
  // refusals makes 3 billion and does not.
  EXPECT_EQ(app::ParseCommandLine({"--seconds", "2000000", "--fps", "1000"}, edge).outcome,
            ParseOutcome::Run);
  EXPECT_EQ(edge.seconds, 2000000);
}

TEST(CommandLine, HelpStopsBeforeTheRest) {
  app::Options o;
  // The value abc would be refused if it were read, so getting Help shows that parsing ended at
  // the first argument.
  EXPECT_EQ(app::ParseCommandLine({"--help", "--fps", "abc"}, o).outcome, ParseOutcome::Help);
  EXPECT_EQ(app::ParseCommandLine({"-h"}, o).outcome, ParseOutcome::Help);
}

}  // namespace
