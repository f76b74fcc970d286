"""The home on a display that goes while it starts or runs, and the starts that it refuses on a display."""

import concurrent.futures
import re
import subprocess
import time

import driver

LOST = re.compile(r"Error: (the connection to the display :\d+ was lost|the display :\d+ could not be used\b.*)")
# What the home logs as it starts.
TRACE = re.compile(r"signal : \d+|=+ .*")
IN_USE = "is in use by another Orvanta: close that one"


def windows(environment):
    """The names of the windows on the screen, which no window manager frames here, by their IDs."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], env=environment, capture_output=True, text=True).stdout
    return {window: name for window, name in re.findall(r'^\s+(0x[0-9a-f]+) "(.*)":', tree, re.M)}


def after(seconds):
    return lambda home, server, start: time.monotonic() - start >= seconds


def shows_a_window(home, server, start):
    return "Orvanta" in windows(server.environment).values()


def loads_the_driver(home, server, start):
    """Once the driver is on its way in; a driver that was not seen is past."""
    with open(f"/proc/{home.pid}/maps", encoding="utf-8") as maps:
        return "_dri.so" in maps.read() or shows_a_window(home, server, start)


class LostDisplayTest(driver.TestCase):
    """Whenever the X server goes, the home ends with status 1 and one line that says why, never with a signal.
    The graphics driver, which reads the answers that a lost display leaves out as answers, used to crash."""

    RUNS = 3
    # Each kills the server once it holds, after the script's lines have gone in.
    MOMENTS = [("before the start", None, ()),
               ("at once", after(0), ()),
               ("after 20 ms", after(0.02), ()),
               ("after 50 ms", after(0.05), ()),
               ("while the driver loads", loads_the_driver, ()),
               ("as the window shows", shows_a_window, ()),
               ("at rest", after(0), ("settle",)),
               ("mid-swipe", after(0.2), ("settle", "down 420 400", "move 60 400 1000"))]

    def run_until_the_server_goes(self, moment, script, folder):
        """Answers the status and the log."""
        with driver.XServer(folder, 1366, 768) as server:
            if not moment:
                server.kill()
            home = subprocess.Popen([driver.PROGRAM, "--data", folder / "profile",
                                     *(["--script", "-"] if script else [])],
                                    env=server.environment, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, text=True)
            with home:
                for line in script:
                    print(line, file=home.stdin, flush=True)
                    # A long move answers once it is done.
                    if not line.startswith("move"):
                        self.assertTrue(home.stdout.readline(), f"the home ended at {line}")
                start = time.monotonic()
                if moment:
                    driver.wait_for(lambda: home.poll() is not None or moment(home, server, start), "the moment",
                                    every=0.001)
                    server.kill()
                # Standard input stays open: the home must end by itself.
                try:
                    home.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    home.kill()
                    raise
                return home.returncode, home.stderr.read()

    def test_the_display_going_at_any_moment_ends_the_home_with_one_line(self):
        # The runs of a moment go together, each with a server of its own, which loads the machine as well.
        with concurrent.futures.ThreadPoolExecutor(self.RUNS) as runner:
            for name, moment, script in self.MOMENTS:
                folders = [self.folder / f"{name} {run}" for run in range(self.RUNS)]
                for folder in folders:
                    folder.mkdir()
                ends = runner.map(lambda folder: self.run_until_the_server_goes(moment, script, folder), folders)
                for run, (status, log) in enumerate(ends):
                    with self.subTest(name, run=run):
                        said = [line for line in log.splitlines() if not TRACE.fullmatch(line)]
                        self.assertEqual((status, len(said)), (1, 1), log)
                        self.assertRegex(said[0], LOST)


class RefusedStartTest(driver.TestCase):
    """A start that the home refuses says why on standard error and ends with status 1. On a display, unless a
    script drives it, a box shows the line too and waits for the user; started from a menu, nothing else would
    tell."""

    def test_a_refused_start_waits_in_a_box_on_a_display_only(self):
        server = self.enterContext(driver.XServer(self.folder, 1366, 768))
        self.start("--headless").do("stats")  # holds the store
        for arguments, reason in [([], IN_USE), (["--scene", self.folder / "missing.qvf"], "missing.qvf")]:
            with self.subTest(reason):
                # A box would keep these waiting.
                for driven in ["--headless"], ["--script", "-"]:
                    run = self.run_to_end(*arguments, *driven, environment=server.environment)
                    self.assertEqual(run.returncode, 1, run.stderr)
                    self.assertIn(reason, run.stderr)
                self.assertEqual(windows(server.environment), {})

                home = subprocess.Popen([driver.PROGRAM, "--data", self.folder / "profile", *arguments],
                                        env=server.environment, stderr=subprocess.PIPE, text=True)
                with home:
                    driver.wait_for(lambda: windows(server.environment), "the box", every=0.001)
                    [(box, title)] = windows(server.environment).items()
                    self.assertEqual(title, "Orvanta")
                    self.assertIsNone(home.poll(), "the home did not wait for the user")
                    subprocess.run(["xdotool", "key", "--window", box, "Return"], env=server.environment, check=True,
                                   capture_output=True)
                    self.assertEqual(home.wait(timeout=30), 1)
                    self.assertIn(reason, home.stderr.read())


if __name__ == "__main__":
    driver.main()
