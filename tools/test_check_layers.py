#!/usr/bin/env python3
"""The layering check on a small tree that uses the project's own layer table: the clean tree
passes, and each planted fault is reported against the file that holds it."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

CLEAN = {
    "engine/scene/Object.h": '#pragma once\n#include <string>\n',
    "engine/render/Camera.h": '#pragma once\n#include "engine/scene/Object.h"\n',
    "engine/render/GlBackend.cpp": '#include <epoxy/gl.h>\n#include "engine/render/Camera.h"\n',
    "engine/render/detail/Shaders.h": '#pragma once\n#include <epoxy/gl.h>\n',
    "engine/render/detail/Shaders.cpp": '#include "engine/render/detail/Shaders.h"\n',
    "engine/ui/Button.cpp": '#include "engine/render/Camera.h"\nBS_REGISTER_COMPONENT(Button) {}\n',
    "engine/ui/Types.cpp": 'namespace bs {\nvoid RegisterUiTypes() {\n  BS_TYPE(Button);\n}\n}\n',
    "engine/EngineTypes.cpp": '#include "engine/ui/Types.h"\n',
    "game/level/Spawner.cpp": '#include "engine/render/Camera.h"\n#include "engine/EngineTypes.h"\n',
    "app/main.cpp": '#include "game/GameTypes.h"\n#include "engine/EngineTypes.h"\n',
}

# (file, text appended, words the fault line must hold)
PLANTED = [
    ("engine/scene/Object.h", '#include "game/level/Spawner.h"\n', ["engine/scene/Object.h", "game"]),
    ("engine/scene/Object.cpp", '#include "engine/render/Camera.h"\n',
     ["engine/scene/Object.cpp", "engine/render"]),
    ("engine/log/Log.cpp", '#include "engine/scene/Object.h"\n', ["engine/log/Log.cpp"]),
    ("game/level/Spawner.cpp", "#include <SDL.h>\n", ["game/level/Spawner.cpp", "SDL2"]),
    ("engine/ui/Text.cpp", "#include <btBulletDynamicsCommon.h>\n", ["engine/ui/Text.cpp", "Bullet"]),
    ("engine/ui/Image.cpp", '#include "engine/render/detail/Shaders.h"\n',
     ["engine/ui/Image.cpp", "GL"]),
    ("engine/gadgets/Gadget.cpp", "\n", ["engine/gadgets/Gadget.cpp", "not in the layer table"]),
    ("engine/ui/Slider.cpp", "BS_REGISTER_COMPONENT(Slider) {}\n",
     ["engine/ui/Slider.cpp", "Slider", "Types.cpp"]),
]


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="check_layers_")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def tree(self, name):
        root = os.path.join(self.tmp, name)
        os.makedirs(os.path.join(root, "docs"))
        shutil.copy(os.path.join(ROOT, "docs", "ARCHITECTURE.md"),
                    os.path.join(root, "docs", "ARCHITECTURE.md"))
        for rel, text in CLEAN.items():
            write(root, rel, text)
        return root

    def test_clean_tree_passes(self):
        root = self.tree("clean")
        self.assertEqual(check_layers.check(root), [])
        self.assertEqual(check_layers.main(["check_layers.py", root]), 0)

    def test_each_planted_fault_fails_naming_its_file(self):
        for i, (rel, text, words) in enumerate(PLANTED):
            with self.subTest(file=rel, plant=text.strip()):
                root = self.tree(f"case{i}")
                write(root, rel, text, append=True)
                faults = check_layers.check(root)
                self.assertEqual(len(faults), 1, faults)
                for w in words:
                    self.assertIn(w, faults[0])
                self.assertEqual(check_layers.main(["check_layers.py", root]), 1)

    def test_the_projects_tree_keeps_to_its_table(self):
        self.assertEqual(check_layers.check(ROOT), [])


def write(root, rel, text, append=False):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "a" if append else "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    unittest.main()
