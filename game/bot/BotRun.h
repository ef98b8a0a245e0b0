// The bot's runs: every level of all nine sites (or the one site and level asked for), each
// played from its start by LevelBot, one line printed per level and a summary line at the end;
// and the campaign, played from a fresh data folder through the front end's own screens from the
// house's first level to the castle's last. A site whose content is missing fails either run.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "game/bot/LevelBot.h"

namespace bs {
class Engine;
}

namespace game {

struct BotOptions {
  int site = -1;  // -1: every site
  int level = 0;  // 0: every level of the site(s)
  bool campaign = false;
};

struct BotSummary {
  std::vector<LevelReport> levels;
  std::vector<std::string> notes;  // sites missing, certificates missing (campaign)
  bool ok = false;
  double wallSeconds = 0;
  std::string Line() const;
};

// True when the site's content file is present in the content folders.
bool SiteContentPresent(Site site);

// Plays the levels in `engine` (headless). Prints to `out` when it is not null.
BotSummary RunLevelBot(bs::Engine& engine, const BotOptions& options, std::FILE* out);

// The campaign through the front end, from the scene the game starts with.
BotSummary RunCampaignBot(bs::Engine& engine, std::FILE* out);

}  // namespace game
