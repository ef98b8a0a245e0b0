#include "game/bot/LevelBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/frontend/InteriorSelection.h"
#include "game/level/GSF_GameController.h"
#include "game/level/GameTutorial.h"
#include "game/level/LevelModes.h"
#include "game/level/Level_Data.h"
#include "game/machines/Baffle.h"
#include "game/machines/CraneController.h"
#include "game/machines/ForkLiftObject.h"
#include "game/machines/Forks.h"
#include "game/machines/InputHandler.h"
#include "game/machines/MoveMachine.h"
#include "game/machines/Ticks.h"
#include "game/services/HouseAdView.h"
#include "game/tasks/BuildRoad.h"
#include "game/tasks/CementMachineWorking.h"
#include "game/tasks/CollideWithRoadPatch.h"
#include "game/tasks/ContructionArea.h"
#include "game/tasks/Detection.h"
#include "game/tasks/DrillRoad.h"
#include "game/tasks/DrillRock.h"
#include "game/tasks/DropOffItem.h"
#include "game/tasks/ExcavateDirtPile.h"
#include "game/tasks/FenceActivation.h"
#include "game/tasks/FloorTexture.h"
#include "game/tasks/GroundDigging.h"
#include "game/tasks/Level2.h"
#include "game/tasks/Level6.h"
#include "game/tasks/Painter.h"
#include "game/tasks/ParkingPoint.h"
#include "game/tasks/PatchReplacement.h"
#include "game/tasks/Pipe.h"
#include "game/tasks/SteelRodsActivation.h"
#include "game/tasks/TreeTick.h"

namespace game {

namespace {

using bs::GameObject;
using bs::Transform;

// Seconds the bot allows itself beyond an objective's own delay before it calls it stuck.
constexpr double kObjectiveSlack = 10.0;
// Planning: the speed the bot expects to cover ground at, and the least time a drive takes.
constexpr float kPlanSpeed = 3.0f;
constexpr float kPlanLeastDrive = 6.0f;

float Ground(bs::Vector3 a, bs::Vector3 b) {
  float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// The trigger a task object waits on: its own collider, or the first one below it.
bs::Collider* TriggerOf(GameObject* go) {
  if (!go) return nullptr;
  if (auto* c = go->GetComponent<bs::Collider>()) return c;
  return go->GetComponentInChildren<bs::Collider>();
}

bs::Vector3 CentreOf(GameObject* go) {
  if (bs::Collider* c = TriggerOf(go)) return c->bounds().center;
  return go->transform()->position();
}

// How close the part must come to a trigger's centre to be well inside it.
float ArriveRadius(GameObject* go) {
  bs::Collider* c = TriggerOf(go);
  if (!c) return 0.6f;
  bs::Vector3 e = c->bounds().extents;
  return std::clamp(std::min(e.x, e.z) * 0.6f, 0.3f, 2.0f);
}

template <class T>
T* Under(GameObject* fp) {
  return fp ? fp->GetComponentInChildren<T>() : nullptr;
}

// Shown objects under the finish point carrying one of the tags.
std::vector<GameObject*> TaggedUnder(GameObject* fp, std::initializer_list<const char*> tags) {
  std::vector<GameObject*> out;
  if (!fp || !fp->activeInHierarchy()) return out;
  std::vector<Transform*> stack{fp->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) continue;
    for (const char* tag : tags)
      if (go->CompareTag(tag)) out.push_back(go);
    for (Transform* c : t->children()) stack.push_back(c);
  }
  return out;
}

// A cell, tile or seed patch of a counted job: each one is a drive of its own.
bool IsCountedCell(GameObject* go) {
  if (go->CompareTag("Texture") || go->CompareTag("Digged")) return true;
  auto* patch = go->GetComponent<BuildRoad>();
  return patch && patch->crops;
}

// The counted cells under a finish point, shown or not.
int CountedCells(GameObject* fp) {
  int n = 0;
  std::vector<Transform*> stack{fp->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    if (IsCountedCell(t->gameObject())) ++n;
    for (Transform* c : t->children()) stack.push_back(c);
  }
  return n;
}

bool ColliderLive(GameObject* go) {
  bs::Collider* c = go ? go->GetComponent<bs::Collider>() : nullptr;
  return c && c->enabled() && go->activeInHierarchy();
}

// The two-truck pour of a level whose finish point holds its pour spots: the one job on the
// level, which sits outside the finish point so that it runs from the level's start.
Level2* PourJobOf(GameObject* level, GameObject* fp) {
  if (!level || !fp) return nullptr;
  for (Level2* job : level->GetComponentsInChildren<Level2>(true))
    if (!job->parkingArea.empty() && job->parkingArea.front() &&
        job->parkingArea.front()->transform()->parent() == fp->transform())
      return job;
  return nullptr;
}

const char* SiteName(Site s) {
  return SiteFolder(s);
}

}  // namespace

std::string LevelReport::Line() const {
  char buf[256];
  if (won)
    std::snprintf(buf, sizeof buf,
                  "%-10s level %2d: WON    in %6.1f s of game time, objectives %d/%d",
                  SiteName(site), level, gameSeconds, objectivesDone, objectives);
  else
    std::snprintf(buf, sizeof buf,
                  "%-10s level %2d: FAILED after %6.1f s of game time, objectives %d/%d: ",
                  SiteName(site), level, gameSeconds, objectivesDone, objectives);
  return won ? std::string(buf) : std::string(buf) + failure;
}

WinKeys ReadWinKeys(Site site) {
  const LevelMode& m = ModeOf(site);
  WinKeys k;
  if (m.progress) {
    k.progress = m.progress->Get();
  } else {
    k.progress = SaveData::Instance ? SaveData::Instance->Level : 0;
  }
  k.unlock = m.unlock ? m.unlock->Get() : 0;
  k.certificate = m.certificate ? m.certificate->Get() : 0;
  return k;
}

WinKeys ExpectedAfterWin(Site site, int level, int playableLevels, int lockedLevel,
                         const WinKeys& before) {
  const LevelMode& m = ModeOf(site);
  WinKeys after = before;
  // The house counts the next level to play; the other sites count the levels won. Only the
  // level that was next moves it on, and the last level has nothing after it.
  if (level < playableLevels) {
    if (!m.progress && before.progress == level) after.progress = level + 1;
    if (m.progress && before.progress == level - 1) after.progress = level;
  }
  if (level >= lockedLevel) {
    if (m.unlock) after.unlock = 1;
    if (m.certificate && (!m.certificateOnLastLevel || level == playableLevels))
      after.certificate = 1;
  }
  return after;
}

LevelBot::LevelBot(bs::Engine& engine)
    : engine_(engine), log_(std::make_unique<bs::LogCapture>()) {}

LevelBot::~LevelBot() {
  hands_.LiftAll();
  hands_.BetweenFrames();
}

void LevelBot::Fail(const std::string& why) {
  if (report_.failure.empty()) report_.failure = why;
}

bool LevelBot::Frame() {
  if (!report_.failure.empty()) return false;
  hands_.BetweenFrames();
  // A full-screen ad card holds the game: close it as soon as it may be closed, as a parent
  // would.
  if (HouseAdView* ads = HouseAdView::Instance())
    if (GameObject* close = ads->closeButton();
        close && close->activeInHierarchy() && clock_ - lastAdTap_ > 0.5) {
      hands_.Tap(close);
      lastAdTap_ = clock_;
    }
  engine_.Step(kFrame);
  clock_ += kFrame;

  const auto& lines = log_->lines();
  for (; logSeen_ < lines.size(); ++logSeen_) {
    const bs::LogLine& l = lines[logSeen_];
    const std::string tail = " in the inspector !";
    const bool inspector = l.text.size() >= tail.size() &&
                           l.text.compare(l.text.size() - tail.size(), tail.size(), tail) == 0;
    if (l.level == bs::LogLevel::Error)
      Fail("error in the log: " + l.text);
    else if (inspector)
      Fail("scene fault in the log: " + l.text);
  }
  GameManager& gm = GameManager::Instance();
  if (gm.GameStatus == "Loose") Fail("the level was lost");
  if (gm.Objectives < lastCount_) {
    dropsInAction_ += lastCount_ - gm.Objectives;
    report_.objectivesDone += lastCount_ - gm.Objectives;
    lastCount_ = gm.Objectives;
    if (dropsInAction_ > 1)
      Fail("one action completed " + std::to_string(dropsInAction_) + " objectives");
  }
  // The level's length is counted in game time (an ad card holds it); a level whose game time
  // stands still is cut off on the bot's own clock.
  if (bs::Time::time() - startTime_ > deadline_ || clock_ > 2 * deadline_ + 60)
    Fail((doing_.empty() ? std::string("the level did not end") : doing_) +
         " within three times the level's planned length (" +
         std::to_string(static_cast<int>(report_.plannedSeconds)) + " s planned)");
  return report_.failure.empty();
}

template <class F>
bool LevelBot::Until(F done, double seconds, const std::string& what) {
  const double until = clock_ + seconds;
  doing_ = what;
  while (!done()) {
    if (!Frame()) return false;
    if (clock_ > until) {
      Fail(what);
      return false;
    }
  }
  doing_.clear();
  return true;
}

void LevelBot::Steer(GameObject* v, const DriveButtons& b, const DriveGoal& goal) {
  driver_.SetTurnsOnSpot(v->GetComponent<MoveMachine>() != nullptr);
  const bs::Vector3 body = v->transform()->position();
  const bs::Vector3 part = goal.part ? goal.part->position() : body;
  if (v != wayVehicle_ || Ground(goal.target, wayGoal_) > 1.5f || clock_ - wayAt_ > 5.0 ||
      driver_.backOffs() != wayBackOffs_) {
    float radius = 1.2f;
    for (bs::Collider* c : v->GetComponentsInChildren<bs::Collider>())
      if (c->gameObject()->CompareTag("Player")) {
        const bs::Vector3 e = c->bounds().extents;
        radius = std::min(e.x, e.z) + 0.4f;
      }
    routes_.Map(engine_, body, goal.target, radius, v);
    way_ = routes_.Way(body, goal.target);
    wayVehicle_ = v;
    wayGoal_ = goal.target;
    wayAt_ = clock_;
    wayBackOffs_ = driver_.backOffs();
  }
  // Straight for the goal once nothing stands between (or it is close); else corner by corner.
  if (way_.size() <= 1 || Ground(part, goal.target) < 5.0f || routes_.Clear(body, goal.target)) {
    driver_.Drive(v, b, goal, static_cast<float>(kFrame), hands_);
    return;
  }
  while (way_.size() > 1 && Ground(body, way_.front()) < 2.5f) way_.erase(way_.begin());
  DriveGoal corner;
  corner.target = way_.front();
  corner.maxSpeed = goal.maxSpeed;
  corner.arrive = 1.5f;
  driver_.Drive(v, b, corner, static_cast<float>(kFrame), hands_);
}

bool LevelBot::AtControls(GameObject*& v, DriveButtons& b) {
  v = Vehicle();
  b = Buttons();
  if (v && b.complete()) return true;
  driver_.Stop(hands_);
  return false;
}

GameObject* LevelBot::Vehicle() const {
  return gc_ ? gc_->PlayerMain.Get() : nullptr;
}

DriveButtons LevelBot::Buttons() const {
  if (!gc_) return {};
  for (auto panel : {gc_->simpleControls, gc_->grinderControls, gc_->painterControls,
                     gc_->cranControls, gc_->excavatorController}) {
    DriveButtons b = FindDriveButtons(panel.Get());
    if (b.complete()) {
      // A panel whose group is switched off for a pick or a drop does not take touches.
      if (auto* group = panel->GetComponentInParent<bs::CanvasGroup>();
          group && !group->interactable)
        continue;
      return b;
    }
  }
  return {};
}

bs::Transform* LevelBot::PartTagged(const std::string& tag) const {
  GameObject* v = Vehicle();
  if (!v) return nullptr;
  for (bs::Collider* c : v->GetComponentsInChildren<bs::Collider>())
    if (c->gameObject()->CompareTag(tag)) return c->transform();
  return nullptr;
}

template <class T>
bs::Transform* LevelBot::PartWith() const {
  // The part at work now: a machine may carry several (the digger has a dig edge for each dig
  // level, all but the current level's put away).
  GameObject* v = Vehicle();
  if (!v) return nullptr;
  for (T* t : v->GetComponentsInChildren<T>())
    if (t->enabled()) return t->transform();
  return nullptr;
}

float LevelBot::EstimatePlan(const Level_Data& rec) const {
  // The instruction box, the closing level's opening, each objective's drive and delay, the
  // controller's delay and the stars.
  float plan = 2.5f + 8.0f;
  bs::Vector3 at = rec.SpawnPoint
                       ? rec.SpawnPoint->position()
                       : (Vehicle() ? Vehicle()->transform()->position() : bs::Vector3{});
  for (const Objectives_Info& o : rec.Objectives) {
    GameObject* fp = o.FinishPoint.Get();
    if (!fp) continue;
    float delay = 2.0f + 1.5f * static_cast<float>(CountedCells(fp));
    if (auto* p = fp->GetComponentInChildren<ParkingPoint>(true); p && p->last_Level) {
      delay = 1.5f + 3 + 1;
      for (float t : p->animTime) delay += t + 2;
    } else if (fp->GetComponentInChildren<GameTutorial>(true)) {
      delay = 3.5f * static_cast<float>(
                         fp->GetComponentInChildren<GameTutorial>(true)->Instruction.size());
    } else if (fp->GetComponentInChildren<Painter>(true)) {
      delay = 8;
    } else if (fp->GetComponentInChildren<DropOffItem>(true)) {
      delay = 6;
    } else if (auto* job = fp->GetComponentInChildren<Level6>(true)) {
      // Every stop is a drive of its own and a lamp of 2 s.
      bs::Vector3 from = fp->transform()->position();
      delay = 0;
      for (const auto& stop : job->parkingPoints) {
        if (!stop) continue;
        const bs::Vector3 to = stop->transform()->position();
        delay += 2.5f + std::max(kPlanLeastDrive, Ground(from, to) / kPlanSpeed);
        from = to;
      }
    } else if (Level2* pour = PourJobOf(rec.LevelObject.Get(), fp)) {
      // Two pours of 10 s, and the drive from the first spot to the second.
      delay = 2 * (Level2::kPourSeconds + 2 + 1);
      if (pour->parkingArea.size() > 1 && pour->parkingArea[1])
        delay += std::max(kPlanLeastDrive, Ground(fp->transform()->position(),
                                                  pour->parkingArea[1]->transform()->position()) /
                                               kPlanSpeed);
    } else if (auto* d = fp->GetComponentInChildren<Drillable>(true)) {
      // The bit held on it for its time, and the arm brought over it.
      delay = d->drillTime + 4;
    }
    // A counted job (tiles, dig cells) drives every lane: a second a cell, the turns included.
    int cells = 0;
    for (bs::Transform* c : fp->transform()->children())
      if (IsCountedCell(c->gameObject())) ++cells;
    delay += static_cast<float>(cells);
    bs::Vector3 there = fp->transform()->position();
    plan += delay + std::max(kPlanLeastDrive, Ground(at, there) / kPlanSpeed);
    at = there;
  }
  return plan + gc_->DelayTime + 4.0f;
}

LevelReport LevelBot::Play(Site site, int level, bool stopAtControls) {
  report_ = {};
  report_.site = site;
  report_.level = level;
  clock_ = 0;
  deadline_ = std::numeric_limits<double>::max();
  logSeen_ = log_->lines().size();
  driver_ = {};

  // The scene's first frames: Start of the controller spawns the vehicle and the first goal.
  for (int i = 0; i < 2 && Frame(); ++i) {
  }
  gc_ = GSF_GameController::instance();
  Level_Data* rec = gc_ ? gc_->CurrentLevelData() : nullptr;
  if (!gc_ || !rec) {
    Fail("the game-play scene has no record of this level");
    return report_;
  }
  report_.objectives = static_cast<int>(rec->Objectives.size());
  report_.plannedSeconds = EstimatePlan(*rec);
  deadline_ = 3.0 * report_.plannedSeconds;
  startTime_ = bs::Time::time();
  const WinKeys before = ReadWinKeys(site);
  lastCount_ = GameManager::Instance().Objectives;

  bool ok = CloseInstructionBox() && WaitForControls();
  if (stopAtControls) {
    report_.gameSeconds = bs::Time::time() - startTime_;
    return report_;
  }
  for (int k = 0; ok && k < report_.objectives; ++k) ok = PlayObjective(k);
  if (ok) ok = FinishWin();
  hands_.LiftAll();
  report_.gameSeconds = bs::Time::time() - startTime_;
  if (ok) {
    const WinKeys want =
        ExpectedAfterWin(site, level, gc_->PlayableLevels, gc_->lockedmode, before);
    const WinKeys got = ReadWinKeys(site);
    if (got.progress != want.progress)
      Fail("the win left the progress at " + std::to_string(got.progress) + ", not " +
           std::to_string(want.progress));
    else if (got.unlock != want.unlock)
      Fail("the win did not open the next site");
    else if (got.certificate != want.certificate)
      Fail(want.certificate ? "the win did not earn the site's certificate"
                            : "the win earned the certificate too early");
  }
  report_.won = ok && report_.failure.empty();
  return report_;
}

bool LevelBot::CloseInstructionBox() {
  GameObject* close = gc_->cancelInsBtn.Get();
  if (!close) {
    Fail("the instruction box has no close button");
    return false;
  }
  if (!Until([&] { return close->activeInHierarchy(); }, 5.0,
             "the instruction box's close button never came"))
    return false;
  hands_.Tap(close);
  return Until([&] { return !gc_->instruction_Box || !gc_->instruction_Box->activeInHierarchy(); },
               2.0, "the instruction box did not close on a tap");
}

bool LevelBot::WaitForControls() {
  // Closing levels open with a view of the site before the vehicle is handed over.
  return Until(
      [&] {
        for (auto panel : {gc_->simpleControls, gc_->grinderControls, gc_->painterControls,
                           gc_->cranControls, gc_->excavatorController})
          if (panel && panel->activeInHierarchy()) return true;
        return false;
      },
      15.0, "no control panel came up after the instruction box");
}

bool LevelBot::WaitForDrop(int k, double seconds) {
  return Until([&] { return report_.objectivesDone > k; }, seconds,
               "objective " + std::to_string(k + 1) + " did not complete");
}

bool LevelBot::PlayObjective(int k) {
  Level_Data* rec = gc_->CurrentLevelData();
  GameObject* fp = rec->Objectives[static_cast<size_t>(k)].FinishPoint.Get();
  const std::string which = "objective " + std::to_string(k + 1);
  // Once the last objective's build-up is over, the panel comes back; the objective in hand
  // must be the current one and on show.
  if (!Until([&] { return gc_->currentObj.Get() == fp && fp && fp->activeInHierarchy(); }, 5.0,
             which + " is not the current one (out of order?)"))
    return false;
  dropsInAction_ = 0;

  bool ok = false;
  if (auto* tut = Under<GameTutorial>(fp)) {
    ok = Tutorial(k, tut);
  } else if (auto* sel = Under<InteriorSelection>(fp)) {
    ok = Interior(k, sel);
  } else if (!TaggedUnder(fp, {"Paste"}).empty()) {
    ok = Taps(k, fp);
  } else if (auto* painter = Under<Painter>(fp)) {
    ok = Paint(k, painter);
  } else if (auto* lamps = Under<Level6>(fp)) {
    ok = Lamps(k, lamps);
  } else if (auto* roller =
                 Vehicle() ? Vehicle()->GetComponentInChildren<CollideWithRoadPatch>() : nullptr;
             roller && roller->patchParent &&
             roller->patchParent->transform()->IsChildOf(fp->transform())) {
    ok = Resurface(k, fp, roller);
  } else if (auto* rock = Under<DrillRock>(fp)) {
    // The rock first, then the body through the gap into the checkpoint behind it.
    auto* road = Under<BuildRoad>(fp);
    ok = Drill(k, rock, false) &&
         (!road || DriveInto(k, PartTagged("Player"), road->gameObject(), 0, 0.5f));
  } else if (auto* cracked = Under<DrillRoad>(fp)) {
    ok = Drill(k, cracked, true);
  } else if (TreeTick* tree = TreeFor(fp)) {
    ok = Cut(k, tree, fp);
  } else if (auto* park = Under<ParkingPoint>(fp)) {
    float after = 1.5f;
    if (park->last_Level) {
      after += 3 + 1;
      for (float t : park->animTime) after += t + 2;
    }
    ok = DriveInto(k, PartTagged("Player"), park->gameObject(), 0, after);
    if (ok && park->updatePlayer) {
      // The hand-over: the next vehicle answers the panel a moment later.
      GameObject* old = park->currentVehicle();
      ok = Until([&] { return Vehicle() && Vehicle() != old; }, 6.0,
                 which + ": the vehicle was not handed over");
    }
  } else if (auto* pick = Under<ForkLiftObject>(fp); pick && pick->liftType == ForkLiftType::pick) {
    ok = ForkLift(k, fp, pick);
  } else if (auto* drop = Under<DropOffItem>(fp)) {
    bs::Transform* nob = PartTagged("Nob");
    if (!nob) {
      Fail(which + ": the vehicle carries nothing to drop (no Nob)");
      return false;
    }
    ok = Carry(k, nob, drop->gameObject(), 8 + 0.3f * 20);
  } else if (auto* rods = Under<SteelRodsActivation>(fp); rods && rods->drop) {
    ok = Carry(k, PartTagged("Nob"), rods->gameObject(), 3);
  } else if (auto* fence = Under<FenceActivation>(fp)) {
    ok = Carry(k, PartTagged("Nob"), fence->gameObject(), 8);
  } else if (auto picks = TaggedUnder(fp, {"PickWalls", "PickRoof", "PickWood", "rodPick",
                                           "PickSteelFence", "PickUpItem"});
             !picks.empty()) {
    ok = Carry(k, PartWith<Pipe>(), picks.front(), 1);
  } else if (auto tiles = TaggedUnder(fp, {"Texture"}); !tiles.empty()) {
    ok = DriveOverAll(k, PartWith<FloorTexture>(), tiles, 2.5f);
  } else if (auto cells = TaggedUnder(fp, {"Digged"}); !cells.empty()) {
    ok = DriveOverAll(k, PartWith<GroundDigging>(), cells, 3.0f);
  } else if (auto* pile = Under<ExcavateDirtPile>(fp)) {
    ok = Scoop(k, pile->gameObject());
  } else if (auto* road = Under<BuildRoad>(fp)) {
    if (road->crops) {
      std::vector<GameObject*> patches;
      for (BuildRoad* b : fp->GetComponentsInChildren<BuildRoad>())
        patches.push_back(b->gameObject());
      ok = DriveOverAll(k, PartTagged("Nob"), patches, 0);
    } else {
      ok = DriveInto(k, PartTagged("Player"), road->gameObject(), 0, 0.5f);
    }
  } else if (auto* patch = Under<PatchReplacement>(fp)) {
    ok = DriveInto(k, PartTagged("Player"), patch->gameObject(), 0, 0.5f);
  } else if (Level2* pour2 = PourJobOf(rec->LevelObject.Get(), fp)) {
    ok = Pour2(k, pour2);
  } else if (GameObject* pour = PourButton(*rec)) {
    ok = PressWhenShown(k, pour, CementMachineWorking::kSpinUp + CementMachineWorking::kPour + 1);
  } else {
    Fail(which + " (" + fp->name() + "): the bot does not know this kind of job yet");
    return false;
  }
  if (!ok) return false;
  hands_.LiftAll();
  driver_.Stop(hands_);
  // One action, one objective: give a stray second completion a moment to show itself.
  for (int i = 0; i < 3; ++i)
    if (!Frame()) return false;
  return true;
}

bool LevelBot::Carry(int k, bs::Transform* part, GameObject* target, float completesAfter) {
  // The crane brings its hook over the place and lowers it; every other vehicle drives there.
  if (Vehicle() && Vehicle()->GetComponent<CraneController>())
    return CraneInto(k, part, target, completesAfter);
  return DriveInto(k, part, target, 0, completesAfter);
}

bool LevelBot::CraneInto(int k, bs::Transform* part, GameObject* target, float completesAfter) {
  const std::string which = "objective " + std::to_string(k + 1);
  auto* crane = Vehicle()->GetComponent<CraneController>();
  bs::Slider* rope = crane->ropeLength.Get();
  if (!part || !rope) {
    Fail(which + ": the crane has no hook or no rope slider");
    return false;
  }
  bs::Collider* hook = part->gameObject()->GetComponent<bs::Collider>();
  enum class Phase { Travel, Lower, Wait } phase = Phase::Travel;
  DriveGoal goal;
  goal.part = part;
  goal.arrive = std::min(ArriveRadius(target), 0.8f);
  double since = clock_, lastTap = -1;
  driver_.Reset();
  return Until(
      [&] {
        if (report_.objectivesDone > k) return true;
        GameObject* v = nullptr;
        DriveButtons b;
        if (!AtControls(v, b)) return false;
        goal.target = CentreOf(target);
        const bs::Bounds zone = TriggerOf(target) ? TriggerOf(target)->bounds() : bs::Bounds{};
        const bs::Bounds load = hook ? hook->bounds() : bs::Bounds{part->position(), {}};
        const bool over = BotDriver::Arrived(v, goal);
        switch (phase) {
          case Phase::Travel:
            // Hook up while driving, so it swings over walls and piles.
            if (rope->value > rope->minValue + 0.01f && clock_ - lastTap > 0.3) {
              hands_.TapSlider(rope, rope->minValue);
              lastTap = clock_;
            }
            if (over) {
              driver_.Stop(hands_);
              phase = Phase::Lower;
              since = clock_;
              return false;
            }
            Steer(v, b, goal);
            return false;
          case Phase::Lower: {
            if (!over) {
              phase = Phase::Travel;
              return false;
            }
            if (load.min().y <= zone.max().y && load.max().y >= zone.min().y) {
              phase = Phase::Wait;
              since = clock_;
              return false;
            }
            if (clock_ - lastTap < 0.3) return false;
            const float step = load.min().y > zone.max().y ? 0.5f : -0.5f;
            const float next = std::clamp(rope->value + step, rope->minValue, rope->maxValue);
            if (next == rope->value) {
              // The rope's whole length does not meet it from here.
              Fail(which + ": the crane's hook cannot be lowered into " + target->name());
              return true;
            }
            hands_.TapSlider(rope, next);
            lastTap = clock_;
            return false;
          }
          case Phase::Wait:
            if (clock_ - since > completesAfter + 1.0) {
              // Lowered in and nothing happened: hook up, and come at it again.
              phase = Phase::Travel;
              since = clock_;
            }
            return false;
        }
        return false;
      },
      Remaining(), which + " (" + target->name() + ") was not reached by the hook");
}

bool LevelBot::DriveInto(int k, bs::Transform* part, GameObject* target, float maxSpeed,
                         float completesAfter) {
  const std::string which = "objective " + std::to_string(k + 1);
  if (!part) {
    Fail(which + ": the vehicle has no part to bring to " + target->name());
    return false;
  }
  DriveGoal goal;
  goal.part = part;
  goal.maxSpeed = maxSpeed;
  goal.arrive = ArriveRadius(target);
  // The digger's arm tools work behind it: they are backed onto their target. So is a goal
  // straight behind the digger (through the gap it has just drilled open).
  if (GameObject* v = Vehicle(); v && v->GetComponent<InputHandler>()) {
    const bs::Vector3 fwd = v->transform()->forward();
    const bs::Vector3 d = part->position() - v->transform()->position();
    bs::Vector3 to = CentreOf(target) - part->position();
    to.y = 0;
    const float dist = std::sqrt(to.x * to.x + to.z * to.z);
    goal.reverse = bs::Vector3::Dot(d, fwd) < -1.0f ||
                   (dist > 1.0f && dist < 20.0f && bs::Vector3::Dot(to, fwd) < -0.82f * dist);
  }
  driver_.Reset();
  double arrivedAt = -1;
  const double limit = Remaining();
  return Until(
      [&] {
        if (report_.objectivesDone > k) return true;
        GameObject* v = Vehicle();
        goal.target = CentreOf(target);
        DriveButtons b = Buttons();
        if (!v || !b.complete()) {
          // The panel is away (a build-up or a park is running): thumbs off, wait.
          driver_.Stop(hands_);
          return false;
        }
        if (BotDriver::Arrived(v, goal)) {
          driver_.Stop(hands_);
          if (arrivedAt < 0) arrivedAt = clock_;
          // Standing in the trigger and nothing happened: drive off and come back in.
          if (clock_ - arrivedAt < completesAfter + 1.0) return false;
        }
        if (arrivedAt >= 0 && !BotDriver::Arrived(v, goal) &&
            clock_ - arrivedAt > completesAfter + 1.0) {
          arrivedAt = -1;
        }
        if (arrivedAt >= 0 && clock_ - arrivedAt >= completesAfter + 1.0) {
          // Back out a few metres before trying again.
          DriveGoal away = goal;
          bs::Vector3 back = v->transform()->position() - v->transform()->forward() * 6.0f;
          away.target = back;
          away.part = nullptr;
          driver_.Drive(v, b, away, static_cast<float>(kFrame), hands_);
          if (Ground(v->transform()->position(), back) < 1.0f ||
              clock_ - arrivedAt > completesAfter + 5.0)
            arrivedAt = -1;
          return false;
        }
        Steer(v, b, goal);
        return false;
      },
      limit, which + " (" + target->name() + ") was not reached");
}

bool LevelBot::DriveOverAll(int k, bs::Transform* part, const std::vector<GameObject*>& targets,
                            float maxSpeed) {
  const std::string which = "objective " + std::to_string(k + 1);
  if (!part) {
    Fail(which + ": the vehicle has no working part for this job");
    return false;
  }
  DriveGoal goal;
  goal.part = part;
  goal.maxSpeed = maxSpeed;
  GameObject* current = nullptr;
  GameObject* leaving = nullptr;
  driver_.Reset();
  return Until(
      [&] {
        if (report_.objectivesDone > k) return true;
        GameObject* v = nullptr;
        DriveButtons b;
        if (!AtControls(v, b)) return false;
        if (leaving) {
          // Off the cell the part stands on, so that it is entered afresh.
          if (!ColliderLive(leaving) ||
              Ground(leaving->transform()->position(), part->position()) > 1.5f) {
            leaving = nullptr;
          } else {
            Steer(v, b, goal);
            return false;
          }
        }
        // The nearest cell not yet done (its trigger still on).
        if (!current || !ColliderLive(current) || BotDriver::Arrived(v, goal)) {
          current = nullptr;
          GameObject* under = nullptr;
          float best = std::numeric_limits<float>::max();
          for (GameObject* t : targets) {
            if (!ColliderLive(t)) continue;
            // A sown patch waits for nothing more.
            if (auto* road = t->GetComponent<BuildRoad>(); road && !road->seeded()) continue;
            float d = Ground(t->transform()->position(), part->position());
            if (d <= 0.3f) under = t;
            if (d < best && d > 0.3f) {
              best = d;
              current = t;
            }
          }
          if (!current && under) {
            // Only the cell under the part is left, and it did not count (the part came onto
            // it while it rested after the one before): drive on past it and come back.
            bs::Vector3 on = under->transform()->position() - v->transform()->position();
            on.y = 0;
            const float len = std::max(0.1f, std::sqrt(on.x * on.x + on.z * on.z));
            leaving = under;
            goal.target = under->transform()->position() + on * (3.0f / len);
            goal.arrive = 0.5f;
            Steer(v, b, goal);
            return false;
          }
        }
        if (!current) {
          driver_.Stop(hands_);
          return false;
        }
        goal.target = CentreOf(current);
        goal.arrive = ArriveRadius(current);
        Steer(v, b, goal);
        return false;
      },
      Remaining(), which + ": not every cell was driven over");
}

bool LevelBot::Resurface(int k, GameObject* fp, CollideWithRoadPatch* roller) {
  const std::string which = "objective " + std::to_string(k + 1);
  bs::Transform* body = PartTagged("Player");
  GameObject* pad = roller->lastParkingPoint.Get();
  GameObject* patchParent = roller->patchParent.Get();
  if (!body || !pad || !patchParent) {
    Fail(which + ": the road machine has no body, no pad or no patches");
    return false;
  }
  std::vector<GameObject*> patches;
  bool muddy = false;
  for (Transform* t : patchParent->transform()->children()) {
    patches.push_back(t->gameObject());
    muddy = muddy || t->gameObject()->CompareTag("MudRoad");
  }
  driver_.Reset();
  // Mud rolls flat only once the site is watered: stand under the sprinkler first.
  if (auto* area = Under<ContructionArea>(fp); muddy && area) {
    DriveGoal goal;
    goal.part = body;
    goal.arrive = std::min(ArriveRadius(area->gameObject()), 1.0f);
    if (!Until(
            [&] {
              if (GameManager::Instance().canWater) return true;
              GameObject* v = Vehicle();
              DriveButtons b = Buttons();
              if (!v || !b.complete()) return false;
              goal.target = CentreOf(area->gameObject());
              if (BotDriver::Arrived(v, goal))
                driver_.Stop(hands_);
              else
                Steer(v, b, goal);
              return false;
            },
            Remaining(), which + ": the sprinkler did not water the site"))
      return false;
    driver_.Stop(hands_);
  } else if (muddy) {
    Fail(which + ": mud to roll but no sprinkler to water it");
    return false;
  }
  // Every patch: the roller onto it, then on through and off it again (the exit finishes it).
  bs::Transform* drum = roller->transform();
  GameObject* current = nullptr;
  bool leaving = false;
  DriveGoal goal;
  goal.part = drum;
  driver_.Reset();
  if (!Until(
          [&] {
            if (pad->activeInHierarchy() || report_.objectivesDone > k) return true;
            GameObject* v = nullptr;
            DriveButtons b;
            if (!AtControls(v, b)) return false;
            if (current && !ColliderLive(current)) current = nullptr;
            if (!current) {
              leaving = false;
              float best = std::numeric_limits<float>::max();
              for (GameObject* p : patches) {
                if (!ColliderLive(p)) continue;
                const float d = Ground(CentreOf(p), drum->position());
                if (d < best) {
                  best = d;
                  current = p;
                }
              }
              if (!current) return false;  // the pad is on its way
            }
            if (!leaving) {
              goal.target = CentreOf(current);
              goal.arrive = 0.6f;
              if (BotDriver::Arrived(v, goal)) {
                // Straight on through: the far side is where the roller leaves the patch.
                const bs::Vector3 e = TriggerOf(current)->bounds().extents;
                bs::Vector3 ahead = v->transform()->forward();
                ahead.y = 0;
                goal.target = CentreOf(current) + ahead * (std::max(e.x, e.z) + 3.0f);
                goal.arrive = 1.0f;
                leaving = true;
              }
            } else if (BotDriver::Arrived(v, goal)) {
              // Off it and still not finished (mud before the water): come at it again.
              leaving = false;
              return false;
            }
            Steer(v, b, goal);
            return false;
          },
          Remaining(), which + ": the roller did not finish every patch"))
    return false;
  driver_.Stop(hands_);
  if (report_.objectivesDone > k) return true;
  return DriveInto(k, body, pad, 0, 1.5f);
}

GameObject* LevelBot::PourButton(const Level_Data& rec) const {
  // The mixer's Pour button: the one its parking spot shows, or the mixer's own.
  if (GameObject* level = rec.LevelObject.Get())
    for (ParkingPoint* p : level->GetComponentsInChildren<ParkingPoint>(true))
      if (p->isCementMachine && p->cementMachineBtn) return p->cementMachineBtn.Get();
  if (GameObject* v = Vehicle())
    if (auto* mixer = v->GetComponentInChildren<CementMachineWorking>(true))
      return mixer->cementBtn.Get();
  return nullptr;
}

bool LevelBot::TapTool(const std::string& name) {
  GameObject* panel = gc_->excavatorController.Get();
  if (!panel || !panel->activeInHierarchy()) return false;
  for (bs::Button* b : panel->GetComponentsInChildren<bs::Button>())
    if (b->gameObject()->name() == name) return hands_.Tap(b->gameObject());
  return false;
}

bool LevelBot::Scoop(int k, GameObject* pile) {
  const std::string which = "objective " + std::to_string(k + 1);
  // The bucket's lip is the part that scoops and tips: it has a layer of its own.
  bs::Transform* lip = nullptr;
  if (GameObject* v = Vehicle())
    for (bs::Collider* c : v->GetComponentsInChildren<bs::Collider>())
      if (c->gameObject()->layer() == bs::LayerMask::NameToLayer("Bucket")) lip = c->transform();
  GameObject* stick = nullptr;
  if (GameObject* panel = gc_->excavatorController.Get())
    if (bs::Transform* t = panel->transform()->Find("RearJoystick")) stick = t->gameObject();
  if (!lip || !stick) {
    Fail(which + ": no bucket lip or no arm stick to scoop with");
    return false;
  }
  if (!TapTool("Rear0")) {
    Fail(which + ": the bucket's tool button is not on screen");
    return false;
  }
  enum class Phase { Travel, Lower, Raise } phase = Phase::Travel;
  DriveGoal goal;
  goal.part = lip;
  goal.reverse = true;
  goal.arrive = std::max(0.8f, ArriveRadius(pile) * 0.8f);
  double since = clock_;
  driver_.Reset();
  return Until(
      [&] {
        if (report_.objectivesDone > k) return true;
        GameObject* v = Vehicle();
        DriveButtons b = Buttons();
        if (!v || !b.complete()) {
          // A scoop or a tip takes the panel away until the bucket has done.
          driver_.Stop(hands_);
          hands_.Lift(BotHands::kTool);
          return false;
        }
        goal.target = CentreOf(pile);
        switch (phase) {
          case Phase::Travel:
            if (BotDriver::Arrived(v, goal)) {
              driver_.Stop(hands_);
              phase = Phase::Lower;
              since = clock_;
              return false;
            }
            Steer(v, b, goal);
            return false;
          case Phase::Lower:
            // The arm's stick pushed down until the lip is in.
            hands_.HoldAt(BotHands::kTool, stick, {0, -0.9f});
            if (clock_ - since > 6.0) {
              phase = Phase::Raise;
              since = clock_;
            }
            return false;
          case Phase::Raise:
            hands_.HoldAt(BotHands::kTool, stick, {0, 0.9f});
            if (clock_ - since > 3.0) {
              hands_.Lift(BotHands::kTool);
              phase = Phase::Travel;
              goal.arrive = std::max(0.4f, goal.arrive * 0.7f);
            }
            return false;
        }
        return false;
      },
      Remaining(), which + " (" + pile->name() + ") was not reached by the bucket");
}

template <class F>
bool LevelBot::ChooseTool(const std::string& button, F on, const std::string& what) {
  // A tap that lands on a card over the panel (an ad, a hint) does nothing: tap again, as a
  // child would, until the tool is on the arm.
  double lastTap = -10;
  return Until(
      [&] {
        if (on()) return true;
        if (clock_ - lastTap > 0.5) {
          TapTool(button);
          lastTap = clock_;
        }
        return false;
      },
      8.0, what);
}

TreeTick* LevelBot::TreeFor(GameObject* fp) const {
  // A cut: the finish point waits for the logs of a tree that still stands in the level.
  bool logs = false;
  std::vector<Transform*> stack{fp->transform()};
  while (!stack.empty() && !logs) {
    Transform* t = stack.back();
    stack.pop_back();
    logs = t->gameObject()->CompareTag("PickWood");
    for (Transform* c : t->children()) stack.push_back(c);
  }
  Level_Data* rec = gc_->CurrentLevelData();
  GameObject* level = rec ? rec->LevelObject.Get() : nullptr;
  if (!logs || !level) return nullptr;
  TreeTick* best = nullptr;
  float bestD = 8.0f;
  for (TreeTick* t : level->GetComponentsInChildren<TreeTick>()) {
    if (t->gameObject()->destroyRequested()) continue;
    const float d = Ground(t->transform()->position(), fp->transform()->position());
    if (d < bestD) {
      bestD = d;
      best = t;
    }
  }
  return best;
}

bool LevelBot::Cut(int k, TreeTick* tree, GameObject* fp) {
  const std::string which = "objective " + std::to_string(k + 1);
  if (!ChooseTool(
          "Rear2", [&] { return PartWith<Ticks>() && PartWith<Pipe>(); },
          which + ": the cutter did not come on"))
    return false;
  bs::Handle<GameObject> standing(tree->gameObject());
  DriveGoal goal;
  goal.reverse = true;
  driver_.Reset();
  return Until(
      [&] {
        if (report_.objectivesDone > k) return true;
        // The cut takes the panel away until the grab has the tree.
        GameObject* v = nullptr;
        DriveButtons b;
        if (!AtControls(v, b)) return false;
        if (GameObject* t = standing.Get(); t && !t->destroyRequested()) {
          // The cutter into the trunk.
          goal.part = PartWith<Ticks>();
          goal.target = t->transform()->position();
          goal.arrive = 0.4f;
        } else {
          // The tree is down: the grab takes its logs (it usually stands in them already).
          auto logs = TaggedUnder(fp, {"PickWood"});
          if (logs.empty()) {
            driver_.Stop(hands_);
            return false;
          }
          goal.part = PartWith<Pipe>();
          goal.target = CentreOf(logs.front());
          goal.arrive = ArriveRadius(logs.front()) * 0.5f;
        }
        if (!goal.part) return false;
        if (BotDriver::Arrived(v, goal)) {
          driver_.Stop(hands_);
          return false;
        }
        Steer(v, b, goal);
        return false;
      },
      Remaining(), which + ": the tree was not cut and its logs not taken");
}

bool LevelBot::Drill(int k, Drillable* target, bool completes) {
  const std::string which = "objective " + std::to_string(k + 1);
  if (!ChooseTool(
          "Rear1", [&] { return PartWith<Baffle>() != nullptr; },
          which + ": the drill did not come on"))
    return false;
  GameObject* stick = nullptr;
  if (GameObject* panel = gc_->excavatorController.Get())
    if (bs::Transform* t = panel->transform()->Find("RearJoystick")) stick = t->gameObject();
  if (!stick) {
    Fail(which + ": no arm stick to aim the drill with");
    return false;
  }
  bs::Handle<GameObject> object(target->gameObject());
  bs::Collider* body = TriggerOf(target->gameObject());
  if (!body) {
    Fail(which + ": " + target->gameObject()->name() + " has nothing to drill into");
    return false;
  }
  const bs::Bounds shape = body->bounds();
  DriveGoal goal;
  goal.reverse = true;
  goal.target = shape.center;
  goal.arrive = std::clamp(std::min(shape.extents.x, shape.extents.z) * 0.5f, 0.3f, 1.0f);
  double aimingSince = -1;
  driver_.Reset();
  const bool ok = Until(
      [&] {
        if (completes ? report_.objectivesDone > k : !object.Get()) return true;
        GameObject* v = Vehicle();
        DriveButtons b = Buttons();
        auto* bit = v ? v->GetComponentInChildren<Baffle>() : nullptr;
        if (!v || !b.complete() || !bit) {
          driver_.Stop(hands_);
          hands_.Lift(BotHands::kTool);
          return false;
        }
        goal.part = bit->transform();
        // Slowly over the last metres: the bit has to stop on it, not roll past.
        goal.maxSpeed = Ground(bit->transform()->position(), goal.target) < 6.0f ? 1.2f : 0.0f;
        if (!BotDriver::Arrived(v, goal) && aimingSince < 0) {
          hands_.Lift(BotHands::kTool);
          Steer(v, b, goal);
          return false;
        }
        driver_.Stop(hands_);
        if (aimingSince < 0) aimingSince = clock_;
        // Where the bit's ray lands, as the drill itself looks: on the target, hold it there.
        bs::RaycastHit hit;
        const bool on = bs::Physics::Raycast(bit->transform()->position(), bit->transform()->up(),
                                             hit, bit->drillDistance) &&
                        hit.collider->GetComponentInParent<Drillable>() == target;
        if (on) {
          hands_.Lift(BotHands::kTool);
          aimingSince = clock_;
          return false;
        }
        // Off it: the arm up when the bit is down in it, else down towards it; a bit that
        // swung off the target is driven back over it.
        const bool inside = bit->transform()->position().y < shape.max().y;
        hands_.HoldAt(BotHands::kTool, stick, {0, inside ? 0.9f : -0.9f});
        DriveGoal near = goal;
        near.arrive = goal.arrive + 0.6f;
        if (clock_ - aimingSince > 4.0 || !BotDriver::Arrived(v, near)) {
          hands_.Lift(BotHands::kTool);
          aimingSince = -1;
          goal.arrive = std::max(0.3f, goal.arrive * 0.8f);
        }
        return false;
      },
      Remaining(), which + ": the drill did not get through " + target->gameObject()->name());
  hands_.Lift(BotHands::kTool);
  return ok;
}

bool LevelBot::ForkLift(int k, GameObject* fp, ForkLiftObject* pick) {
  const std::string which = "objective " + std::to_string(k + 1);
  GameObject* v = Vehicle();
  Forks* forks = v ? v->GetComponentInChildren<Forks>(true) : nullptr;
  if (!forks) {
    Fail(which + ": the vehicle has no forks");
    return false;
  }
  if (!ChooseTool(
          "Front1", [&] { return forks->gameObject()->activeInHierarchy(); },
          which + ": the forks did not come on"))
    return false;
  // Forks under the pallet: the pick point goes as it hands the pallet over.
  const bs::Handle<GameObject> point = pick->gameObject();
  DriveGoal goal;
  goal.part = forks->transform();
  goal.arrive = ArriveRadius(point.Get());
  driver_.Reset();
  if (!Until(
          [&] {
            if (!point.Get() || !point->activeInHierarchy()) return true;
            GameObject* car = Vehicle();
            DriveButtons b = Buttons();
            if (!car || !b.complete()) {
              driver_.Stop(hands_);
              return false;
            }
            goal.target = CentreOf(point.Get());
            Steer(car, b, goal);
            return false;
          },
          Remaining(), which + ": the forks did not lift the pallet"))
    return false;
  // Then on to the place the pallet goes, which shows once the pallet is up.
  DropOffItem* drop = nullptr;
  if (!Until(
          [&] {
            drop = Under<DropOffItem>(fp);
            return drop != nullptr;
          },
          2.0, which + ": no place to set the pallet down came up"))
    return false;
  return DriveInto(k, forks->transform(), drop->gameObject(), 0, 8 + 0.3f * 20);
}

bool LevelBot::PressWhenShown(int k, GameObject* button, double seconds) {
  const std::string which = "objective " + std::to_string(k + 1);
  if (!Until([&] { return button && button->activeInHierarchy(); }, 10.0,
             which + ": its button never came up"))
    return false;
  hands_.Tap(button);
  return WaitForDrop(k, seconds + kObjectiveSlack);
}

bool LevelBot::Tutorial(int k, GameTutorial* tut) {
  const std::string which = "objective " + std::to_string(k + 1);
  int tapped = 0;
  double tappedAt = -10;
  return Until(
      [&] {
        if (report_.objectivesDone > k) return true;
        // A tip still waiting a second after its tap did not get it (an ad card over it):
        // tap it again.
        if (!tut->waitingForControl() ||
            (tapped == tut->messageNumber() && clock_ - tappedAt < 1.0))
          return false;
        const int i = tut->messageNumber() - 1;
        if (i < 0 || i >= static_cast<int>(tut->Instruction.size())) return false;
        GameObject* msg = tut->Instruction[static_cast<size_t>(i)].Get();
        if (!msg) return false;
        for (bs::Button* b : msg->GetComponentsInChildren<bs::Button>())
          if (hands_.Tap(b->gameObject())) {
            tapped = tut->messageNumber();
            tappedAt = clock_;
            break;
          }
        return false;
      },
      3.5 * static_cast<double>(tut->Instruction.size()) + kObjectiveSlack,
      which + ": the tutorial did not finish");
}

bool LevelBot::Interior(int k, InteriorSelection* sel) {
  const std::string which = "objective " + std::to_string(k + 1);
  GameObject* choice = nullptr;
  if (!Until(
          [&] {
            for (auto& h : sel->selctionBtns)
              if (h && h->activeInHierarchy()) choice = h.Get();
            return choice != nullptr;
          },
          5.0, which + ": no choice to pick"))
    return false;
  hands_.Tap(choice);
  if (!Until([&] { return sel->doneBtn && sel->doneBtn->activeInHierarchy(); }, 5.0,
             which + ": no Done button after a choice"))
    return false;
  // Let the child look at the choice for a moment.
  for (int i = 0; i < 25; ++i)
    if (!Frame()) return false;
  hands_.Tap(sel->doneBtn.Get());
  return WaitForDrop(k, 1 + kObjectiveSlack);
}

bool LevelBot::Taps(int k, GameObject* fp) {
  const std::string which = "objective " + std::to_string(k + 1);
  double lastTap = -10;
  GameObject* tapped = nullptr;
  return Until(
      [&] {
        if (report_.objectivesDone > k) return true;
        // One tap a piece: once the tapped piece has flown off, wait for it to land.
        if (tapped && !tapped->activeInHierarchy()) return false;
        if (clock_ - lastTap < 0.5) return false;
        bs::Camera* cam = bs::Camera::main();
        if (!cam) return false;
        // The lowest-numbered piece still waiting, at its screen point.
        GameObject* slab = nullptr;
        for (GameObject* s : TaggedUnder(fp, {"Paste"}))
          if (!slab || s->name() < slab->name()) slab = s;
        if (!slab) return false;
        bs::Vector3 p = cam->WorldToScreenPoint(CentreOf(slab));
        if (p.z <= 0) return false;
        hands_.TapAt({p.x, p.y});
        tapped = slab;
        lastTap = clock_;
        return false;
      },
      3.75 + kObjectiveSlack, which + ": tapping the pieces placed nothing");
}

bool LevelBot::Paint(int k, Painter* painter) {
  const std::string which = "objective " + std::to_string(k + 1);
  GameObject* button = painter->paintBtn.Get();
  if (!button) {
    Fail(which + ": the wall has no Paint button");
    return false;
  }
  DriveGoal goal;
  goal.part = PartTagged("Player");
  goal.arrive = ArriveRadius(painter->gameObject());
  if (!goal.part) {
    Fail(which + ": the painter has no body to stand in the zone");
    return false;
  }
  driver_.Reset();
  if (!Until(
          [&] {
            if (button->activeInHierarchy()) return true;
            GameObject* v = Vehicle();
            DriveButtons b = Buttons();
            if (!v || !b.complete()) return false;
            goal.target = CentreOf(painter->gameObject());
            Steer(v, b, goal);
            return false;
          },
          Remaining(), which + ": the Paint button never came up"))
    return false;
  driver_.Stop(hands_);
  hands_.Tap(button);
  return WaitForDrop(k, 7 + kObjectiveSlack);
}

bool LevelBot::StopAndPress(int k, const std::vector<bs::GameObject*>& stops,
                            const std::function<int()>& done, GameObject* button,
                            const std::string& job) {
  const std::string which = "objective " + std::to_string(k + 1);
  if (!button) {
    Fail(which + ": the " + job + " has no button");
    return false;
  }
  DriveGoal goal;
  goal.part = PartTagged("Player");
  if (!goal.part) {
    Fail(which + ": the vehicle has no body to stop with");
    return false;
  }
  int tappedFor = -1;
  double tappedAt = -10;
  driver_.Reset();
  return Until(
      [&] {
        if (report_.objectivesDone > k) return true;
        const int at = done();
        if (button->activeInHierarchy()) {
          // At the stop: thumbs off the pedals, one press (again if it did not take).
          driver_.Stop(hands_);
          if (tappedFor != at || clock_ - tappedAt > 1.0) {
            hands_.Tap(button);
            tappedFor = at;
            tappedAt = clock_;
          }
          return false;
        }
        if (tappedFor == at) {
          // Pressed: the job runs its course before the next stop shows.
          driver_.Stop(hands_);
          return false;
        }
        GameObject* sensor = at >= 0 && at < static_cast<int>(stops.size())
                                 ? stops[static_cast<size_t>(at)]
                                 : nullptr;
        GameObject* v = Vehicle();
        DriveButtons b = Buttons();
        if (!sensor || !sensor->activeInHierarchy() || !v || !b.complete()) {
          driver_.Stop(hands_);
          return false;
        }
        goal.target = CentreOf(sensor);
        goal.arrive = ArriveRadius(sensor);
        Steer(v, b, goal);
        return false;
      },
      Remaining(), which + ": the " + job + " did not finish");
}

bool LevelBot::Lamps(int k, Level6* job) {
  // Each stop's sensor, in the order the job shows the stops.
  std::vector<GameObject*> stops;
  for (const auto& stop : job->parkingPoints) {
    GameObject* s = stop.Get();
    auto* d = s ? s->GetComponentInChildren<Detection>(true) : nullptr;
    stops.push_back(d ? d->gameObject() : nullptr);
  }
  return StopAndPress(
      k, stops, [job] { return job->lampCounter; },
      job->lampBtn ? job->lampBtn->gameObject() : nullptr, "lamp job");
}

bool LevelBot::Pour2(int k, Level2* job) {
  // The first spot is the job's own trigger; the second waits on its sensor.
  std::vector<GameObject*> stops{job->gameObject()};
  GameObject* second = job->parkingArea.size() > 1 ? job->parkingArea[1].Get() : nullptr;
  auto* d = second ? second->GetComponentInChildren<Detection>(true) : nullptr;
  stops.push_back(d ? d->gameObject() : nullptr);
  return StopAndPress(
      k, stops, [] { return Level2::truckIndex; },
      job->animatorButton ? job->animatorButton->gameObject() : nullptr, "pour");
}

bool LevelBot::FinishWin() {
  GameObject* panel = gc_->Game_Elements.LevelComplete.Get();
  if (!panel) {
    Fail("the scene has no win panel");
    return false;
  }
  if (!Until([&] { return panel->activeInHierarchy() && bs::Time::timeScale() == 0.0f; },
             gc_->DelayTime + 6.0, "the win panel and its stars did not come"))
    return false;
  if (gc_->isTimerEnabled && gc_->LevelTime < 1.0f)
    Fail("the timed level was won in its last second");
  const size_t first = gc_->Current <= 5 ? 0 : 3;
  for (size_t i = first; i < first + 3 && i < gc_->levelCompletionStars.size(); ++i)
    if (!gc_->levelCompletionStars[i] || !gc_->levelCompletionStars[i]->activeInHierarchy())
      Fail("the win panel shows fewer than three stars");
  return report_.failure.empty();
}

}  // namespace game
