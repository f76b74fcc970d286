"""The profile, the apps and the script commands of the home."""

import contextlib
import os
import pathlib
import shutil
import signal
import socket
import sqlite3
import subprocess
import threading
import time
import unittest

import driver

# A theme without desks or launcher: one button, which starts the app "hello".
SCREEN = """<scene name="screen" size="480 800"><page name="Main">
  <Shortcut name="Hello" size="100 100" ApplicationID="hello"/>
</page></scene>"""
BLANK = '<scene name="blank" size="480 800"><page name="Main"/></scene>'


# The same button, and one that opens a link.
WITH_LINK = SCREEN.replace("</page>", """<Shortcut name="Web" position="0 200" size="100 100"
  ApplicationID="https://example.org/deaf"/></page>""")


class DeafBus:
    """A session bus that takes connections and never answers, for the length of a `with`."""

    def __init__(self, path):
        self.address = f"unix:path={path}"
        self._listener = socket.socket(socket.AF_UNIX)
        self._listener.bind(str(path))
        self._listener.listen()
        self._held = []
        self._thread = threading.Thread(target=self._hold)
        self._thread.start()

    def _hold(self):
        with contextlib.suppress(OSError):
            while True:
                self._held.append(self._listener.accept()[0])

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._listener.shutdown(socket.SHUT_RDWR)
        self._thread.join()
        for connection in [self._listener, *self._held]:
            connection.close()


def wait_for(path):
    deadline = time.monotonic() + 30
    while not path.exists():
        assert time.monotonic() < deadline, f"{path} was never written"
        time.sleep(0.01)
    return path.read_text()


def without_ids(items):
    return [{key: value for key, value in item.items() if key != "id"} for item in items]


class HostTest(driver.TestCase):
    def setUp(self):
        super().setUp()
        self.theme = self.folder / "theme"
        self.theme.mkdir()
        for part, scene in [("screen", SCREEN), ("dockbar", BLANK), ("drawer", BLANK)]:
            (self.theme / f"{part}.qvf").write_text(scene)

    def test_every_store_is_durable_once_its_command_has_answered(self):
        orvanta = self.start("--headless", "--empty", "--theme", self.theme)
        item = orvanta.do("store desk 2 3 4 4 mine")["id"]
        orvanta.do("store dock 0 b", "store dock 0 a", "store folder mine 0 c", 'store extra box 100 "새 폴더" ""',
                   "store launcher d 7")
        before = orvanta.do("state")
        orvanta.kill()

        orvanta = self.start("--headless")
        self.assertEqual(orvanta.do("state"), before)
        self.assertEqual(before["items"], [{"id": item, "desk": 2, "col": 3, "row": 4, "type": 4, "ref": "mine"}])
        self.assertEqual([entry["ref"] for entry in before["dock"]], ["b", "a"])
        self.assertEqual(without_ids(before["folders"]["mine"]), [{"type": 0, "ref": "c"}])
        self.assertEqual(without_ids(before["extra"]["box"]), [{"type": 100, "name": "새 폴더", "ref": ""}])
        self.assertEqual(before["launcher"], {"d": 7})
        self.assertTrue(orvanta.find(name="Hello"), "the theme is kept too")

    def test_a_store_that_another_program_holds_keeps_what_shows_and_takes_back_changes(self):
        orvanta = self.start("--headless", "--theme", "classic")
        orvanta.expected_errors.append(f"Warning: {self.folder}/profile/home.db is in use by another program")
        in_use = "Another program is using the home's store, so changes cannot be saved. They can once it is done."

        def shown(*commands):
            layers = orvanta.do(*commands, "layers")["layers"]
            return [(layer["name"], layer["text"]) for layer in layers if not layer["name"].startswith("HostToast")]

        def texts(*commands):
            return {text for _, text in shown(*commands) if text}

        before = shown("settle")
        with contextlib.closing(sqlite3.connect(self.folder / "profile/home.db")) as other:
            other.execute("BEGIN EXCLUSIVE")
            tools = texts("tap 420 598", "settle")
            self.assertTrue({"Tools", "Calculator", "Alarm"} <= tools, tools)
            self.assertTrue(orvanta.find(text=in_use))
            self.assertEqual(shown("key back", "theme paged", "settle"), before, "the theme stays as stored")
            self.assertTrue(orvanta.find(text=in_use))
            self.assertEqual(texts("tap 420 598", "settle"), tools)
            other.execute("DELETE FROM items WHERE store = 'folder' AND ref = 'org.orvanta.alarm'")
            other.commit()
        # The store is tried less and less often while it is held, and at least every 16 s.
        self.assertEqual(texts("wait 16000"), tools - {"Alarm"}, "the open folder shows what is stored")
        self.assertEqual(shown("key back", "wait 4000", "settle"), before)

    @unittest.skipUnless(os.geteuid() == 0, "a small disk of its own needs root to mount")
    def test_a_full_disk_keeps_what_is_stored_and_says_what_to_do(self):
        self.run_to_end("--headless", "--script", "-", script="settle\n")
        disk = self.folder / "disk"
        disk.mkdir()
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", disk]).returncode != 0:
            self.skipTest("no small disk can be mounted here")
        self.addCleanup(subprocess.run, ["umount", disk], check=True)
        profile = disk / "profile"
        profile.mkdir()
        shutil.copy(self.folder / "profile/home.db", profile)
        before = (profile / "home.db").read_bytes()
        fill = os.open(disk / "fill", os.O_WRONLY | os.O_CREAT)
        with contextlib.suppress(OSError):
            while True:
                os.write(fill, bytes(1024))
        os.close(fill)

        orvanta = driver.Orvanta("--headless", "--data", profile)
        self.addCleanup(orvanta.close)
        orvanta.expected_errors.append(f"Error: {profile}/home.db cannot be written, as the disk that holds it is full: "
                                       "free some space so that your changes can be kept")
        orvanta.do("settle", "tap 240 760", "wait 300")
        self.assertTrue(orvanta.find(text="The disk is full, so your last change could not be saved. "
                                          "Free some space to keep your changes."))
        self.assertEqual((profile / "home.db").read_bytes(), before)

        (disk / "fill").unlink()
        orvanta.do("settle", "store dock 0 later")
        with contextlib.closing(sqlite3.connect(profile / "home.db")) as stored:
            self.assertEqual(stored.execute("SELECT count(*) FROM items WHERE ref = 'later'").fetchone(), (1,))

    def test_the_finger_that_opens_the_add_menu_lets_go_of_the_desks(self):
        orvanta = self.start("--headless", "--empty")
        orvanta.do("down 400 400", "wait 600", "move 50 400 200", "up", "settle")
        self.assertTrue(orvanta.find(name="Title", text="Add"))
        self.assertEqual(orvanta.do("state")["desk"], 1)

    def test_a_started_program_stays_out_of_the_script(self):
        program = self.folder / "hello.sh"
        program.write_text(f"#!/bin/sh\ncat\necho noise\ntouch {self.folder}/ran\n")
        program.chmod(0o755)
        (self.folder / "hello.desktop").write_text(f"[Desktop Entry]\nType=Application\nName=Hello\nExec={program}\n")
        orvanta = self.start("--headless", "--empty", "--theme", self.theme, "--apps", self.folder)
        orvanta.do("tap 240 400", "settle")
        deadline = time.monotonic() + 30
        while not (self.folder / "ran").exists():
            self.assertLess(time.monotonic(), deadline, "the program never ran")
            time.sleep(0.01)
        self.assertIn(["Android_ExecuteApp", "hello", 190, 350, 290, 450], orvanta.do("state")["requests"])
        self.assertEqual(orvanta.do("state")["requests"], [])

    def test_a_started_app_outlives_a_ctrl_c_in_the_terminal_of_the_home(self):
        program = self.folder / "hello.sh"
        program.write_text(f"#!/bin/sh\necho $$ > {self.folder}/new\nmv {self.folder}/new {self.folder}/pid\n"
                           "exec sleep 300\n")
        program.chmod(0o755)
        (self.folder / "hello.desktop").write_text(f"[Desktop Entry]\nType=Application\nName=Hello\nExec={program}\n")
        orvanta = self.start("--headless", "--empty", "--theme", self.theme, "--apps", self.folder, own_group=True)
        orvanta.do("tap 240 400")
        app = int(wait_for(self.folder / "pid"))
        self.addCleanup(os.kill, app, signal.SIGTERM)
        self.assertEqual(os.getsid(app), app)
        self.assertNotEqual(os.getsid(app), os.getsid(orvanta.process.pid))

        os.killpg(orvanta.process.pid, signal.SIGINT)
        self.assertEqual(orvanta.process.wait(timeout=30), -signal.SIGINT)
        orvanta.kill()
        state = pathlib.Path(f"/proc/{app}/stat").read_text().rpartition(")")[2].split()[0]
        self.assertNotEqual(state, "Z", "the app ended with the home")

    def entry(self, file, name):
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(f"[Desktop Entry]\nType=Application\nName={name}\nExec=true\n")

    def wait_for_apps(self, orvanta, shown, hidden=()):
        """In the open drawer, without a rescan."""
        deadline = time.monotonic() + 30
        while not (all(orvanta.find(name=f"App_{app}") for app in shown) and
                   not any(orvanta.find(name=f"App_{app}") for app in hidden)):
            self.assertLess(time.monotonic(), deadline, f"the drawer never showed {shown} without {hidden}")
            time.sleep(0.2)
            orvanta.do("settle")

    def test_an_app_folder_whose_path_comes_to_name_another_folder_shows_what_that_one_holds(self):
        apps, first, second = self.folder / "apps", self.folder / "first", self.folder / "second"
        self.entry(first / "old.desktop", "Old")
        self.entry(second / "other.desktop", "Other")
        apps.symlink_to(first)
        orvanta = self.start("--headless", "--empty", "--apps", apps)
        orvanta.do("tap 240 760", "settle")
        self.wait_for_apps(orvanta, ["old"])

        # The folder that the link leads to is removed and made again.
        shutil.rmtree(first)
        first.mkdir()
        self.entry(first / "fresh.desktop", "Fresh")
        self.wait_for_apps(orvanta, ["fresh"], ["old"])

        # The link is switched to another folder, as ln -sfn does.
        (self.folder / "apps.new").symlink_to(second)
        (self.folder / "apps.new").rename(apps)
        self.wait_for_apps(orvanta, ["other"], ["fresh"])
        self.entry(second / "later.desktop", "Later")
        self.wait_for_apps(orvanta, ["other", "later"])

    @unittest.skipUnless(subprocess.run(["unshare", "-Ur", "true"], capture_output=True).returncode == 0,
                         "no user namespace to be had")
    def test_folders_that_cannot_be_watched_are_told_once_and_the_others_still_show_their_apps(self):
        apps = self.folder / "apps"
        for folder in range(100):
            (apps / str(folder)).mkdir(parents=True)
        # The user's watches run short in a namespace of its own, as when other programs use them up.
        limited = ["unshare", "-Ur", "sh", "-c", 'echo 50 > /proc/sys/user/max_inotify_watches && exec "$@"', "sh"]
        orvanta = self.start("--headless", "--empty", "--apps", apps, wrapper=limited)
        told = "Warning: new or changed apps may be missed: "
        orvanta.expected_errors += [told, "Warning: new or changed icons may be missed: "]
        orvanta.do("tap 240 760", "settle")
        self.entry(apps / "fresh.desktop", "Fresh")
        self.wait_for_apps(orvanta, ["fresh"])
        orvanta.do("rescan", "rescan")
        lines = [line for line in orvanta.log().splitlines() if line.startswith(told)]
        self.assertEqual(len(lines), 1, orvanta.log())
        self.assertRegex(lines[0], r"\d+ folders are not watched for changes \(.*/apps/\d+, .* and \d+ more\): "
                                   r"the user's inotify watches are used up; raise fs.inotify.max_user_watches$")

    def test_a_bus_that_never_answers_holds_up_neither_the_home_nor_its_apps_and_links(self):
        (self.theme / "screen.qvf").write_text(WITH_LINK)
        apps = self.folder / "apps"
        apps.mkdir()
        # As on a Debian desktop, where GIO's modules would wait on the bus to read a file, such as an icon's.
        gvfs = pathlib.Path(os.environ["GVFS_LIBRARIES"])
        self.assertTrue((gvfs / "gio/modules/libgvfsdbus.so").exists(), "tools/setup.sh unpacks gvfs there")
        icon = f"Icon={self.folder}/icon.png\n"
        (apps / "hello.desktop").write_text(
            f"[Desktop Entry]\nType=Application\nName=Hello\nExec=touch {self.folder}/ran\n{icon}")
        handler = self.folder / "web.sh"
        handler.write_text(f"#!/bin/sh\necho $$ > {self.folder}/handler\necho \"$1\" > {self.folder}/new\n"
                           f"mv {self.folder}/new {self.folder}/opened\n")
        handler.chmod(0o755)
        (self.folder / "data/applications").mkdir(parents=True)
        (self.folder / "data/applications/web.desktop").write_text(
            f"[Desktop Entry]\nType=Application\nName=Web\nExec={handler} %u\nMimeType=x-scheme-handler/https;\n{icon}")
        (self.folder / "config").mkdir()
        (self.folder / "config/mimeapps.list").write_text("[Default Applications]\nx-scheme-handler/https=web.desktop\n")
        with DeafBus(self.folder / "bus") as bus:
            environment = {**os.environ, "DBUS_SESSION_BUS_ADDRESS": bus.address,
                           "XDG_DATA_HOME": str(self.folder / "data"), "XDG_CONFIG_HOME": str(self.folder / "config"),
                           "GIO_EXTRA_MODULES": str(gvfs / "gio/modules"), "LD_LIBRARY_PATH": str(gvfs / "gvfs")}
            orvanta = self.start("--headless", "--empty", "--theme", self.theme, "--apps", apps,
                                 environment=environment)
            orvanta.do("tap 240 400", "tap 240 200")
            drawn = orvanta.do("stats")["frames_drawn"]
            # The button greys under the finger, and comes back.
            self.assertGreaterEqual(orvanta.do("down 240 400", "wait 100", "up", "wait 100", "stats")["frames_drawn"],
                                    drawn + 2)
            wait_for(self.folder / "ran")
            self.assertEqual(wait_for(self.folder / "opened"), "https://example.org/deaf\n")
            # Collected by the home once it has ended, though no task lists it.
            handled = pathlib.Path("/proc", (self.folder / "handler").read_text().strip())
            deadline = time.monotonic() + 30
            while handled.exists():
                self.assertLess(time.monotonic(), deadline, "the link's handler was never collected")
                time.sleep(0.01)
            self.assertEqual(orvanta.do("state")["requests"][:2], [["Android_ExecuteApp", "hello", 190, 350, 290, 450],
                                                                   ["Agent_OpenURL", "https://example.org/deaf"]])
            quitting = time.monotonic()
            orvanta.close()
            self.assertLess(time.monotonic() - quitting, 2)

    def test_what_ends_the_start_or_the_script(self):
        for arguments, script, status, reason in [
                (["--theme", "nowhere"], "", 1, "no theme or folder named nowhere"),
                (["--set", "novalue"], "", 2, "KEY=VALUE"),
                (["--apps", "nowhere"], "", 2, "there is no folder nowhere"),
                ([], "choose Add", 2, "line 1: no list is open"),
                ([], "key menu\nchoose Nothing", 2, 'line 2: the list has no "Nothing"'),
                ([], "missed 3 1", 2, "line 1: TYPE")]:
            with self.subTest(reason):
                run = self.run_to_end("--headless", "--script", "-", *arguments, script=script)
                self.assertEqual(run.returncode, status, run.stderr)
                self.assertIn(reason, run.stderr)

        self.start("--headless", "--theme", self.theme).do("settle")
        second = self.run_to_end("--headless")
        self.assertEqual(second.returncode, 1)
        self.assertIn(f"{self.folder}/profile/home.db is in use by another Orvanta: close that one", second.stderr)

    def test_a_store_that_another_program_holds_at_the_start_is_waited_for_a_few_seconds(self):
        self.run_to_end("--headless", "--script", "-", script="settle\n")
        database = self.folder / "profile/home.db"
        waits = (f"Warning: {database} is in use by another program: the start waits up to 5 s for that program to be "
                 "done\n")

        def other_program(**options):
            return contextlib.closing(sqlite3.connect(database, isolation_level=None, **options))

        # A reader, as a backup is: the start needs it to let go before it can store anything.
        with other_program(check_same_thread=False) as reader:
            reader.execute("BEGIN")
            reader.execute("SELECT * FROM items").fetchall()
            threading.Timer(1, reader.commit).start()
            started = self.run_to_end("--headless", "--set", "common:DeskCount=4", "--script", "-", script="settle\n")
        self.assertEqual(started.returncode, 0, started.stderr)
        self.assertEqual([line for line in started.stderr.splitlines(True) if line.startswith(("Error", "Warning"))],
                         [waits])

        for statements in ["BEGIN EXCLUSIVE"], ["BEGIN", "SELECT * FROM items"]:
            with self.subTest(statements[-1]), other_program() as other:
                for statement in statements:
                    other.execute(statement).fetchall()
                began = time.monotonic()
                refused = self.run_to_end("--headless", "--set", "common:DeskCount=5")
                self.assertGreaterEqual(time.monotonic() - began, 5)
                self.assertEqual(refused.returncode, 1)
                self.assertEqual(refused.stderr, waits + f"Error: {database} is locked by another program, which has "
                                 "held it for 5 s: wait until that program is done, or close it, and start again\n")
        with contextlib.closing(sqlite3.connect(database)) as stored:
            self.assertEqual(stored.execute("SELECT value FROM options WHERE key = 'common:DeskCount'").fetchone(),
                             ("4",))

    def test_a_folder_where_the_store_keeps_a_file_ends_the_start_with_what_to_do(self):
        self.run_to_end("--headless", "--script", "-", script="settle\n")
        for name in "home.db-journal", "home.db-wal", "home.db":
            with self.subTest(name):
                path = self.folder / "profile" / name
                if name == "home.db":
                    path.unlink()
                path.mkdir()
                refused = self.run_to_end("--headless")
                self.assertEqual(refused.returncode, 1)
                self.assertEqual(refused.stderr, f"Error: {path} is a folder, where the profile keeps a file of its "
                                 "store: move it out of the way, or choose another profile folder with --data\n")
                path.rmdir()


if __name__ == "__main__":
    driver.main()
