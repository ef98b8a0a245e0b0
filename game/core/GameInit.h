// The game initialisation step and the progress reset.
#pragma once

namespace game {

// Every scene controller that may start first (main menu, level selection, vehicle selection,
// the level controller) calls this when it starts: the first call of the process creates the
// save record and loads the save file; later calls do nothing. True when the step ran.
bool EnsureGameInitialized();

// The step itself: a fresh record, the save file loaded over it (or written from it), and
// GameManager::Initialized set.
void InitializeGame();

// Starts the saved progress over: the save file holds a fresh record again. The preference
// store is not touched.
void ResetProgress();

}  // namespace game
