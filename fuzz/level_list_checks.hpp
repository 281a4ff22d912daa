#pragma once
// The checks the level-list targets share.

namespace fuzz {

/// Chooses the run's level list as the first level load does
/// (CustomSceneManager::LoadLevelList). When there is one: every level number
/// plays a level slot of it (not slot 0), and loading a level's scene by its path
/// loads nothing but a scene file of the asset folder.
void checkLevelList();

}  // namespace fuzz
