#!/usr/bin/env python3
"""check-tidy's cache on throw-away checkouts: what a run stores, what the next one replays, and what a
changed header or --all makes it check again."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, 'scripts', 'check-tidy')
CLANG_TIDY = shutil.which(os.environ.get('CLANG_TIDY') or 'clang-tidy-22') or shutil.which('clang-tidy')
COMPILER = shutil.which('c++')
NINJA = shutil.which('ninja')

HEADER = '#pragma once\n\ninline int first(int value) { return value; }\n'
# modernize-use-nullptr reports it, in the header (the header filter takes src/).
SEEDED = HEADER + '\ninline int *none() { return 0; }\n'
# o.h is a system header outside the checkout: a key names it by its absolute path.
SOURCE = '#include <o.h>\n\n#include "h.h"\n\nint twice(int value) { return first(value) * 2; }\n'
# A build.ninja as CMake's would compile the unit: gcc-style deps in ninja's deps log.
MANIFEST = '''rule cxx
  command = {compiler} -std=c++20 -isystem {outside} -MD -MT $out -MF $out.d -o $out -c $in
  deps = gcc
  depfile = $out.d
build CMakeFiles/a.dir/a.cpp.o: cxx {tree}/src/a.cpp
'''


@unittest.skipUnless(CLANG_TIDY and COMPILER, 'clang-tidy and a C++ compiler are needed')
class CheckTidyCacheTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix='check-tidy-')
        self.cache = os.path.join(self.dir, 'cache')
        # Between the clones' folders (first/, second/) in name order, as /usr is between /tmp and /work.
        self.outside = os.path.join(self.dir, 'outside')
        self.write(os.path.join(self.outside, 'o.h'), '#pragma once\n')
        self.tree = self.checkout('one')

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, path, text):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)

    def checkout(self, name, header=HEADER):
        """A tiny checkout: the project's .clang-tidy, src/a.cpp including src/h.h, a compile database."""
        tree = os.path.join(self.dir, name)
        os.makedirs(tree)
        shutil.copy(os.path.join(ROOT, '.clang-tidy'), tree)
        self.write(os.path.join(tree, 'src', 'a.cpp'), SOURCE)
        self.write(os.path.join(tree, 'src', 'h.h'), header)
        build = os.path.join(tree, 'build', 'dev')
        self.write_database(build, f'-isystem {self.outside}', 'CMakeFiles/a.dir/a.cpp.o',
                            os.path.join(tree, 'src', 'a.cpp'))
        return tree

    def write_database(self, build, flags, obj, source):
        """A compile database of one entry, as CMake writes them."""
        self.write(os.path.join(build, 'compile_commands.json'), f'''[{{
  "directory": "{build}",
  "command": "{COMPILER} -std=c++20 {flags} -o {obj} -c {source}",
  "file": "{source}"
}}]
''')

    def run_check(self, tree, *args, **settings):
        env = dict(os.environ, CHECK_TIDY_ROOT=tree, CHECK_TIDY_BUILD=os.path.join(tree, 'build', 'dev'),
                   ROADHAVEN_TIDY_CACHE=self.cache, CLANG_TIDY=CLANG_TIDY)
        env.update(settings)
        result = subprocess.run(['bash', CHECK, '-j', '1', *args], capture_output=True, text=True, timeout=300,
                                env=env)
        return result, result.stdout + result.stderr

    def stored_results(self):
        folder = os.path.join(self.cache, 'results')
        return sorted(os.path.join(d, n) for d, _, names in os.walk(folder) for n in names)

    def test_verdicts_are_stored_replayed_and_checked_again_when_a_header_changes(self):
        header = os.path.join(self.tree, 'src', 'h.h')
        finding = f'{header}:5:29: error: use nullptr [modernize-use-nullptr'
        steps = [
            # (what happens first, arguments, exit code, checked, from the cache, words the output has)
            ('a clean run stores its verdict', None, [], 0, 1, 0, ['check-tidy: 1 sources clean']),
            ('a second run checks nothing', None, [], 0, 0, 1, ['check-tidy: 1 sources clean']),
            ('a finding seeded in the header fails the unit', SEEDED, [], 1, 1, 0,
             [f'== {self.tree}/src/a.cpp', finding, '1 distinct findings from 1 of 1 sources']),
            ('the cached failure replays', None, [], 1, 0, 1, [f'== {self.tree}/src/a.cpp', finding]),
            ('--all checks again', None, ['--all'], 1, 1, 0, [finding]),
            ('the header as it was replays the first verdict', HEADER, [], 0, 0, 1,
             ['check-tidy: 1 sources clean']),
        ]
        for name, header_text, args, code, checked, cached, words in steps:
            with self.subTest(name):
                if header_text is not None:
                    self.write(header, header_text)
                result, out = self.run_check(self.tree, *args)
                self.assertEqual(result.returncode, code, out)
                self.assertIn(f'{checked} checked, {cached} from the cache', out)
                for word in words:
                    self.assertIn(word, out)
        self.assertEqual(len(self.stored_results()), 2, 'one verdict for each content of the header')
        for path in self.stored_results():
            with open(path, encoding='utf-8') as f:
                self.assertNotIn(self.tree, f.read(), 'entries do not hold the checkout\'s path')

    def test_a_clone_in_another_folder_replays_with_its_own_paths(self):
        first = self.checkout('first', SEEDED)
        self.assertEqual(self.run_check(first)[0].returncode, 1)
        second = self.checkout('second', SEEDED)
        result, out = self.run_check(second)
        self.assertEqual(result.returncode, 1, out)
        self.assertIn('0 checked, 1 from the cache', out)
        self.assertIn(f'{second}/src/h.h:5:29: error: use nullptr', out)
        self.assertNotIn(first, out)

    def test_a_run_that_did_not_finish_fails_and_is_not_stored(self):
        crashing = os.path.join(self.dir, 'crashing-tidy')
        self.write(crashing, '#!/bin/sh\n[ "$1" = --version ] && { echo "crashing 1"; exit 0; }\n'
                             'echo "half an output"\nkill -SEGV $$\n')
        os.chmod(crashing, 0o755)
        for name in ('first run', 'second run'):
            with self.subTest(name):
                result, out = self.run_check(self.tree, CLANG_TIDY=crashing)
                self.assertEqual(result.returncode, 1, out)
                self.assertIn('1 checked, 0 from the cache', out)
                self.assertIn('half an output', out)
                self.assertIn('stopped by signal', out)
        self.assertEqual(self.stored_results(), [])

    def test_past_the_size_limit_the_entries_used_longest_ago_go_first(self):
        old = []
        for age in (3, 2, 1):  # days since last use, 64 KiB each
            path = os.path.join(self.cache, 'results', '00', f'used-{age}-days-ago')
            self.write(path, 'x' * 65536)
            os.utime(path, (time.time() - age * 86400,) * 2)
            old.append(path)
        result, out = self.run_check(self.tree, ROADHAVEN_TIDY_CACHE_MAX_MB='0.15')
        self.assertEqual(result.returncode, 0, out)
        self.assertEqual([os.path.exists(p) for p in old], [False, False, True])
        self.assertEqual(len(self.stored_results()), 2, 'the newest old entry and this run\'s verdict')

    @unittest.skipUnless(NINJA, 'ninja is needed')
    def test_include_lists_come_from_ninja_while_the_object_is_current(self):
        build = os.path.join(self.tree, 'build', 'dev')
        header = os.path.join(self.tree, 'src', 'h.h')
        manifest = os.path.join(build, 'build.ninja')

        def compile_unit():
            subprocess.run([NINJA, '-C', build], check=True, capture_output=True, timeout=300)

        def header_newer_than_object(text=None):
            if text is not None:
                self.write(header, text)
            earlier = os.stat(header).st_mtime_ns - 10**9
            os.utime(os.path.join(build, 'CMakeFiles', 'a.dir', 'a.cpp.o'), ns=(earlier, earlier))

        def command_changed():
            self.write(manifest, MANIFEST.format(compiler=f'{COMPILER} -DOTHER', tree=self.tree,
                                                 outside=self.outside))

        self.write(manifest, MANIFEST.format(compiler=COMPILER, tree=self.tree, outside=self.outside))
        steps = [
            # (what happens first, exit code, checked, from the cache, include lists from ninja, stored, -M)
            ('the object is built', compile_unit, 0, 1, 0, (1, 0, 0)),
            # ninja would rebuild the object: its list is not trusted; the one stored for the same command
            # is, while the files in it have the content they had.
            ('a header is newer than the object', header_newer_than_object, 0, 0, 1, (0, 1, 0)),
            ('the object is built again', compile_unit, 0, 0, 1, (1, 0, 0)),
            ('the manifest builds the object with another command', command_changed, 0, 0, 1, (0, 1, 0)),
            ('a finding is seeded in the header', lambda: header_newer_than_object(SEEDED), 1, 1, 0, (0, 0, 1)),
        ]
        for name, change, code, checked, cached, (ninja, stored, preprocessed) in steps:
            with self.subTest(name):
                change()
                result, out = self.run_check(self.tree)
                self.assertEqual(result.returncode, code, out)
                self.assertIn(f'{checked} checked, {cached} from the cache (include lists: {ninja} from ninja, '
                              f'{stored} stored, {preprocessed} preprocessed)', out)
        self.assertIn(f'{header}:5:29: error: use nullptr', out)

    def test_a_finding_in_a_header_read_through_the_build_include_tree_fails(self):
        # The build links each library's headers into <build>/include/<library>/ and units include them
        # from there, so clang-tidy names such a header by the link's path.
        tree = os.path.join(self.dir, 'linked')
        self.write(os.path.join(tree, 'src', 'lib', 'k.h'), SEEDED.replace('first', 'third'))
        # As in src/: the include names the header from src/, not from the includer's folder.
        self.write(os.path.join(tree, 'src', 'b', 'b.cpp'), '#include "lib/k.h"\n\nint fourth() { return third(4); }\n')
        shutil.copy(os.path.join(ROOT, '.clang-tidy'), tree)
        build = os.path.join(tree, 'build', 'dev')
        include = os.path.join(build, 'include', 'lib_k')
        os.makedirs(os.path.join(include, 'lib'))
        os.symlink(os.path.join(tree, 'src', 'lib', 'k.h'), os.path.join(include, 'lib', 'k.h'))
        self.write_database(build, f'-I{include}', 'CMakeFiles/b.dir/b.cpp.o', os.path.join(tree, 'src', 'b', 'b.cpp'))
        result, out = self.run_check(tree)
        self.assertEqual(result.returncode, 1, out)
        self.assertIn(f'{include}/lib/k.h:5:29: error: use nullptr', out)

    def test_the_sources_of_a_unity_batch_are_checked_each_on_its_own(self):
        # The database lists the batch, not its sources. c.cpp leans on <cstddef>, which only the
        # source before it in the batch includes: checked on its own, it does not compile.
        tree = os.path.join(self.dir, 'batched')
        self.write(os.path.join(tree, 'src', 'h.h'), SEEDED)
        self.write(os.path.join(tree, 'src', 'a.cpp'), '#include <cstddef>\n\nint one() { return 1; }\n')
        self.write(os.path.join(tree, 'src', 'b.cpp'), '#include "h.h"\n\nint two() { return first(2); }\n')
        self.write(os.path.join(tree, 'src', 'c.cpp'), 'std::size_t three() { return 3; }\n')
        shutil.copy(os.path.join(ROOT, '.clang-tidy'), tree)
        build = os.path.join(tree, 'build', 'dev')
        # The test executables' batches name their sources under an include folder (-I).
        batch = os.path.join(build, 't.batches', 'batch_0.cpp')
        self.write(batch, '// batched\n' + ''.join(f'#include "{name}"\n' for name in ('a.cpp', 'b.cpp', 'c.cpp')))
        self.write_database(build, f'-I{tree}/src', 'CMakeFiles/t.dir/t.batches/batch_0.cpp.o', batch)
        result, out = self.run_check(tree)
        self.assertEqual(result.returncode, 1, out)
        self.assertIn('3 sources: 3 checked', out)
        self.assertNotIn(f'== {tree}/src/a.cpp', out)
        self.assertIn(f'== {tree}/src/b.cpp', out)
        self.assertIn(f'{tree}/src/h.h:5:29: error: use nullptr', out)
        self.assertIn(f'== {tree}/src/c.cpp', out)
        self.assertIn(f'{tree}/src/c.cpp:1:1: error:', out)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
