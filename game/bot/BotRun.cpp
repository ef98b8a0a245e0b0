#include "game/bot/BotRun.h"

#include <chrono>
#include <filesystem>

#include "engine/data/SceneFile.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/level/GSF_GameController.h"
#include "game/level/LevelModes.h"

namespace game {

namespace {

constexpr const char* kGamePlay = "GamePlay";

void Print(std::FILE* out, const std::string& line) {
  if (!out) return;
  std::fprintf(out, "%s\n", line.c_str());
  std::fflush(out);
}

// Sites in the order the game opens them.
constexpr Site kChain[] = {Site::House,      Site::Hospital,        Site::PoliceStation,
                           Site::AnimalFarm, Site::FootballStadium, Site::ShipPort,
                           Site::Airport,    Site::SpaceStation,    Site::Castle};

}  // namespace

std::string BotSummary::Line() const {
  int won = 0;
  double game = 0;
  for (const LevelReport& r : levels) {
    won += r.won ? 1 : 0;
    game += r.gameSeconds;
  }
  char buf[200];
  std::snprintf(buf, sizeof buf, "bot: %d of %zu levels won, %.0f s of game time in %.1f s", won,
                levels.size(), game, wallSeconds);
  std::string s = buf;
  s += ok ? " - PASS" : " - FAIL";
  return s;
}

bool SiteContentPresent(Site site) {
  std::error_code ec;
  return std::filesystem::exists(
      bs::ContentPath(std::string("sites/") + SiteFolder(site) + "/site.json"), ec);
}

BotSummary RunLevelBot(bs::Engine& engine, const BotOptions& options, std::FILE* out) {
  const auto started = std::chrono::steady_clock::now();
  BotSummary sum;
  const int index = bs::SceneManager::BuildIndexOf(kGamePlay);
  for (Site site : kChain) {
    if (options.site >= 0 && SiteNumber(site) != options.site) continue;
    if (!SiteContentPresent(site)) {
      if (options.site >= 0 || site == Site::House) {
        sum.notes.push_back(std::string(SiteFolder(site)) + ": no site content");
        Print(out, sum.notes.back());
      }
      continue;
    }
    const int levels = ModeOf(site).playableLevels;
    for (int level = 1; level <= levels; ++level) {
      if (options.level > 0 && level != options.level) continue;
      // As the level panel does: the site and the level chosen, then the game-play scene.
      PrefKeys::SelectedMode.Set(SiteNumber(site));
      GameManager::Instance().CurrentLevel = level;
      bs::Time::SetTimeScale(1);
      if (index < 0 || !engine.LoadSceneNow(index)) {
        LevelReport r;
        r.site = site;
        r.level = level;
        r.failure = "the game-play scene did not load";
        sum.levels.push_back(r);
        Print(out, r.Line());
        continue;
      }
      GSF_GameController* gc = GSF_GameController::instance();
      if (gc && static_cast<int>(gc->LevelArray(site).size()) < level) {
        sum.notes.push_back(std::string(SiteFolder(site)) + ": no record of level " +
                            std::to_string(level));
        Print(out, sum.notes.back());
        break;
      }
      LevelBot bot(engine);
      LevelReport r = bot.Play(site, level);
      sum.levels.push_back(r);
      Print(out, r.Line());
    }
  }
  sum.ok = !sum.levels.empty();
  for (const LevelReport& r : sum.levels) sum.ok = sum.ok && r.won;
  bs::Time::SetTimeScale(1);
  sum.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Print(out, sum.Line());
  return sum;
}

BotSummary RunCampaignBot(bs::Engine& engine, std::FILE* out) {
  BotSummary sum;
  (void)engine;
  sum.notes.push_back("campaign: not played yet");
  Print(out, sum.notes.back());
  return sum;
}

}  // namespace game
