// Scene and prefab files: JSON under content/ turned into objects.
//
// A scene file:  {"objects": [OBJECT, ...]}
// A prefab file: {"object": OBJECT}
// OBJECT: {"name": "Truck", "tag": "Player", "layer": 9 or "Vehicle", "active": true,
//          "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//          "components": [{"type": "Rigidbody", "mass": 1200, ...}, ...],
//          "children": [OBJECT, ...]}
// or a prefab instance: {"prefab": "prefabs/Truck.json", "name": ..., "position": ...,
//          "overrides": [{"path": "Body/Arm", "type": "ExcavatorArm", "fields": {...}}],
//          "components": [...extra components...], "children": [...extra children...]}
// References inside a file are paths of names from its roots; inside a prefab, from the
// prefab's root (its own name is the first element).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneReader.h"

namespace bs {

class GameObject;
class Scene;

// Builds the objects of a scene file into `scene` without lifecycle callbacks; on any error
// nothing is left behind. The caller activates the roots.
SceneLoadResult LoadSceneFile(const std::string& file, Scene& scene);
// Same from text (fuzzing and tests); `file` names it in errors.
SceneLoadResult LoadSceneText(const std::string& text, const std::string& file, Scene& scene);
// Builds a scene file's objects into `scene`, which is loaded already (a part of a level that
// is loaded only when it is played). A reference that the file does not hold resolves against
// the roots `scene` had before, so the part may bind the scene's own objects. All or nothing,
// as above; the caller activates the roots.
SceneLoadResult LoadSceneFileInto(const std::string& file, Scene& scene);
// Builds a prefab's root into `scene` (the prefab store), left inactive and not activated.
SceneLoadResult LoadPrefabFile(const std::string& file, Scene& scene);

// The folder that holds the shipped content: $BUILDSITE_CONTENT, else share/buildsite beside
// the program's own folder (bin/../share/buildsite when installed; the build tree links the
// source tree's content/ there).
std::string ContentDir();
// share/buildsite beside the folder of `executable`, as a real path; empty when there is none.
std::string ContentDirBeside(const std::string& executable);
// A content-relative path made absolute; empty when the path tries to leave the folder
// (absolute paths, "..", or a symbolic link on the way that points outside the folder it was
// found in). Folders added with AddContentRoot are searched after the main one (tests add
// their fixtures folder).
std::string ContentPath(const std::string& relative);
void AddContentRoot(const std::string& dir);

// Reads a whole content file (a path from ContentPath). Only a regular file is read: a pipe, a
// device or a folder is refused without waiting on it (a pipe with no writer would hang the
// loader). False with a one-line reason in `error`.
bool ReadContentFile(const std::string& path, std::string& out, std::string& error);

}  // namespace bs
