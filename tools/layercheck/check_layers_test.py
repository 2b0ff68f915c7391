#!/usr/bin/env python3
"""The layer check on small trees: it passes on includes that keep to the
layers and fails, naming file and line, on each one that does not."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")


def write_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, "src", rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


def run(files):
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, files)
        p = subprocess.run([sys.executable, CHECK, os.path.join(root, "src")], capture_output=True, text=True)
        return p.returncode, p.stdout


GOOD = {
    "platform/base/Value.hpp": "#pragma once\n",
    "platform/draw/Geom.hpp": '#pragma once\n#include "platform/base/Value.hpp"\n',
    "platform/display/DisplayObject.hpp": '#pragma once\n#include "platform/draw/Geom.hpp"\n',
    "platform/render/Scene.cpp": '#include "platform/display/DisplayObject.hpp"\n',
    "platform/screen/Display.cpp": '#include "platform/render/IRenderer.hpp"\n#include "Display.hpp"\n',
    "platform/screen/Display.hpp": "#pragma once\n#include <vector>\n",
    "platform/render/IRenderer.hpp": "#pragma once\n",
    "platform/net/Http.hpp": '#pragma once\n#include "platform/base/Value.hpp"\n#include "nothere/Gone.hpp"\n',
    "services/fooService/FooService.cpp": '#include "platform/screen/Display.hpp"\n#include "core/ICore.hpp"\n',
    "core/ICore.hpp": '#pragma once\n#include "platform/net/Http.hpp"\n',
    "Registry.hpp": '#pragma once\n#include "core/ICore.hpp"\n',
    "main.cpp": '#include "services/fooService/FooService.cpp"\n',
    "gameBase/interfaces/IThing.hpp": "#pragma once\n",
    "gameBase/views/View.hpp": '#pragma once\n#include <gameBase/interfaces/IThing.hpp>\n',
    "gameBase/controllers/Controller.cpp": '#define VIEW "gameBase/views/View.hpp"\n#include VIEW\n',
}


class LayerCheck(unittest.TestCase):
    def test_a_tree_within_its_layers_passes(self):
        code, out = run(GOOD)
        self.assertEqual(code, 0, out)

    def test_each_wrong_include_fails_with_its_file_and_line(self):
        cases = [
            # a layer below including one above
            ("core/Core.cpp", '// the core\n#include "core/ICore.hpp"\n#include "services/fooService/FooService.cpp"\n',
             "src/core/Core.cpp:3: includes services/fooService/FooService.cpp"),
            ("platform/base/Bad.hpp", '#pragma once\n#include "platform/net/Http.hpp"\n',
             "src/platform/base/Bad.hpp:2: includes platform/net/Http.hpp"),
            ("platform/net/Bad.cpp", '#include "platform/display/DisplayObject.hpp"\n',
             "src/platform/net/Bad.cpp:1: includes platform/display/DisplayObject.hpp"),
            # inside the display stack: upwards, and beside on one step
            ("platform/display/Bad.hpp", '#pragma once\n\n#include "platform/render/IRenderer.hpp"\n',
             "src/platform/display/Bad.hpp:3: includes platform/render/IRenderer.hpp"),
            ("platform/device/Bad.cpp", '#include "platform/render/IRenderer.hpp"\n',
             "src/platform/device/Bad.cpp:1: includes platform/render/IRenderer.hpp"),
            # an include relative to the file's own folder
            ("platform/draw/Bad.cpp", '#include "../display/DisplayObject.hpp"\n',
             "src/platform/draw/Bad.cpp:1: includes platform/display/DisplayObject.hpp"),
            # both include forms and an include through a macro the file defines
            ("core/Angled.cpp", '#include <services/fooService/FooService.cpp>\n',
             "src/core/Angled.cpp:1: includes services/fooService/FooService.cpp"),
            ("core/Macro.cpp", '#define FOO <services/fooService/FooService.cpp>\n#include FOO\n',
             "src/core/Macro.cpp:2: includes services/fooService/FooService.cpp"),
            ("core/Unknown.cpp", '#include SOMEWHERE\n',
             "src/core/Unknown.cpp:1: includes SOMEWHERE, a macro this file does not define"),
            # inside a game layer: upwards, beside on one step, and a file no step names
            ("gameBase/interfaces/IBad.hpp", '#pragma once\n#include "gameBase/views/View.hpp"\n',
             "src/gameBase/interfaces/IBad.hpp:2: includes gameBase/views/View.hpp: inside gameBase/ interfaces "
             "may not include views, which stands above it"),
            ("gameBase/views/Bad.cpp", '#define C "gameBase/controllers/Controller.cpp"\n#include C\n',
             "src/gameBase/views/Bad.cpp:2: includes gameBase/controllers/Controller.cpp: inside gameBase/ views "
             "may not include controllers, which stands above it"),
            ("gameBase/enum/Bad.hpp", '#pragma once\n#include <gameBase/interfaces/IThing.hpp>\n',
             "src/gameBase/enum/Bad.hpp:2: includes gameBase/interfaces/IThing.hpp: inside gameBase/ enum "
             "may not include interfaces, which stands beside it"),
            ("gameBase/Stray.hpp", "#pragma once\n", "src/gameBase/Stray.hpp:1: no step of gameBase/ names this file"),
            # a folder no layer names
            ("elsewhere/Thing.hpp", "#pragma once\n", "src/elsewhere/Thing.hpp:1: the folder elsewhere/ belongs to no layer"),
        ]
        for rel, text, expected in cases:
            with self.subTest(rel=rel):
                code, out = run({**GOOD, rel: text})
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
                self.assertEqual(len(out.strip().splitlines()), 1, out)


if __name__ == "__main__":
    unittest.main()
