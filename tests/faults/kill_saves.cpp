// The kill run: starts the real game's save loop (buildsite --save-loop) on one data folder
// again and again and ends it with SIGKILL at a random moment, as a phone or a pulled plug
// would. After every kill the save must read back as the last round the game reported or the
// one it was writing, the preferences likewise; nothing may be kept aside as damaged, and the
// temporary file a kill leaves must be gone once the next copy has started.
//
//   fault_kill_saves BUILDSITE [KILLS] [SEED]
#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/Commands.h"
#include "engine/store/Files.h"
#include "engine/store/PrefsFile.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/SaveData.h"

extern char** environ;

namespace {

struct Child {
  pid_t pid = -1;
  FILE* out = nullptr;
};

Child Start(const std::string& exe, const std::string& dir) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  posix_spawn_file_actions_addclose(&fa, fds[1]);
  std::vector<std::string> args = {exe, "--save-loop", "--data-dir", dir};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Child c;
  int rc = posix_spawn(&c.pid, exe.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    c.pid = -1;
    return c;
  }
  c.out = ::fdopen(fds[0], "r");
  return c;
}

int TempFiles(const std::string& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (bs::files::IsTempName(e.path().filename().string())) ++n;
  return n;
}

int DamagedFiles(const std::string& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().find(".damaged") != std::string::npos) ++n;
  return n;
}

// The coins of the save and the round in the preferences; false with the reason.
bool ReadBack(const std::string& dir, int& coins, int& prefsRound, std::string& error) {
  std::string bytes;
  game::SaveData record;
  if (!bs::files::ReadAll(dir + "/" + game::GSF_SaveLoad::kFileName, 1 << 16, bytes, error) ||
      !game::SaveData::Deserialize(bytes, record, error)) {
    error = "save: " + error;
    return false;
  }
  coins = record.Coins;
  bs::PrefMap prefs;
  prefsRound = 0;
  std::string path = dir + "/preferences.txt";
  if (bs::files::Exists(path)) {
    if (!bs::files::ReadAll(path, 1 << 20, bytes, error) || !bs::DecodePrefs(bytes, prefs, error)) {
      error = "preferences: " + error;
      return false;
    }
    auto it = prefs.find(app::kSaveLoopKey);
    if (it != prefs.end()) prefsRound = it->second.i;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s BUILDSITE [KILLS] [SEED]\n", argv[0]);
    return 2;
  }
  std::string exe = argv[1];
  long kills = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 300;
  unsigned seed =
      argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : std::random_device{}();
  if (kills < 1) kills = 1;
  setenv("BUILDSITE_QUIET_LOG", "1", 1);
  char tmpl[] = "/tmp/buildsite-kill-XXXXXX";
  if (!::mkdtemp(tmpl)) return 2;
  std::string dir = tmpl;
  std::mt19937 rng(seed);
  // Past the first saves of a start: a start takes a few milliseconds, a round about one.
  std::uniform_int_distribution<int> delayUs(0, 25000);

  int lastCoins = 0, lastPrefs = 0;
  long failures = 0, midSave = 0, leftTemp = 0, totalRounds = 0;
  auto fail = [&](long k, const std::string& why) {
    ++failures;
    std::fprintf(stderr, "kill %ld (seed %u): %s\n", k, seed, why.c_str());
  };
  for (long k = 1; k <= kills && failures < 5; ++k) {
    Child c = Start(exe, dir);
    if (c.pid < 0 || !c.out) {
      fail(k, "cannot start " + exe);
      break;
    }
    char line[256];
    int readyCoins = -1, readyPrefs = -1;
    if (std::fgets(line, sizeof line, c.out) &&
        std::sscanf(line, "ready %d %d", &readyCoins, &readyPrefs) == 2) {
      // The copy before was killed: this one loaded what it left.
      if (readyCoins != lastCoins || readyPrefs != lastPrefs)
        fail(k, "the game loaded " + std::to_string(readyCoins) + "/" + std::to_string(readyPrefs) +
                    ", the files held " + std::to_string(lastCoins) + "/" +
                    std::to_string(lastPrefs));
    } else {
      fail(k, std::string("no ready line, got: ") + line);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(c.pid, SIGKILL);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    int lastSaved = readyCoins;
    while (std::fgets(line, sizeof line, c.out)) {
      int n = 0;
      if (std::sscanf(line, "saved %d", &n) == 1) {
        lastSaved = n;
        ++totalRounds;
      }
    }
    std::fclose(c.out);
    if (!WIFSIGNALED(status)) fail(k, "the game ended before the kill");

    int coins = 0, prefs = 0;
    std::string error;
    if (!ReadBack(dir, coins, prefs, error)) {
      fail(k, "unreadable after the kill: " + error);
      break;
    }
    // The last round reported, or the one being written when the kill came. Before the first
    // report of a copy the preferences may still hold the round of the copy before.
    int prefsOld = lastSaved > readyCoins ? lastSaved : readyPrefs;
    if (coins != lastSaved && coins != lastSaved + 1)
      fail(k, "the save holds round " + std::to_string(coins) + ", expected " +
                  std::to_string(lastSaved) + " or " + std::to_string(lastSaved + 1));
    if (prefs != prefsOld && prefs != lastSaved + 1)
      fail(k, "the preferences hold round " + std::to_string(prefs) + ", expected " +
                  std::to_string(prefsOld) + " or " + std::to_string(lastSaved + 1));
    if (coins != prefs) ++midSave;
    // At most the one or two of the writes this kill cut short: every start clears the ones
    // of the kill before, so they never pile up.
    int temps = TempFiles(dir);
    if (temps > 0) ++leftTemp;
    if (temps > 2) fail(k, std::to_string(temps) + " temporary files after one kill");
    if (DamagedFiles(dir) > 0) fail(k, "a file was kept aside as damaged");
    lastCoins = coins;
    lastPrefs = prefs;
  }
  // A last copy that ends by itself leaves no temporary file at all.
  if (failures == 0) {
    std::string cmd = exe + " --save-loop-rounds 1 --data-dir " + dir + " > /dev/null";
    if (std::system(cmd.c_str()) != 0) fail(kills, "the last copy failed");
    if (int t = TempFiles(dir); t != 0)
      fail(kills, std::to_string(t) + " temporary file(s) left after a clean run");
  }
  std::printf(
      "kill run (seed %u): %ld kill(s), %ld round(s) saved, %ld kill(s) between the save and "
      "the preferences, %ld kill(s) that left a temporary file, %ld fault(s)\n",
      seed, kills, totalRounds, midSave, leftTemp, failures);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return failures == 0 ? 0 : 1;
}
