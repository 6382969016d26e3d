#!/usr/bin/env python3
"""The engine of scripts/check-tidy (run that, not this): picks the project's units out of the compile
database, finds what each one reads, re-checks only the units whose inputs changed since a result in the
cache, replays the rest from it, and prints the findings the way check-tidy always has.

A unit's key hashes what clang-tidy's verdict on it depends on: clang-tidy's version, the .clang-tidy files
it would read, the arguments it gets, the unit's compile command (paths under the checkout relative to it,
the output and dep-file arguments dropped) and the path and content of every file the unit reads. The
list of those files comes, cheapest first, from ninja's deps log when the unit's object is built and up
to date; from the list stored for the same command at an earlier run, while every file in it still has
the content it had; or from the compiler's -M output.

Batches of sources (CMake's Unity/unity_N_cxx.cxx, the test executables' <name>.batches/batch_N.cpp:
files including several sources, which the database lists in their place) are taken apart: each source
they include is a unit of its own, with the batch's command, and ninja's include list for the batch's
object (a superset of each source's) keys it. clang-tidy reads these units from a database of its own
that lists them.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

# Bump when the way clang-tidy is run or the layout of the entries changes: the old entries then miss.
FORMAT = 'roadhaven-tidy 1'
PLACEHOLDER = '@CHECKOUT@'
TIDY_ARGS = ['--quiet', '--warnings-as-errors=*', '--extra-arg=-Wno-unknown-warning-option']
OWN_DIRS = ('src', 'tests', 'bench', 'fuzz')
# Output and dep-file arguments: they name where the compiler writes, not what it reads.
DROP_WITH_VALUE = {'-o', '-MF', '-MT', '-MQ'}
DROP = {'-MD', '-MMD', '-MP'}
# What LLVM prints when it dies: such a run has no verdict, whatever its exit code.
CRASH_MARKS = ('PLEASE submit a bug report', 'LLVM ERROR:', 'Stack dump:')
COMPILERS = {}  # a compiler's name in the database -> its resolved path, size and time
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"$', re.M)
GENERATED = re.compile(r'^[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.$')
FINDING = re.compile(r'^/[^ ]+:[0-9]+:[0-9]+: (warning|error): .*\[[a-z0-9.,-]+\]$')


def cache_root():
    folder = os.environ.get('ROADHAVEN_TIDY_CACHE')
    if not folder:
        base = os.environ.get('XDG_CACHE_HOME') or os.path.join(os.path.expanduser('~'), '.cache')
        folder = os.path.join(base, 'roadhaven-tidy')
    return folder


class Checkout:
    """Turns paths under the checkout into placeholder form and back, in arguments and in output."""

    def __init__(self, root):
        self.root = root
        self.prefix = root.rstrip('/') + '/'
        # The checkout's path, not a longer name that starts with it (/x/tree is not in /x/tree2).
        self.pattern = re.compile(re.escape(root) + r'(?![\w.+-])')
        self.back = re.compile(re.escape(PLACEHOLDER) + r'(?![\w.+-])')

    def hide(self, text):
        return self.pattern.sub(PLACEHOLDER, text)

    def show(self, text):
        return self.back.sub(lambda _: self.root, text)

    def key_path(self, path):
        """A file's name in a key: relative to the checkout under it, absolute elsewhere."""
        if path.startswith(self.prefix):
            return path[len(self.prefix):]
        return path

    def full_path(self, name):
        """The other way: a file's name in a key to its path in this checkout."""
        return name if name.startswith('/') else self.prefix + name


class Files:
    """Content digests, each file read once per run. Symlinks (the build's include tree) hash what they
    point at; a missing file has a digest of its own, so its coming back changes the key."""

    def __init__(self, checkout):
        self.checkout = checkout
        self.lines = {}  # path -> its line in a combined digest: name in the key, content digest

    def line(self, path):
        found = self.lines.get(path)
        if found is None:
            try:
                with open(path, 'rb') as f:
                    digest = hashlib.file_digest(f, 'sha256').hexdigest()
            except OSError:
                digest = 'missing'
            found = f'{self.checkout.key_path(path)}\0{digest}\n'.encode()
            self.lines[path] = found
        return found

    def combined(self, paths):
        """One digest of the names and contents of a set of files."""
        # In the order of the names in the key, which is the same in every checkout.
        return hashlib.sha256(b''.join(sorted(self.line(p) for p in set(paths)))).hexdigest()


class Store:
    """One small file per key under results/ and deps/, written whole (temp file and rename) or not at all."""

    def __init__(self, folder):
        self.folder = folder

    def path(self, kind, key):
        return os.path.join(self.folder, kind, key[:2], key[2:])

    def read(self, kind, key):
        path = self.path(kind, key)
        try:
            with open(path, 'rb') as f:
                data = f.read()
        except OSError:
            return None
        try:
            os.utime(path)  # in use: trimmed last
        except OSError:
            pass
        return data

    def write(self, kind, key, data):
        path = self.path(kind, key)
        try:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix='.tmp-')
            try:
                with os.fdopen(fd, 'wb') as f:
                    f.write(data)
                os.replace(tmp, path)
            except BaseException:
                os.unlink(tmp)
                raise
        except OSError as e:
            print(f'check-tidy: cannot write to the cache {self.folder}: {e}', file=sys.stderr)

    def trim(self, limit_bytes):
        """Past the limit, drops the entries used longest ago until three quarters of it are left."""
        entries, total = [], 0
        abandoned = time.time() - 3600
        for kind in ('results', 'deps'):
            for dirpath, _, names in os.walk(os.path.join(self.folder, kind)):
                for name in names:
                    path = os.path.join(dirpath, name)
                    try:
                        st = os.stat(path)
                        if name.startswith('.tmp-'):
                            if st.st_mtime < abandoned:  # left by a run that was killed
                                os.unlink(path)
                            continue
                    except OSError:
                        continue
                    total += st.st_blocks * 512
                    entries.append((st.st_mtime, st.st_blocks * 512, path))
        if total <= limit_bytes:
            return
        entries.sort()
        for _, size, path in entries:
            if total <= limit_bytes * 3 // 4:
                break
            try:
                os.unlink(path)
            except OSError:
                pass
            total -= size


# A shell word of a compile command: unquoted runs, backslash escapes, '...' and "..." strings.
WORD = re.compile(r"""(?:[^\s\\'"]+|\\.|'[^']*'|"(?:[^"\\]|\\.)*")+""", re.S)
QUOTED = re.compile(r'\\(.)|' r"'([^']*)'" r'|"((?:[^"\\]|\\.)*)"', re.S)
IN_DOUBLE_QUOTES = re.compile(r'\\([$`"\\\n])')


def unquote(match):
    if match.group(1) is not None:
        return match.group(1)
    if match.group(2) is not None:
        return match.group(2)
    return IN_DOUBLE_QUOTES.sub(r'\1', match.group(3))


def split_command(command):
    """shlex.split, many times faster on the database's long commands; shlex itself for anything odd."""
    if WORD.sub('', command).strip() or '\\\n' in command:
        return shlex.split(command)
    return [QUOTED.sub(unquote, w) if '\\' in w or "'" in w or '"' in w else w for w in WORD.findall(command)]


class Unit:
    def __init__(self, entry, checkout):
        self.directory = entry['directory']
        self.args = entry['arguments'] if 'arguments' in entry else split_command(entry['command'])
        self.path = os.path.normpath(os.path.join(self.directory, entry['file']))
        self.object = None
        kept, it = [], iter(self.args)
        for arg in it:
            if arg in DROP_WITH_VALUE:
                value = next(it, None)
                if arg == '-o' and value is not None:
                    self.object = os.path.normpath(os.path.join(self.directory, value))
                continue
            if arg in DROP or (arg[:3] in DROP_WITH_VALUE and len(arg) > 3):
                continue
            kept.append(arg)
        self.compile_args = kept  # what the compiler reads, for -M
        self.command = [checkout.hide(self.directory), checkout.hide(self.path)] + [checkout.hide(a) for a in kept]
        self.files = None  # every file the unit reads, absolute
        # clang-tidy checks a source once for each of its commands; one listed twice gets no key (it is
        # checked every run) rather than one that would miss the second command.
        self.single = True
        self.stored_key = None
        self.files_from = None
        self.digest = None  # of the files' paths and contents

    def deps_key(self):
        """The stored include list's key: the command, and the compiler that made the list."""
        if self.stored_key is None:
            self.stored_key = self.make_deps_key()
        return self.stored_key

    def make_deps_key(self):
        if self.args and self.args[0] not in COMPILERS:
            compiler = shutil.which(self.args[0], path=None) if os.sep not in self.args[0] else self.args[0]
            ident = 'none'
            if compiler:
                real = os.path.realpath(os.path.join(self.directory, compiler))
                try:
                    st = os.stat(real)
                    ident = f'{real} {st.st_size} {st.st_mtime_ns}'
                except OSError:
                    pass
            COMPILERS[self.args[0]] = ident
        text = json.dumps([FORMAT, 'deps', COMPILERS.get(self.args[0] if self.args else None), self.command])
        return hashlib.sha256(text.encode()).hexdigest()


def weight(unit):
    """Sources that pull in the content loaders and tests are the slowest: they start first."""
    path = unit.path
    return (0 if '/tests/' in path else 1, 0 if '/assets/' in path else 1, path)


def ninja_program():
    return shutil.which(os.environ.get('NINJA', 'ninja'))


def ninja_hash(command):
    """ninja's hash of a command in .ninja_log (64-bit MurmurHash2 with its seed)."""
    m, mask = 0xc6a4a7935bd1e995, (1 << 64) - 1
    data = command.encode()
    h = (0xDECAFBADDECAFBAD ^ (len(data) * m)) & mask
    whole = len(data) - len(data) % 8
    for (k,) in struct.iter_unpack('<Q', data[:whole]):
        k = (k * m) & mask
        k ^= k >> 47
        h = ((h ^ ((k * m) & mask)) * m) & mask
    if whole < len(data):
        h = ((h ^ int.from_bytes(data[whole:], 'little')) * m) & mask
    h = ((h ^ (h >> 47)) * m) & mask
    return h ^ (h >> 47)


def ninja_current_deps(build, units):
    """The include lists ninja's deps log holds for objects that are built and up to date, judged as ninja
    judges them: the object is newer than each file in its list, and .ninja_log holds the hash of the
    command that build.ninja gives it now. (A dry run cannot tell: with CMake's globbing checks it always
    plans to regenerate the manifest first, and stops there.)"""
    ninja = ninja_program()
    if not ninja or not os.path.isfile(os.path.join(build, 'build.ninja')):
        return {}
    targets = sorted({os.path.relpath(unit.object, build) for unit in units if unit.object})
    if not targets:
        return {}

    def tool(name, *args):
        result = subprocess.run([ninja, '-C', build, '-t', name, *args, *targets], capture_output=True, text=True)
        return result.stdout.splitlines() if result.returncode == 0 else None

    listed, commands = tool('deps'), tool('commands', '-s')
    if listed is None or commands is None or len(commands) != len(targets):
        return {}
    logged = {}
    try:
        with open(os.path.join(build, '.ninja_log'), encoding='utf-8', errors='replace') as f:
            if f.readline().startswith('# ninja log v'):
                for line in f:
                    fields = line.rstrip('\n').split('\t')
                    if len(fields) == 5:
                        logged[fields[3]] = fields[4]
    except OSError:
        return {}
    built_with = {os.path.normpath(os.path.join(build, target)): command for target, command in zip(targets, commands)}
    found, current, resolved = {}, None, {}
    for line in listed:
        if not line.startswith((' ', '\t')):
            head = re.match(r'^(.*): #deps \d+, deps mtime \d+ \((VALID|STALE)\)$', line)
            current = None
            if head and head.group(2) == 'VALID':
                current = os.path.normpath(os.path.join(build, head.group(1)))
                found[current] = (head.group(1), [])
        elif current and line.strip():
            name = line.strip()
            path = resolved.get(name)
            if path is None:
                path = resolved[name] = os.path.normpath(os.path.join(build, name))
            found[current][1].append(path)
    mtimes = {}

    def mtime(path):
        if path not in mtimes:
            try:
                mtimes[path] = os.stat(path).st_mtime_ns
            except OSError:
                mtimes[path] = None
        return mtimes[path]

    current_lists = {}
    for obj, (name, files) in found.items():
        built = mtime(obj)
        if built is None or not files or obj not in built_with:
            continue
        if logged.get(name) != format(ninja_hash(built_with[obj]), 'x'):
            continue  # built with another command, or not by this build
        if all(mtime(f) is not None and mtime(f) <= built for f in files):
            current_lists[obj] = files
    return current_lists


def parse_make_rule(text):
    """The prerequisites of a make rule as gcc -M writes it (continuations, escaped spaces)."""
    text = text.replace('\\\r\n', ' ').replace('\\\n', ' ')
    colon = re.search(r':(\s|$)', text)
    if not colon:
        return []
    rest = text[colon.end():]
    names, word, i = [], '', 0
    while i < len(rest):
        c = rest[i]
        if c == '\\' and i + 1 < len(rest) and rest[i + 1] in ' #':
            word += rest[i + 1]
            i += 2
            continue
        if c == '$' and rest[i + 1:i + 2] == '$':
            word += '$'
            i += 2
            continue
        if c.isspace():
            if word:
                names.append(word)
            word = ''
        else:
            word += c
        i += 1
    if word:
        names.append(word)
    return names


def is_unity_batch(path):
    """CMake's unity sources (Unity/unity_N_cxx.cxx) and the test executables' batches
    (<name>.batches/batch_N.cpp): files that only include several sources."""
    folder, name = os.path.basename(os.path.dirname(path)), os.path.basename(path)
    return bool((folder == 'Unity' and re.match(r'unity_[0-9]+_cxx\.cxx$', name)) or
                (folder.endswith('.batches') and re.match(r'batch_[0-9]+\.cpp$', name)))


def include_dirs(args, directory):
    """The -I folders of a command, absolute, in order."""
    found, it = [], iter(args)
    for arg in it:
        if arg == '-I':
            arg = '-I' + next(it, '')
        if arg.startswith('-I') and len(arg) > 2:
            found.append(os.path.normpath(os.path.join(directory, arg[2:])))
    return found


def expand_unity_batches(database):
    """The database with each batch replaced by one entry per source it includes, each with the batch's
    command (the batch's path in it replaced by the source's). A batch names its sources by an absolute
    path, or by one the compiler finds beside the batch or under an -I folder."""
    expanded = []
    for entry in database:
        path = os.path.normpath(os.path.join(entry['directory'], entry['file']))
        if not is_unity_batch(path):
            expanded.append(entry)
            continue
        with open(path, encoding='utf-8') as f:
            names = UNITY_INCLUDE.findall(f.read())
        args = entry['arguments'] if 'arguments' in entry else split_command(entry['command'])
        roots = [os.path.dirname(path)] + include_dirs(args, entry['directory'])
        for name in names:
            candidates = [os.path.normpath(os.path.join(root, name)) for root in roots]
            source = next((c for c in candidates if os.path.isfile(c)), None)
            if source is None:
                raise OSError(f'{path} includes {name}, which is in none of its include folders')
            own = [source if os.path.normpath(os.path.join(entry['directory'], a)) == path else a for a in args]
            expanded.append({'directory': entry['directory'], 'arguments': own, 'file': source})
    return expanded


def preprocessed_deps(unit):
    """The files the compiler reads for the unit, from its -M output; None if it cannot tell."""
    args = unit.compile_args + ['-M', '-MT', 'unit', '-MF', '-']
    try:
        result = subprocess.run(args, cwd=unit.directory, capture_output=True, text=True, timeout=600)
    except (OSError, subprocess.TimeoutExpired):
        return None
    if result.returncode != 0:
        return None
    return [os.path.normpath(os.path.join(unit.directory, p)) for p in parse_make_rule(result.stdout)]


def tidy_configs(root, path, memo):
    """The .clang-tidy files clang-tidy may read for a source: in its folder and each one above, up to the
    checkout."""
    found, folder = [], os.path.dirname(path)
    while True:
        if folder not in memo:
            candidate = os.path.join(folder, '.clang-tidy')
            memo[folder] = candidate if os.path.isfile(candidate) else None
        if memo[folder]:
            found.append(memo[folder])
        if folder == root or os.path.dirname(folder) == folder:
            return found
        folder = os.path.dirname(folder)


def header_filter(root, build):
    """The headers whose findings count: those of src/, which units include through the build's
    include tree (links into src/, so clang-tidy names them by the link's path)."""
    return f'--header-filter=^({root}/src|{build}/include)/'


def run_tidy(clang_tidy, root, build, database, unit, timeout):
    """One clang-tidy run: (finished, failed, output), with the compile database in the folder `database`.
    A run that crashed, was killed or timed out has not finished and counts as failed."""
    args = [clang_tidy, '-p', database] + TIDY_ARGS + [header_filter(root, build), unit.path]
    try:
        result = subprocess.run(args, cwd=root, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    except subprocess.TimeoutExpired as e:
        out = (e.stdout or b'').decode(errors='replace')
        return False, True, out + f'check-tidy: clang-tidy did not finish within {timeout} s\n'
    out = result.stdout.decode(errors='replace')
    if result.returncode < 0:
        return False, True, out + f'check-tidy: clang-tidy was stopped by signal {-result.returncode}\n'
    finished = result.returncode in (0, 1) and not any(mark in out for mark in CRASH_MARKS)
    if not finished:
        out += f'check-tidy: clang-tidy exited with {result.returncode}\n'
    return finished, result.returncode != 0, out


def main():
    parser = argparse.ArgumentParser(description='scripts/check-tidy does the argument handling')
    parser.add_argument('--root', required=True)
    parser.add_argument('--build', required=True)
    parser.add_argument('--jobs', type=int, required=True)
    parser.add_argument('--clang-tidy', required=True)
    parser.add_argument('--all', action='store_true')
    parser.add_argument('patterns', nargs='*')
    opts = parser.parse_args()
    root = os.path.abspath(opts.root)
    build = os.path.abspath(opts.build)
    jobs = opts.jobs or os.cpu_count() or 1
    timeout = float(os.environ.get('CHECK_TIDY_TIMEOUT', '1800'))
    limit = int(float(os.environ.get('ROADHAVEN_TIDY_CACHE_MAX_MB', '512')) * 1024 * 1024)
    checkout = Checkout(root)
    files = Files(checkout)
    store = Store(cache_root())

    patterns = [re.compile(p) for p in opts.patterns]
    own = tuple(os.path.join(root, d) + os.sep for d in OWN_DIRS)
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as f:
        database = json.load(f)
    try:
        database = expand_unity_batches(database)
    except OSError as e:
        print(f'check-tidy: cannot read a unity batch: {e}', file=sys.stderr)
        return 2
    units = {}
    for entry in database:
        path = os.path.normpath(os.path.join(entry['directory'], entry['file']))
        if path.startswith(own) and (not patterns or any(p.search(path) for p in patterns)):
            if path in units:
                units[path].single = False
            else:
                units[path] = Unit(entry, checkout)
    units = sorted(units.values(), key=weight)
    if not units:
        print('check-tidy: no sources match', file=sys.stderr)
        return 2

    # What every unit reads, cheapest source first.
    from_ninja = ninja_current_deps(build, units)
    counts = {'ninja': 0, 'stored': 0, 'preprocessed': 0}
    unknown = []
    for unit in units:
        listed = from_ninja.get(unit.object)
        if listed:
            unit.files, unit.files_from = listed, 'ninja'
            continue
        # A stored list: the digest of its files' names and contents, a line, the names compressed.
        digest, _, names = (store.read('deps', unit.deps_key()) or b'').partition(b'\n')
        if names:
            try:
                paths = [checkout.full_path(p) for p in zlib.decompress(names).decode().split('\n')]
                if files.combined(paths) == digest.decode():
                    unit.files, unit.files_from, unit.digest = paths, 'stored', digest.decode()
                    continue
            except (zlib.error, UnicodeDecodeError):
                pass
        unknown.append(unit)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for unit, listed in zip(unknown, pool.map(preprocessed_deps, unknown)):
            unit.files, unit.files_from = listed, 'preprocessed'
    for unit in units:
        counts[unit.files_from] += 1
        if unit.files is not None:
            if unit.files_from != 'stored':
                unit.files = sorted(set(unit.files) | {unit.path})
                unit.digest = files.combined(unit.files)
                stored = store.read('deps', unit.deps_key())
                if not stored or not stored.startswith(unit.digest.encode() + b'\n'):
                    names = '\n'.join(checkout.key_path(p) for p in unit.files)
                    store.write('deps', unit.deps_key(), unit.digest.encode() + b'\n' + zlib.compress(names.encode()))

    # The keys, and the units the cache has no verdict on.
    with open(os.devnull, 'rb') as devnull:
        version = subprocess.run([opts.clang_tidy, '--version'], stdin=devnull, capture_output=True,
                                 text=True, check=True).stdout
    config_memo = {}
    fixed = json.dumps([FORMAT, version, TIDY_ARGS, checkout.hide(header_filter(root, build))])
    verdicts, to_check = {}, []
    for unit in units:
        unit.key = None
        if unit.files is not None and unit.single:  # the others are checked every run
            configs = tidy_configs(root, unit.path, config_memo)
            h = hashlib.sha256(fixed.encode())
            h.update(json.dumps(unit.command).encode())
            h.update(files.combined(configs).encode())
            h.update(unit.digest.encode())
            unit.key = h.hexdigest()
        data = store.read('results', unit.key) if unit.key and not opts.all else None
        if data:
            head, _, body = data.decode(errors='replace').partition('\n')
            if head in (f'{FORMAT} pass', f'{FORMAT} fail'):
                verdicts[unit.path] = (head.endswith('fail'), checkout.show(body))
                continue
        to_check.append(unit)

    # clang-tidy finds a unit's command in a database that lists the sources of the unity batches.
    tidy_database = tempfile.mkdtemp(prefix='check-tidy-')
    with open(os.path.join(tidy_database, 'compile_commands.json'), 'w', encoding='utf-8') as f:
        json.dump(database, f)

    def check(unit):
        finished, failed, out = run_tidy(opts.clang_tidy, root, build, tidy_database, unit, timeout)
        if finished and unit.key:
            verdict = 'fail' if failed else 'pass'
            store.write('results', unit.key, f'{FORMAT} {verdict}\n{checkout.hide(out)}'.encode())
        return failed, out

    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            for unit, verdict in zip(to_check, pool.map(check, to_check)):
                verdicts[unit.path] = verdict
    finally:
        shutil.rmtree(tidy_database, ignore_errors=True)
    store.trim(limit)

    total = len(units)
    print(f'check-tidy: {total} sources: {len(to_check)} checked, {total - len(to_check)} from the cache '
          f'(include lists: {counts["ninja"]} from ninja, {counts["stored"]} stored, '
          f'{counts["preprocessed"]} preprocessed)')
    failed = sorted(path for path, (bad, _) in verdicts.items() if bad)
    if not failed:
        print(f'check-tidy: {total} sources clean')
        return 0
    sys.stdout.flush()
    for path in failed:
        print(f'== {path}')
        for line in verdicts[path][1].splitlines():
            if not GENERATED.match(line):
                print(line)
    sys.stdout.flush()
    findings = {line for _, out in verdicts.values() for line in out.splitlines() if FINDING.match(line)}
    print(f'check-tidy: {len(findings)} distinct findings from {len(failed)} of {total} sources', file=sys.stderr)
    return 1


if __name__ == '__main__':
    sys.exit(main())
