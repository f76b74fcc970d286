"""The sample scene in a real window, with a real pointer: xdotool under Xvfb."""

import math
import os
import struct
import subprocess
import time

import driver

# The screen is drawn 1.5 times as large, between bars of 100 pixels.
WIDTH, HEIGHT, SCALE, BAR = 920, 1200, 1.5, 100


class WindowTest(driver.TestCase):
    def setUp(self):
        super().setUp()
        server = self.enterContext(subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.folder, "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        self.addCleanup(server.terminate)
        self.environment = {**os.environ, "DISPLAY": ":" + server.stdout.readline().strip(),
                            "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        self.app = self.start("--scene", driver.GALLERY, environment=self.environment)
        self.app.do("settle")

    def xdotool(self, commands):
        subprocess.run(["xdotool", *commands.split()], env=self.environment, check=True, timeout=30)

    def point_at(self, x, y, then=""):
        self.xdotool(f"mousemove {round(BAR + x * SCALE)} {round(y * SCALE)} {then}")

    def pixel(self, x, y):
        """As the X server shows it, from its XWD file."""
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        fields = struct.unpack_from(">20I", dump)
        header, stride, colours = fields[0], fields[12], fields[19]
        return struct.unpack_from("<I", dump, header + 12 * colours + y * stride + 4 * x)[0] & 0xFFFFFF

    def until(self, condition):
        for _ in range(400):
            self.app.do("wait 50")
            if condition():
                return
        self.fail("it never happened")

    def test_the_window_lives_while_the_script_is_silent(self):
        self.xdotool(f"search --name Orvanta windowmove 0 0 windowsize {WIDTH} {HEIGHT}")
        deadline = time.monotonic() + 30
        while self.pixel(WIDTH // 2, round(770 * SCALE)) != 0x1E2248:
            self.assertLess(time.monotonic(), deadline, "the window was never drawn at its new size")
            time.sleep(0.05)

    def test_a_resized_window_is_letterboxed_and_follows_the_mouse(self):
        self.xdotool(f"search --name Orvanta windowmove 0 0 windowsize {WIDTH} {HEIGHT}")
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


driver.main()
