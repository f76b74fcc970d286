"""Measures the real program through its script language, in a window under Xvfb, rasterising on one thread."""

import contextlib
import math
import pathlib
import statistics
import struct
import sys
import tempfile
import time
import zlib

import driver

STARTS = 9
ICON_SIDE = 72


def report(name, value):
    print(name, value if isinstance(value, int) else f"{value:.2f}", flush=True)


def icon_png(number):
    """A disc in a colour of its own."""
    def pixel(x, y):
        cover = min(1, max(0, ICON_SIDE / 2 - math.hypot(x - 35.5, y - 35.5)))
        return number * 53 % 256, (255 + number * 97) % 256, 3 * y, round(255 * cover)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + bytes(v for x in range(ICON_SIDE) for v in pixel(x, y)) for y in range(ICON_SIDE))
    header = struct.pack(">2I5B", ICON_SIDE, ICON_SIDE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


class Run(driver.Orvanta):
    def cpu_ms(self):
        """Of all its threads, the rasteriser included; the X server is not counted."""
        return time.clock_gettime(~self.process.pid << 3 | 2) * 1000

    def status(self, field):
        """Summed over its threads."""
        tasks = pathlib.Path(f"/proc/{self.process.pid}/task").glob("*/status")
        return [int(line.split()[1]) for task in tasks for line in task.read_text().splitlines()
                if line.startswith(field)]

    def peak_mb(self):
        return max(self.status("VmHWM")) / 1024

    def frames(self):
        return self.do("stats")["frames_drawn"]

    def cpu_per_frame(self, commands):
        frames, cpu = self.frames(), self.cpu_ms()
        self.do(*commands)
        return (self.cpu_ms() - cpu) / max(1, self.frames() - frames)

    def slowest_frames(self, steps):
        """The 99th percentile of the CPU time of steps that take one frame each, and the frames drawn a second."""
        frames, start = self.frames(), time.monotonic()
        # The window may draw a second frame while it waits for the next line.
        costs = [self.cpu_per_frame(step) for step in steps]
        return statistics.quantiles(costs, n=100)[98], (self.frames() - frames) / (time.monotonic() - start)


class Bench:
    def __init__(self, folder, server):
        self.folder, self.server = folder, server
        self.environment = server.environment | {"LP_NUM_THREADS": "0", "LIBGL_ALWAYS_SOFTWARE": "1",
                                                 "XDG_CACHE_HOME": str(folder / "cache")}

    def apps(self, count):
        apps = self.folder / f"apps{count}"
        if not apps.exists():
            apps.mkdir()
            for number in range(count):
                icon = self.folder / f"icon{number}.png"
                if not icon.exists():
                    icon.write_bytes(icon_png(number))
                (apps / f"app{number}.desktop").write_text(
                    f"[Desktop Entry]\nType=Application\nName=Program {number}\nExec=true\nIcon={icon}\n")
        return apps

    def start(self, *arguments, apps=48, **environment):
        return contextlib.closing(Run("--data", self.folder / f"profile{apps}", "--apps", self.apps(apps), "--empty",
                                      *arguments, environment=self.environment | environment))

    def fill_desks(self):
        with self.start("--set", "common:DeskCount=3", "--set", "common:ScreenIndicator=1") as run:
            for number in range(48):
                run.do(f"store desk {number // 16 + 1} {number % 4 + 1} {number // 4 % 4 + 1} 0 app{number}")

    def swipe(self):
        """Three desks of sixteen icons slide to and fro at 7 units a frame."""
        there, back = [[f"down {a} 400", f"move {b} 400 1000", "up", "wait 300"] for a, b in ((450, 30), (30, 450))]
        round_trip = there * 2 + back * 2
        options = "--theme", "classic", "--set", "common:DeskTransition=Slide.Horz"
        with self.start(*options) as run:
            run.do(*round_trip)
            report("desk_cpu_per_frame_ms", run.cpu_per_frame(round_trip * 2))
            report("desk_draw_calls", run.do("down 450 400", "move 210 400 200", "stats")["draw_calls"])
            run.do("up", "settle", "wait 500")
            report("desk_peak_rss_mb", run.peak_mb())

            frames = run.frames()
            time.sleep(0.5)
            cpu, switches = run.cpu_ms(), sum(run.status("voluntary_ctxt_switches"))
            time.sleep(5)
            report("idle_cpu_ms_in_5s", run.cpu_ms() - cpu)
            report("idle_wakeups_in_5s", sum(run.status("voluntary_ctxt_switches")) - switches)
            report("idle_frames_in_5s", run.frames() - frames)
        # Off screen, with Mesa's driver that takes every call and draws nothing, our own work is what is left.
        # There a frame reaches the renderer only when `stats` asks for it.
        frames = [command for x in range(900) for command in (f"move {240 + round(200 * math.cos(x / 30))} {400 + x % 2}", "stats")]
        with self.start(*options, "--headless", GALLIUM_NOOP="1") as run:
            run.do("down 440 400", *frames)
            report("desk_own_cpu_per_frame_ms", run.cpu_per_frame(frames))

    def start_up(self):
        """Until the X server shows the desk's last icon."""
        with self.start("--theme", "classic") as run:
            spot = run.centre(image=run.find(name="AppIconLayer")["image"])
            run.do("wait 100")
            colour = self.server.pixel(*spot)
        times = []
        for _ in range(STARTS):
            self.wait_for(lambda: self.server.pixel(*spot) != colour)
            began = time.monotonic()
            with self.start():
                self.wait_for(lambda: self.server.pixel(*spot) == colour)
                times.append((time.monotonic() - began) * 1000)
        report("first_desk_ms", statistics.median(times))

    @staticmethod
    def wait_for(condition):
        deadline = time.monotonic() + 30
        while not condition():
            assert time.monotonic() < deadline, "the screen never changed"
            time.sleep(0.001)

    def scroll(self):
        """The drawer's list moves at 40 units a frame, always into icons that have not been on screen yet."""
        for count in 200, 2000:
            with self.start(apps=count) as run:
                textures = run.do("stats")["textures"]
                # The press asks for the list; the frames that follow build the icons and draw the first of them.
                cpu = run.cpu_ms()
                run.do("down 240 760", "move 240 100")
                report(f"drawer{count}_open_cpu_ms", run.cpu_ms() - cpu)
                opened = run.do("up", "settle", "stats")["textures"]
                report(f"drawer{count}_images_decoded", opened - textures)
                strokes = ["down 240 780", "move 240 140 267", "up"] * 10
                report(f"grid{count}_cpu_per_frame_ms", run.cpu_per_frame(strokes * (1 if count == 200 else 4)))
                report(f"grid{count}_peak_rss_mb", run.peak_mb())

    def listing(self):
        """Starts with 2,000 and 20,000 entries in the user's applications folder, and reads 20,000 again."""
        for count in 2000, 20000:
            data = self.folder / f"data{count}"
            if not data.exists():
                data.mkdir()
                (data / "applications").symlink_to(self.apps(count))
            began = time.monotonic()
            run = Run("--data", self.folder / f"listed{count}", "--empty", "--headless",
                      environment=self.environment | {"XDG_DATA_HOME": str(data)})
            with contextlib.closing(run):
                run.do("stats")
                report(f"list{count}_start_ms", (time.monotonic() - began) * 1000)
        with self.start(apps=20000) as run:
            rescan = run.do("rescan")
            report("rescan20000_frames", rescan["frames"])
            report("rescan20000_longest_frame_ms", rescan["longest_frame_ms"])

    def solids(self):
        """The cube and the 3D room, a frame at a time."""
        xs = [round(240 + 200 * math.cos(frame / 30), 2) for frame in range(600)]
        for name, theme, tilts in ("cube", "classic", False), ("room3d", "room3d", False), ("room3d_tilted", "room3d", True):
            with self.start("--theme", theme, "--set", "common:DeskTransition=Cube") as run:
                run.do("down 440 400", "move 40 400 300", "move 440 400 300")
                steps = [([f"tilt {(x - 240) / 6:.1f} -30"] if tilts else []) + [f"move {x} 400"]
                         for x in xs]
                slowest, rate = run.slowest_frames(steps)
                report(f"{name}_frame_p99_cpu_ms", slowest)
                report(f"{name}_frames_per_second", rate)


def main():
    with tempfile.TemporaryDirectory() as name, driver.XServer(pathlib.Path(name), 480, 800) as server:
        bench = Bench(pathlib.Path(name), server)
        bench.fill_desks()
        for part in sys.argv[1:] or ["swipe", "start_up", "scroll", "listing", "solids"]:
            getattr(bench, part)()


main()
