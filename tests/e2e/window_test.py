"""The sample scene and the home in a real window, with a real pointer: xdotool under Xvfb."""

import contextlib
import math
import re
import subprocess
import time

import driver

# The screen is drawn 1.5 times as large, between bars of 100 pixels.
WIDTH, HEIGHT, SCALE, BAR = 920, 1200, 1.5, 100


class WindowTest(driver.TestCase):
    def setUp(self):
        super().setUp()
        self.server = self.enterContext(driver.XServer(self.folder, WIDTH, HEIGHT))
        self.xdotool, self.pixel = self.server.xdotool, self.server.pixel

    def open(self, *arguments):
        self.app = self.start(*arguments, environment=self.server.environment)
        self.app.do("settle")
        self.xdotool(f"search --name Orvanta windowmove 0 0 windowsize {WIDTH} {HEIGHT}")

    def point_at(self, x, y, then=""):
        self.xdotool(f"mousemove {round(BAR + x * SCALE)} {round(y * SCALE)} {then}")

    def until(self, condition):
        for _ in range(400):
            self.app.do("wait 50")
            if condition():
                return
        self.fail("it never happened")

    def test_the_window_lives_while_the_script_is_silent(self):
        self.open("--scene", driver.GALLERY)
        deadline = time.monotonic() + 30
        while self.pixel(WIDTH // 2, round(770 * SCALE)) != 0x1E2248:
            self.assertLess(time.monotonic(), deadline, "the window was never drawn at its new size")
            time.sleep(0.05)

    def test_a_resized_window_is_letterboxed_and_follows_the_mouse(self):
        self.open("--scene", driver.GALLERY)
        self.until(lambda: self.pixel(WIDTH // 2, round(770 * SCALE)) == 0x1E2248)
        self.assertEqual([self.pixel(x, 600) != 0 for x in (BAR - 1, BAR, WIDTH - BAR - 1, WIDTH - BAR)],
                         [False, True, True, False])

        self.point_at(240, 560, "mousedown 1")
        for y in (520, 300, 100):
            self.point_at(240, y)
        self.xdotool("mouseup 1")
        self.until(lambda: self.app.find(name="Settings"))

        slot = self.app.centre(name="Slot")
        self.point_at(*self.app.centre(name="Mail"), "mousedown 1")
        self.until(lambda: self.app.find(name="Glow"))
        self.point_at(*slot, "mouseup 1")
        self.until(lambda: not self.app.find(name="Glow"))
        self.assertLess(math.dist(self.app.centre(name="Mail"), slot), 2)

        frames = self.app.do("settle", "stats")["frames_drawn"]
        self.assertEqual(self.app.do("wait 300", "stats")["frames_drawn"], frames)

    def test_the_home_by_mouse_and_keyboard(self):
        self.open()
        self.until(lambda: self.pixel(WIDTH - BAR - 1, HEIGHT - 1) != 0)
        self.point_at(*self.app.centre(text="Mail"), "click 1")
        self.until(lambda: ["Android_ExecuteApp", "org.orvanta.mail"] in
                   [request[:2] for request in self.app.do("state")["requests"]])
        self.xdotool("key Escape")
        self.app.do("wait 500", "settle")

        self.point_at(420, 690, "mousedown 1")
        for x in (380, 250, 100):
            self.point_at(x, 690)
        self.xdotool("mouseup 1")
        self.until(lambda: self.app.do("state")["desk"] == 2)
        self.xdotool("key Home")
        self.until(lambda: self.app.do("state")["desk"] == 1)
        self.xdotool("key F1")
        self.until(lambda: self.app.find(text="Theme"))


def output(environment, *command):
    return subprocess.run(command, env=environment, check=True, capture_output=True, text=True).stdout


def find_window(environment):
    return output(environment, "xdotool", "search", "--name", "Orvanta").split()[0]


def geometry(environment, window):
    """Left, top, width and height of the window's inside, on the screen."""
    info = output(environment, "xwininfo", "-id", window)
    field = {key.strip(): int(value) for key, value in re.findall(r"^ *(.+?): +(-?\d+)$", info, re.M)}
    return (field["Absolute upper-left X"], field["Absolute upper-left Y"], field["Width"], field["Height"])


class FirstWindowTest(driver.TestCase):
    """A laptop's screen, lower than the window would be, with nothing to place or frame the window."""

    def test_the_first_window_fits_the_screen_in_its_shape_and_shows_the_icon(self):
        server = self.enterContext(driver.XServer(self.folder, 1366, 768))
        self.start(environment=server.environment).do("settle")
        window = find_window(server.environment)
        left, top, width, height = geometry(server.environment, window)
        self.assertEqual((top, height), (0, 768))
        self.assertAlmostEqual(width, 768 * 3 / 5, delta=1)
        self.assertAlmostEqual(left + width / 2, 1366 / 2, delta=1)

        self.assertIn("Icon (64 x 64)", output(server.environment, "xprop", "-id", window, "_NET_WM_ICON"))


def map_state(environment, window):
    return re.search(r"Map State: (\w+)", output(environment, "xwininfo", "-id", window)).group(1)


class FramedWindow(driver.TestCase):
    """The same screen under a real window manager, which frames the window only after it shows."""

    SCREEN = 1366, 768
    MANAGER = "xfwm4"

    def open(self, panel=0, manager=True):
        server = self.server = self.enterContext(driver.XServer(self.folder, *self.SCREEN))
        self.environment = server.environment
        if manager:
            self.enterContext(driver.WindowManager(server, self.folder, self.MANAGER))
        if panel:
            self.enterContext(driver.Panel(server, *self.SCREEN, panel))
        self.app = self.start(environment=self.environment)
        self.app.do("settle")
        self.window = find_window(self.environment)

    def outside(self):
        """Left, top, right and bottom of the window with its frame."""
        extents = output(self.environment, "xprop", "-id", self.window, "_NET_FRAME_EXTENTS")
        left, right, top, bottom = map(int, extents.partition("=")[2].split(","))
        x, y, width, height = geometry(self.environment, self.window)
        return x - left, y - top, x + width + right, y + height + bottom

    def until_still(self):
        """The window's geometry once the window manager has stopped moving it."""
        last = None
        for _ in range(100):
            now = geometry(self.environment, self.window)
            if now == last:
                return now
            last = now
            self.app.do("wait 100")
        self.fail("the window never stopped")

    def until_framed(self):
        driver.wait_for(lambda: "=" in output(self.environment, "xprop", "-id", self.window, "_NET_FRAME_EXTENTS"),
                        "the frame")

    def assert_fits_the_work_area(self):
        _, _, width, height = self.until_still()
        area_left, area_top, area_width, area_height = driver.root_property(self.environment, "_NET_WORKAREA")[:4]
        left, top, right, bottom = self.outside()
        self.assertEqual((top, bottom), (area_top, area_top + area_height))
        self.assertAlmostEqual((left + right) / 2, area_left + area_width / 2, delta=1)
        self.assertAlmostEqual(width, height * 3 / 5, delta=1)


class FramedWindowTest(FramedWindow):
    """Whatever the window manager does, and whenever it starts, the window and its frame fit the work area
    until the user moves or resizes the window."""

    def test_the_window_and_its_frame_fit_the_screen_in_its_shape(self):
        self.open()
        self.assert_fits_the_work_area()

    def test_the_window_and_its_frame_fit_above_a_panel(self):
        self.open(panel=48)
        self.assertLessEqual(driver.work_area_bottom(self.environment), self.SCREEN[1] - 48)
        self.assert_fits_the_work_area()

    def test_a_panel_that_comes_later_moves_the_window_above_it(self):
        self.open()
        self.until_still()
        self.enterContext(driver.Panel(self.server, *self.SCREEN, 48))
        self.app.do("wait 300")
        self.assert_fits_the_work_area()

    def test_a_window_manager_that_starts_late_frames_a_window_that_fits(self):
        self.open(manager=False)
        self.app.do("wait 3000")
        self.enterContext(driver.WindowManager(self.server, self.folder, self.MANAGER))
        self.until_framed()
        self.assert_fits_the_work_area()

    def test_a_size_and_place_that_the_user_chooses_are_kept(self):
        self.open()
        self.until_still()
        # A move that comes at once may still be the window manager's placing.
        self.app.do("wait 1500")
        self.server.xdotool(f"windowsize {self.window} 300 500 windowmove {self.window} 40 60")
        chosen = self.until_still()
        self.assertEqual(chosen[2:], (300, 500))
        self.enterContext(driver.Panel(self.server, *self.SCREEN, 48))
        self.app.do("wait 1000")
        self.assertEqual(geometry(self.environment, self.window), chosen)

    def test_a_place_that_fits_is_kept_whoever_chose_it(self):
        self.open()
        self.until_still()
        with driver.Panel(self.server, *self.SCREEN, 48):
            self.app.do("wait 300")
            # So soon after a fit, the move may be taken for the window manager's.
            self.server.xdotool(f"windowmove {self.window} 40 0")
            self.until_still()
        self.app.do("wait 1000")
        self.assertEqual(self.outside()[:2], (40, 0))
        self.assertLessEqual(self.outside()[3], self.SCREEN[1])

    def test_a_minimised_window_draws_nothing_until_it_shows_again(self):
        self.open()
        self.until_still()
        self.server.xdotool(f"windowminimize {self.window}")
        driver.wait_for(lambda: map_state(self.environment, self.window) == "IsUnMapped", "the minimising")
        frames = self.app.do("wait 100", "stats")["frames_drawn"]
        # The clock's second hand would have moved.
        self.assertEqual(self.app.do("wait 2500", "stats")["frames_drawn"], frames)
        self.server.xdotool(f"windowactivate {self.window}")
        driver.wait_for(lambda: self.app.do("stats")["frames_drawn"] > frames, "a frame once shown")


class OpenboxFramedWindowTest(FramedWindowTest):
    MANAGER = "openbox"


class OpenboxRuleTest(FramedWindow):
    """What the user told the window manager to do with the window at its start."""

    MANAGER = "openbox"

    def rule(self, rule):
        folder = self.folder / "config/openbox"
        folder.mkdir(parents=True)
        (folder / "rc.xml").write_text('<openbox_config xmlns="http://openbox.org/3.4/rc"><applications>'
                                       f'<application title="Orvanta">{rule}</application>'
                                       '</applications></openbox_config>')

    def test_a_place_that_a_rule_gives_is_kept(self):
        self.rule('<position force="yes"><x>40</x><y>0</y></position>')
        self.open()
        self.until_still()
        self.assertEqual(self.outside()[:2], (40, 0))
        self.assertEqual(self.outside()[3], self.SCREEN[1])

    def test_a_window_kept_iconic_is_neither_raised_nor_drawn_until_the_user_shows_it(self):
        self.rule("<iconic>yes</iconic>")
        self.open()
        self.assertEqual(self.app.do("wait 2500", "stats")["frames_drawn"], 0)
        self.assertEqual(map_state(self.environment, self.window), "IsUnMapped")
        self.server.xdotool(f"windowactivate {self.window}")
        driver.wait_for(lambda: self.app.do("stats")["frames_drawn"] > 0, "the first frame")


class LateIcewmTest(FramedWindow):
    """A window manager that tells the frame a little before the work area, which leaves room for its own bar,
    started after the window, as in a session that starts both."""

    MANAGER = "icewm"

    def test_the_work_area_told_after_the_frame_is_kept_to(self):
        self.open(manager=False)
        self.app.do("wait 700")
        self.enterContext(driver.WindowManager(self.server, self.folder, self.MANAGER))
        self.until_framed()
        self.assertLess(driver.work_area_bottom(self.environment), self.SCREEN[1])
        self.assert_fits_the_work_area()


class LateFluxboxTest(LateIcewmTest):
    MANAGER = "fluxbox"


class ShowingWindowTest(driver.TestCase):
    """A window manager that starts with the home, before or after it: the window shows, and the home answers
    all along."""

    def setUp(self):
        super().setUp()
        self.server = self.enterContext(driver.XServer(self.folder, 1366, 768))
        self.environment = self.server.environment

    def test_a_map_that_the_window_manager_lost_is_asked_for_again(self):
        deaf = self.enterContext(driver.DeafWindowManager(self.server))
        app = self.start(environment=self.environment)
        self.assertIn("frames_drawn", app.do("settle", "stats"))
        window = find_window(self.environment)
        self.assertEqual(map_state(self.environment, window), "IsUnMapped")
        deaf.leave()
        driver.wait_for(lambda: map_state(self.environment, window) == "IsViewable", "the map")
        left, top, width, height = geometry(self.environment, window)
        driver.wait_for(lambda: self.server.pixel(left + width // 2, top + height // 2) not in (0, 0xFFFFFF),
                        "the first frame")

    def test_closing_the_input_ends_a_home_whose_window_is_not_mapped(self):
        self.enterContext(driver.DeafWindowManager(self.server))
        app = self.run_to_end("--script", "-", script="settle\nstats\n", environment=self.environment)
        self.assertEqual(app.returncode, 0, app.stderr)
        self.assertIn("frames_drawn", app.stdout)

    def test_window_managers_that_start_just_before_or_after_the_home(self):
        for manager, after in ("fluxbox", -0.05), ("openbox", 0.1):
            for run in range(3):
                with self.subTest(manager=manager, run=run), contextlib.ExitStack() as stack:
                    if after < 0:
                        stack.enter_context(driver.WindowManager(self.server, self.folder, manager, wait=False))
                        time.sleep(-after)
                    app = self.start(environment=self.environment)
                    if after >= 0:
                        time.sleep(after)
                        stack.enter_context(driver.WindowManager(self.server, self.folder, manager, wait=False))
                    self.assertIn("frames_drawn", app.do("stats"))
                    window = find_window(self.environment)
                    driver.wait_for(lambda: map_state(self.environment, window) == "IsViewable", "the map")
                    app.close()


driver.main()
