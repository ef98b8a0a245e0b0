#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Commands.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/services/RecordingServices.h"
#include "engine/store/DataDir.h"
#include "game/bot/BotRun.h"

namespace app {

int RunBot(const Options& o) {
  // The bot never plays on a child's own save: without --data-dir it starts from a fresh
  // folder of its own and removes it afterwards.
  std::string fresh;
  if (o.dataDir.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "buildsite-bot-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
      std::fprintf(stderr, "buildsite: no temporary folder for the bot's data\n");
      return 2;
    }
    fresh = tmpl;
    bs::DataDir::Set(fresh);
  }
  // The bot's own lines are its output; the game's log stays in the log file unless asked for.
  if (!std::getenv("BUILDSITE_QUIET_LOG")) bs::Log::SetEchoToStderr(false);
  int code = 1;
  {
    bs::EngineOptions eo;
    eo.headless = true;
    eo.windowWidth = o.width;
    eo.windowHeight = o.height;
    bs::Engine engine(eo);
    bs::Services::SetLinks(std::make_unique<bs::RecordingLinks>());
    bs::Services::SetNotifications(std::make_unique<bs::RecordingNotifications>());
    game::BotOptions bo;
    bo.site = o.botSite;
    bo.level = o.botLevel;
    game::BotSummary s = o.botCampaign ? game::RunCampaignBot(engine, stdout)
                                       : game::RunLevelBot(engine, bo, stdout);
    code = s.ok ? 0 : 1;
  }
  if (!fresh.empty()) {
    bs::DataDir::Clear();
    std::error_code ec;
    std::filesystem::remove_all(fresh, ec);
  }
  return code;
}

}  // namespace app
