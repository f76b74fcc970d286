"""The layout outlives a program that is killed, or cannot write, while icons are moved between containers.

ORVANTA_KILLS sets how often the program is killed, and ORVANTA_KILL_SEED which moves are made.
"""

import collections
import contextlib
import os
import random
import resource
import sqlite3
import time

import driver

KILLS = int(os.environ.get("ORVANTA_KILLS", 12))
SEED = int(os.environ.get("ORVANTA_KILL_SEED", 1))

APPS = {f"org.orvanta.{name.lower()}": name for name in ("Camera", "Notes", "Maps", "Music")}
TEXT_DESK, FOLDER = "com.kelvo.quandrix.textDesk", "mine"
# By store. The text desk is desk 1 and the ordinary one desk 3; the dock bar shows over both.
DROP_POINTS = {"desk": (180, 300), "folder": (60, 610), "dock": (420, 600), "extra": (300, 450)}
DESK_OF = {"desk": 3, "folder": 3, "extra": 1}
MOMENTS = ["at once", "at the journal", "at the store", "after the answer"]
NOT_SAVED = "Your last change could not be saved."
IN_USE = "Another program is using the home's store, so changes cannot be saved. They can once it is done."


def places_of_apps(state):
    """(app, store) for every entry."""
    lists = [("desk", state["items"]), ("dock", state["dock"]), ("folder", state["folders"][FOLDER]),
             ("extra", state["extra"].get(TEXT_DESK, []))]
    return sorted((item["ref"], store) for store, items in lists for item in items if item["ref"] != FOLDER)


def times_of(files):
    times = {}
    for file in files:
        with contextlib.suppress(FileNotFoundError):
            times[file] = file.stat().st_mtime_ns
    return times


class KillTest(driver.TestCase):
    def setUp(self):
        super().setUp()
        self.database = self.folder / "profile/home.db"
        self.journal = self.folder / "profile/home.db-journal"
        options = [f"--set=common:{option}" for option in ("DeskCount=3", "DefaultDesk=3")]
        with contextlib.closing(self.start("--headless", "--empty", "--theme", "folders", *options)) as orvanta:
            camera, notes, maps, music = APPS
            orvanta.do(f"store desk 3 1 4 4 {FOLDER}", f"store desk 3 3 1 0 {camera}", f"store dock 0 {notes}",
                       f"store folder {FOLDER} 0 {maps}", f'store extra {TEXT_DESK} 0 "" {music}')

    def carry(self, orvanta, app, source, target):
        """Everything but lifting the finger."""
        def tap(**wanted):
            orvanta.do("tap {} {}".format(*orvanta.centre(**wanted)), "wait 300")

        def find_icon():
            [label] = [layer for layer in orvanta.do("layers")["layers"] if layer["text"].endswith(APPS[app])]
            return orvanta.centre(**label)

        desks = [DESK_OF[store] for store in (source, target) if store != "dock"]
        for _ in range(3 - desks[0]):
            orvanta.do("down 60 40", "move 420 40 100", "up", "wait 700")
        # The open dock bar must not cover the icon.
        dock_on_left = target == "dock" and source != "folder" and find_icon()[0] > 240
        if "dock" in (source, target):
            orvanta.do(f"set common:DockbarDockPosition {0 if dock_on_left else 1}", "wait 100")
            tap(name="HandleLayer")
        if source == "folder":
            tap(text="Folder")
        orvanta.do("down {} {}".format(*find_icon()), "wait 600", "move 240 100")
        if desks[0] != desks[-1]:
            orvanta.do(f"move {10 if target == 'extra' else 470} 400", "wait 3000")
        orvanta.do("move {} {}".format(*(60, 600) if dock_on_left else DROP_POINTS[target]))

    def test_a_move_is_stored_whole_or_not_at_all(self):
        chance = random.Random(SEED)
        outcomes = collections.Counter()
        orvanta = self.start("--headless")
        before = dict(places_of_apps(orvanta.do("state")))
        for kill in range(KILLS):
            app = chance.choice(sorted(APPS))
            target = chance.choice(sorted(DROP_POINTS.keys() - {before[app]}))
            self.carry(orvanta, app, before[app], target)
            answered = self.drop_and_kill(orvanta, chance, MOMENTS[kill % len(MOMENTS)])
            outcomes["left a journal"] += self.journal.exists()

            # The program is the first to open the file again, and must recover it by itself.
            orvanta = self.start("--headless")
            places = places_of_apps(orvanta.do("state"))
            with contextlib.closing(sqlite3.connect(self.database)) as store:
                self.assertEqual(store.execute("PRAGMA integrity_check").fetchall(), [("ok",)])
            moved = before | {app: target}
            possible = [moved] if answered else [moved, before]
            self.assertIn(places, [sorted(layout.items()) for layout in possible], f"kill {kill}: {app} to {target}")
            before = dict(places)
            outcomes["moved" if before == moved else "not moved"] += 1
        print(f"{KILLS} kills: {dict(outcomes)}")

    def drop_and_kill(self, orvanta, chance, moment):
        """Answers whether the drop was reported as done. A commit is brief, so some kills wait until it has begun."""
        watched = {"at the journal": [self.journal, self.database], "at the store": [self.database]}.get(moment)
        untouched, deadline = times_of(watched or []), time.monotonic() + 30
        print("up", file=orvanta.process.stdin, flush=True)
        answered = moment == "after the answer" and bool(orvanta.process.stdout.readline())
        while watched and times_of(watched) == untouched:
            self.assertLess(time.monotonic(), deadline, "the drop wrote nothing")
        time.sleep(chance.random() ** 3 * 0.005)
        orvanta.kill()
        return answered

    def test_a_move_that_cannot_be_stored_is_reported_and_taken_back(self):
        @contextlib.contextmanager
        def locked_by(*statements):
            with contextlib.closing(sqlite3.connect(self.database, isolation_level=None)) as store:
                for statement in statements:
                    store.execute(statement).fetchall()
                yield

        @contextlib.contextmanager
        def disk_full():
            unlimited = resource.prlimit(orvanta.process.pid, resource.RLIMIT_FSIZE)
            resource.prlimit(orvanta.process.pid, resource.RLIMIT_FSIZE, (4096, unlimited[1]))
            yield
            resource.prlimit(orvanta.process.pid, resource.RLIMIT_FSIZE, unlimited)

        camera, notes, maps, music = APPS
        for trouble, told, app, source, target in [
                (disk_full(), NOT_SAVED, camera, "desk", "dock"),
                (disk_full(), NOT_SAVED, music, "extra", "desk"),
                (locked_by("BEGIN IMMEDIATE"), IN_USE, maps, "folder", "extra"),
                (locked_by("BEGIN", "SELECT * FROM items"), IN_USE, notes, "dock", "folder")]:
            with self.subTest(f"{source} to {target}"):
                orvanta = self.start("--headless")
                orvanta.expected_errors.append(f"Warning: {self.database} is in use by another program")
                before = orvanta.do("state") | {"requests": None}
                self.carry(orvanta, app, source, target)
                with trouble:
                    orvanta.do("up", "wait 600")
                self.assertTrue(orvanta.find(text=told))
                self.assertEqual(orvanta.do("state") | {"requests": None}, before)

                # The icon is back where it was, and can be moved now.
                self.carry(orvanta, app, source, target)
                self.assertIn((app, target), places_of_apps(orvanta.do("up", "state")))
                orvanta.kill()


if __name__ == "__main__":
    driver.main()
