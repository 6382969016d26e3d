#!/usr/bin/env python3
"""The layer check on throw-away trees: what it lets through and what it names when it refuses."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, 'scripts', 'check-layers')
GRAPH = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ROOT, 'build', 'dev', 'library-graph.txt')

LOW_HIGH = 'library low\ndir low low\nlibrary high\ndir high high\ndep high low public\n'
# The same two libraries in the folders of two bands, low below high.
BANDED = 'band low\nband high\n' + LOW_HIGH


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix='check-layers-')
        self.src = os.path.join(self.dir, 'src')

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, rel, text):
        path = os.path.join(self.dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
        return path

    def run_check(self, graph):
        return subprocess.run([sys.executable, CHECK, '--graph', graph, '--src', self.src],
                              capture_output=True, text=True, timeout=120)

    def mini_tree(self, graph=LOW_HIGH):
        self.write('src/low/A.h', '#pragma once\n')
        self.write('src/high/B.h', '#pragma once\n#include "low/A.h"\n')
        return self.write('graph.txt', graph)

    def test_includes_down_the_graph_pass(self):
        result = self.run_check(self.mini_tree())
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_refusals_name_what_is_wrong(self):
        cases = [
            ('lower includes higher', 'src/low/C.cpp', '#include "high/B.h"\n', LOW_HIGH,
             ['library low includes high/B.h of library high', 'a lower library includes a higher one']),
            ('relative path into another library', 'src/low/C.cpp', '#include "../high/B.h"\n', LOW_HIGH,
             ['by a relative path into library high']),
            ('folder of no library', 'src/other/D.cpp', '#include "low/A.h"\n', LOW_HIGH,
             ['src/other holds code but belongs to no library']),
            ('cycle', 'src/low/C.cpp', '', LOW_HIGH + 'dep low high public\n',
             ['the libraries form a cycle: low -> high -> low']),
            ('private dependency not passed on', 'src/top/E.cpp', '#include "low/A.h"\n',
             'library low\ndir low low\nlibrary high\ndir high high\ndep high low private\n'
             'library top\ndir top top\ndep top high public\n',
             ['library top includes low/A.h of library low (the library does not depend on it)']),
            ('unknown library named', 'src/low/C.cpp', '', LOW_HIGH + 'dep high nowhere public\n',
             ['library high names nowhere']),
            ('folder includes a folder above it', 'src/low/part/C.cpp', '#include "high/B.h"\n',
             BANDED + 'library part\ndir part low/part\ndep part high public\n',
             ['src/low/part/C.cpp:1: folder low includes high/B.h of folder high, a folder above it',
              'the folders from the bottom: low, high']),
            ('library names a library of a folder above', 'src/low/C.cpp', '', BANDED + 'dep low high public\n',
             ['library low of folder low names high of folder high, a folder above it']),
            ('top folder in no band', 'src/other/D.cpp', '#include "low/A.h"\n',
             BANDED + 'library other\ndir other other\ndep other low public\n',
             ['src/other holds code but is no band of the layout']),
        ]
        for name, rel, text, graph, expected in cases:
            with self.subTest(name):
                graph_path = self.mini_tree(graph)
                made = self.write(rel, text)
                result = self.run_check(graph_path)
                os.remove(made)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                for words in expected:
                    self.assertIn(words, result.stdout)

    @unittest.skipUnless(os.path.isfile(GRAPH), 'the build has not written its library graph')
    def test_a_throw_away_upward_include_in_the_project_is_refused(self):
        shutil.copytree(os.path.join(ROOT, 'src'), self.src)
        self.assertEqual(self.run_check(GRAPH).returncode, 0, 'the project itself must pass first')
        self.write('src/engine/core/ThrowAway.cpp', '#include "definitions/core/GameInstance.h"\n')
        result = self.run_check(GRAPH)
        self.assertEqual(result.returncode, 1)
        self.assertIn('src/engine/core/ThrowAway.cpp:1: library engine_core includes definitions/core/GameInstance.h '
                      'of library definitions', result.stdout)

    @unittest.skipUnless(os.path.isfile(GRAPH), 'the build has not written its library graph')
    def test_a_throw_away_include_of_a_higher_folder_names_both_folders(self):
        shutil.copytree(os.path.join(ROOT, 'src'), self.src)
        self.write('src/kinds/entity/ThrowAway.cpp', '#include "screens/hud/GamePlayUi.h"\n')
        result = self.run_check(GRAPH)
        self.assertEqual(result.returncode, 1)
        self.assertIn('src/kinds/entity/ThrowAway.cpp:1: folder kinds includes screens/hud/GamePlayUi.h of folder '
                      'screens, a folder above it', result.stdout)


if __name__ == '__main__':
    unittest.main()
