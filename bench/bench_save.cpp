// Writing the save file and the preference file, as the win step and the coin store do, and
// the encoding alone. The writes flush to storage, so their figures depend on the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/BenchMain.h"
#include "engine/log/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameInit.h"
#include "game/core/PrefKeys.h"
#include "game/core/SaveData.h"

using namespace game;

namespace {

class BenchDataDir {
 public:
  BenchDataDir() {
    char tmpl[] = "/tmp/buildsite-bench-XXXXXX";
    path_ = ::mkdtemp(tmpl);
    bs::Log::SetEchoToStderr(false);
    bs::DataDir::Set(path_);
  }
  ~BenchDataDir() {
    bs::DataDir::Clear();
    std::filesystem::remove_all(path_);
  }

 private:
  std::string path_;
};

void BM_EncodeSaveRecord(benchmark::State& state) {
  SaveData record;
  record.Level = 12;
  record.Coins = 4500;
  for (auto _ : state) benchmark::DoNotOptimize(record.Serialize());
}
BENCHMARK(BM_EncodeSaveRecord);

void BM_DecodeSaveRecord(benchmark::State& state) {
  std::string bytes = SaveData().Serialize();
  SaveData out;
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(SaveData::Deserialize(bytes, out, error));
}
BENCHMARK(BM_DecodeSaveRecord);

void BM_SaveProgress(benchmark::State& state) {
  BenchDataDir dir;
  InitializeGame();
  for (auto _ : state) {
    ++SaveData::Instance->Coins;
    if (!GSF_SaveLoad::SaveProgress()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond);

// Every key of the game set, one changed per save, as a task object's immediate flush does.
void BM_SavePreferences(benchmark::State& state) {
  BenchDataDir dir;
  for (const auto& k : PrefKeys::kAll) {
    if (k.type == PrefKeys::PrefType::Int)
      bs::PlayerPrefs::SetInt(k.name, 1);
    else
      bs::PlayerPrefs::SetString(k.name, "Player One");
  }
  int n = 0;
  for (auto _ : state) {
    PrefKeys::rodDrop.Set(++n);
    if (!bs::PlayerPrefs::Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SavePreferences)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bs::bench::Main(argc, argv);
}
