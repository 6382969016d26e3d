#!/usr/bin/env python3
"""Two players on one machine: the project's own LAN host and two headless clients over loopback.

Every process is bounded: each wait has a deadline, and what is still running at the end of a test
is killed."""
import os
import queue
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SERVER = sys.argv.pop(1) if len(sys.argv) > 2 else 'roadhaven-server'
CLIENT = sys.argv.pop(1) if len(sys.argv) > 1 else 'roadhaven'
WAIT = 60  # seconds any one expected line may take


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Process:
    """A started executable whose output lines are read as they come."""

    def __init__(self, args, name):
        self.name = name
        self.lines = queue.Queue()
        self.seen = []
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True, bufsize=1)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip('\n'))
        self.lines.put(None)

    def expect(self, pattern, timeout=WAIT):
        """The first line from now on that matches, or a failure naming what was seen."""
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                break
            try:
                line = self.lines.get(timeout=left)
            except queue.Empty:
                break
            if line is None:
                break
            self.seen.append(line)
            if re.search(pattern, line):
                return line
        tail = '\n'.join(self.seen[-25:])
        raise AssertionError(f'{self.name}: no line matching {pattern!r}; last lines:\n{tail}')

    def send(self, command):
        self.proc.stdin.write(command + '\n')
        self.proc.stdin.flush()

    def wait(self, timeout=WAIT):
        return self.proc.wait(timeout)

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(10)
        self.proc.stdin.close()
        self.proc.stdout.close()


class LanPlayTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix='lan-play-')
        self.port = free_udp_port()
        self.discovery_port = free_udp_port()
        self.processes = []

    def tearDown(self):
        for p in self.processes:
            p.kill()
        shutil.rmtree(self.dir)

    def host(self, *flags):
        p = Process([SERVER, '--role', 'lan-host', '--port', str(self.port), '--discovery-port',
                     str(self.discovery_port), '--data', os.path.join(self.dir, 'host'), *flags], 'host')
        self.processes.append(p)
        p.expect(r"\[LanHost\] The world of map 'OpenWorld' is spawned: players may join")
        return p

    def client(self, name, port=None, joins=True, lobby=False):
        p = Process([CLIENT, '--headless', *(['--lobby'] if lobby else []), '--join', f'127.0.0.1:{port or self.port}',
                     '--profile', name, '--data', os.path.join(self.dir, name)], name)
        self.processes.append(p)
        if joins:
            p.expect(rf"Join: playing as '{name}'")
        return p

    def assert_refused(self, client, message):
        """The client tells the player why, ends its road there and exits non-zero."""
        client.expect(rf'Join: {message}')
        self.assertNotEqual(client.wait(), 0)
        self.assertFalse([l for l in client.seen if 'playing as' in l], client.seen[-10:])

    def test_a_player_turned_away_is_told_why(self):
        # A full host, and a port where no host answers.
        host = self.host('--max-connections', '1')
        self.client('Alice')
        host.expect(r"Player 'Alice' joined")
        self.assert_refused(self.client('Bob', joins=False), r'Connection rejected by server: the server is full')
        self.assert_refused(self.client('Carol', port=free_udp_port(), joins=False), r'Connection to server failed$')
        self.stop(host)

    def test_a_player_whose_host_goes_is_told_so(self):
        # The host stops and so closes the connection; a host killed outright just stops answering.
        for stop, message in ((lambda h: self.stop(h), r'Server has been closed$'),
                              (lambda h: h.proc.kill(), r'Connection timeout$')):
            host = self.host()
            alice = self.client('Alice')
            host.expect(r"Player 'Alice' joined")
            stop(host)
            alice.expect(rf'Join: {message}')
            alice.expect(r'the connection to the host is lost')
            self.assertNotEqual(alice.wait(), 0)

    def test_a_player_joins_from_the_lobby_with_a_character_made_there(self):
        host = self.host()
        alice = self.client('Alice')
        host.expect(r"Player 'Alice' joined")
        dana = self.client('Dana', joins=False, lobby=True)
        dana.expect(r'Lobby: Multiplayer, the address typed: 127\.0\.0\.1$')
        dana.expect(r"Lobby: the character 'Dana' was created")
        dana.expect(r"Lobby: 'Dana' joins 127\.0\.0\.1")
        dana.expect(r"Join: playing as 'Dana'")
        host.expect(r"Player 'Dana' joined")
        alice.send('who')
        alice.expect(r"I am 'Alice' at .*; 'Dana' at")
        dana.send('quit')
        dana.expect(r'the character is saved; leaving the game')
        self.assertEqual(dana.wait(), 0)
        # The lobby's character has a file of its own beside the profile's.
        saves = [f for f in os.listdir(os.path.join(self.dir, 'Dana')) if f.endswith('.sav')]
        self.assertEqual(len(saves), 2, saves)
        self.stop(host)

    def stop(self, host):
        host.proc.send_signal(signal.SIGTERM)
        host.expect(r'Stopping: saving the world, the storages and')
        self.assertEqual(host.wait(), 0)

    def test_two_players_see_each_other_and_one_comes_back_as_it_was(self):
        host = self.host()
        alice = self.client('Alice')
        host.expect(r"Player 'Alice' joined")
        bob = self.client('Bob')
        host.expect(r"Player 'Bob' joined")
        alice.send('who')
        alice.expect(r"I am 'Alice' at .*; 'Bob' at")
        bob.send('who')
        bob.expect(r"I am 'Bob' at .*; 'Alice' at")

        alice.send('quit')
        alice.expect(r'the character is saved; leaving the game')
        self.assertEqual(alice.wait(), 0)
        host.expect(r"Player 'Alice' left")
        bob.send('who')
        line = bob.expect(r"I am 'Bob' at")
        self.assertNotIn('Alice', line)

        # The same profile comes back: the character saved on leaving is the one that joins.
        again = self.client('Alice')
        self.assertTrue(any(re.search(r"Profile 'Alice' loaded", l) for l in again.seen), again.seen[-20:])
        host.expect(r"Player 'Alice' joined")
        bob.send('who')
        bob.expect(r"; 'Alice' at")
        self.stop(host)

    def test_each_sees_the_other_walk_hears_a_local_line_and_they_trade_a_potion(self):
        host = self.host()
        alice = self.client('Alice')
        bob = self.client('Bob')
        host.expect(r"Player 'Bob' joined")

        # A shipped start item changes hands: both inventories as the host keeps them. The
        # two stand at the spawn point, near enough to trade.
        alice.send('items')
        self.assertRegex(alice.expect(r"items of 'Alice'"), r' 0=HealthPotionx2')
        alice.send('trade Bob')
        bob.expect(r"'Alice' asks to trade")
        bob.send('accept')
        for p in (alice, bob):
            p.expect(r'trade state 1')
        alice.send('offer 0 1')
        for p in (alice, bob):
            p.send('lock')
            p.expect(r'trade state 2')
        for p in (alice, bob):
            p.send('confirm')
            p.expect(r'trade state 3')
        for p in (alice, bob):
            p.expect(r'trade state 0')
        self.assertTrue(self.eventually(alice, 'items', r"items of 'Alice': 0=HealthPotionx1$"), alice.seen[-5:])
        self.assertTrue(self.eventually(bob, 'items', r"items of 'Bob': 0=HealthPotionx3$"), bob.seen[-5:])
        # Alice walks a few steps; Bob, on his own client, sees her arrive there.
        alice.send('walk 6 5')
        alice.expect(r'walking to \(6\.0, 5\.0\)')
        self.assertTrue(self.eventually(bob, 'who', r"'Alice' at \((5\.[5-9]|6\.[0-4]), (4\.[5-9]|5\.[0-4])\)"),
                        bob.seen[-5:])

        # A local line reaches the other player standing near, with the sender's character name.
        alice.send('say hello from the parking lot')
        bob.expect(r"chat from 'Alice': hello from the parking lot")

        self.stop(host)

    def eventually(self, process, command, pattern, tries=20):
        """True once `command`'s answer matches; it is asked again a second apart, `tries` times."""
        for _ in range(tries):
            process.send(command)
            if re.search(pattern, process.expect(r'Join: (I am|items of)')):
                return True
            time.sleep(1)
        return False

    def test_a_host_that_gives_everyone_the_game_master_commands_grants_their_items(self):
        host = self.host('--gm-commands-for-everyone', 'true')
        alice = self.client('Alice')
        host.expect(r"Player 'Alice' joined")
        alice.send('say /add_item WoodenFloor 2')
        self.assertTrue(self.eventually(alice, 'items', r'=WoodenFloorx2'), alice.seen[-5:])
        self.stop(host)

    def test_the_host_saves_on_sigterm_and_starts_again_on_its_save(self):
        host = self.host()
        alice = self.client('Alice')
        host.expect(r"Player 'Alice' joined")
        self.stop(host)
        saved = sorted(os.listdir(os.path.join(self.dir, 'host')))
        self.assertIn('lan-host_world_OpenWorld.sav', saved)
        self.assertIn('lan-host_storage.sav', saved)
        # The player saved by the host as it stopped, under its own save name.
        self.assertTrue([f for f in saved if f.endswith('.sav') and not f.startswith('lan-host')], saved)
        alice.expect(r'the connection to the host is lost')
        again = self.host()
        self.assertFalse([l for l in again.seen if 'starts without its save' in l], again.seen)
        again.proc.send_signal(signal.SIGINT)
        again.expect(r'stopped by SIGINT')
        self.assertEqual(again.wait(), 0)


if __name__ == '__main__':
    unittest.main()
