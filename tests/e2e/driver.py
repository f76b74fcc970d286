"""Drives the program that $ORVANTA names through its script language, as a user would."""

import ctypes
import ctypes.util
import json
import math
import os
import pathlib
import signal
import struct
import subprocess
import tempfile
import time
import unittest

PROGRAM = pathlib.Path(os.environ["ORVANTA"]).resolve()
ASSETS = PROGRAM.parent / "assets"
GALLERY = ASSETS / "gallery/engine.qvf"


class Orvanta:
    """One run of the program. It must end with status 0, and without an error or a warning in its log
    but those that hold a text of `expected_errors`."""

    def __init__(self, *arguments, environment=None, own_group=False, wrapper=()):
        """`own_group` runs it as a terminal runs a program, in a process group of its own; `wrapper` is a command
        that runs the program, with its arguments after it."""
        self.expected_errors = []
        self._log = tempfile.TemporaryFile("w+", encoding="utf-8", errors="replace")
        self.process = subprocess.Popen([*wrapper, PROGRAM, "--script", "-", *arguments], env=environment,
                                        encoding="utf-8", stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self._log, process_group=0 if own_group else None,
                                        restore_signals=False)  # a limit on file size fails a write, as a full disk does

    def do(self, *commands):
        """Answers what the last command says."""
        for command in commands:
            print(command, file=self.process.stdin, flush=True)
            answer = self.process.stdout.readline()
            assert answer, f"the program ended at: {command}"
        return json.loads(answer)

    def find(self, **wanted):
        """The frontmost shown layer with those values, as in find(name="Card"); None when there is none."""
        layers = reversed(self.do("layers")["layers"])
        return next((layer for layer in layers if wanted.items() <= layer.items()), None)

    def centre(self, **wanted):
        layer = self.find(**wanted)
        assert layer, f"no layer shows with {wanted}"
        left, top, width, height = layer["rect"]
        return round(left + width / 2), round(top + height / 2)

    def log(self):
        """What it has logged so far. The program writes at the file's offset, which this leaves alone."""
        log = self._log.fileno()
        return os.pread(log, os.fstat(log).st_size, 0).decode("utf-8", "replace")

    def kill(self):
        """Ends the run at once, whatever its log says."""
        self.process.kill()
        self.process.communicate()
        self._log.close()

    def close(self):
        if self._log.closed:
            return
        self.process.communicate(timeout=60)
        with self._log:
            self._log.seek(0)
            log = self._log.read()
        failed = any(line.startswith(("Error: ", "Warning: ")) and not any(text in line for text in self.expected_errors)
                     for line in log.splitlines())
        assert self.process.returncode == 0 and not failed, f"status {self.process.returncode}, log:\n{log}"


class XServer:
    """An Xvfb of its own, for the length of a `with`."""

    def __init__(self, folder, width, height):
        self._screen = folder / "Xvfb_screen0"
        self._process = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-fbdir", folder, "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = {**os.environ, "DISPLAY": ":" + self._process.stdout.readline().strip(),
                            "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._process.terminate()
        self._process.communicate()

    def kill(self):
        """Ends the server at once, as a crash would."""
        self._process.kill()
        self._process.wait()

    def xdotool(self, commands):
        subprocess.run(["xdotool", *commands.split()], env=self.environment, check=True, timeout=30)

    def pixel(self, x, y):
        """As the server shows it, from its XWD file."""
        with self._screen.open("rb") as dump:
            fields = struct.unpack(">20I", dump.read(80))
            header, stride, colours = fields[0], fields[12], fields[19]
            dump.seek(header + 12 * colours + y * stride + 4 * x)
            return int.from_bytes(dump.read(3), "little")


def root_property(environment, name):
    """The numbers of a property of the root window; empty while it is unset."""
    line = subprocess.run(["xprop", "-root", name], env=environment, check=True, capture_output=True,
                          text=True).stdout
    return [int(number) for number in line.partition("=")[2].split(",") if number.strip()]


def client_list(environment):
    """The windows that the window manager manages."""
    line = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], env=environment, check=True,
                          capture_output=True, text=True).stdout
    return [int(number, 0) for number in line.partition("#")[2].split(",") if number.strip()]


def xlib():
    """The few calls of the X library that the tests make themselves."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    display, window = ctypes.c_void_p, ctypes.c_ulong
    x11.XOpenDisplay.restype = display
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = window
    x11.XDefaultRootWindow.argtypes = [display]
    x11.XCreateSimpleWindow.restype = window
    x11.XCreateSimpleWindow.argtypes = [display, window, *[ctypes.c_int] * 2, *[ctypes.c_uint] * 3,
                                        *[ctypes.c_ulong] * 2]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [display, ctypes.c_char_p, ctypes.c_int]
    x11.XChangeProperty.argtypes = [display, window, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_void_p, ctypes.c_int]
    x11.XSelectInput.argtypes = [display, window, ctypes.c_long]
    x11.XMapWindow.argtypes = x11.XUnmapWindow.argtypes = x11.XDestroyWindow.argtypes = [display, window]
    x11.XSync.argtypes = [display, ctypes.c_int]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [display]
    return x11


def work_area_bottom(environment):
    """Where the work area ends, which the window manager's own bar may raise too; endless while unset."""
    area = root_property(environment, "_NET_WORKAREA")
    return area[1] + area[3] if len(area) >= 4 else math.inf


def within(seconds, condition, every=0.05):
    """Whether `condition` comes true within that many seconds, looked at every so often."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() >= deadline:
            return False
        time.sleep(every)
    return True


def wait_for(condition, what, every=0.05):
    if not within(30, condition, every):
        raise AssertionError(f"{what} never happened")


class WindowManager:
    """A real window manager on an XServer, with a session bus of its own, for the length of a `with`. Unless
    `wait` is false, it has started once the `with` begins."""

    COMMANDS = {"xfwm4": ["xfwm4", "--compositor=off"], "openbox": ["openbox"], "icewm": ["icewm"],
                "fluxbox": ["fluxbox"]}

    def __init__(self, server, folder, name="xfwm4", wait=True):
        # Some keep their settings below the home folder.
        environment = {**server.environment, "HOME": str(folder), "XDG_CONFIG_HOME": str(folder / "config"),
                       "XDG_CACHE_HOME": str(folder / "cache"), "NO_AT_BRIDGE": "1"}
        self._bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                     env=environment)
        self._address = environment["DBUS_SESSION_BUS_ADDRESS"] = self._bus.stdout.readline().strip()
        self._process = subprocess.Popen(self.COMMANDS[name], env=environment, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        if wait:
            wait_for(lambda: root_property(server.environment, "_NET_WORKAREA"), "the window manager's start")
            self._until_it_manages(server.environment)

    @staticmethod
    def _until_it_manages(environment):
        """Some set their properties a moment before they take the windows that map, and leave a window that
        maps meanwhile alone for good; so a small window maps, again if need be, until one is managed."""
        x11 = xlib()
        display = x11.XOpenDisplay(environment["DISPLAY"].encode())
        try:
            probe = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
            for _ in range(30):
                x11.XMapWindow(display, probe)
                x11.XSync(display, 0)
                if within(1, lambda: probe in client_list(environment)):
                    break
                x11.XUnmapWindow(display, probe)
            else:
                raise AssertionError("the window manager never managed a window")
            x11.XDestroyWindow(display, probe)
            x11.XSync(display, 0)
            wait_for(lambda: probe not in client_list(environment), "the end of the window manager's first window")
        finally:
            x11.XCloseDisplay(display)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._bus.stdout.close()
        for process in (self._process, self._bus):
            process.terminate()
            try:
                process.wait(timeout=2)
            except subprocess.TimeoutExpired:
                process.kill()  # some take their time over a polite request
                process.wait()
        # xfwm4's settings service, which the bus starts (even as xfwm4 ends), writes its files below the folder
        # as it ends; it and whatever else the bus started know the bus by its address.
        deadline = time.monotonic() + 5
        while (services := on_bus(self._address)) and time.monotonic() < deadline:
            for pid in services:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            time.sleep(0.05)


def on_bus(address):
    """The processes that still run with the session bus at `address`."""
    found = []
    wanted = f"DBUS_SESSION_BUS_ADDRESS={address}".encode()
    for environ in pathlib.Path("/proc").glob("[0-9]*/environ"):
        try:
            if wanted in environ.read_bytes().split(b"\0") and int(environ.parent.name) != os.getpid():
                found.append(int(environ.parent.name))
        except (OSError, ValueError):
            continue  # it ended meanwhile, or is not ours to read
    return found


class DeafWindowManager:
    """Takes the requests to map windows, as a window manager does, and never carries them out, as one that
    starts at that moment may not; for the length of a `with`."""

    def __init__(self, server):
        x11 = self._x11 = xlib()
        self._display = x11.XOpenDisplay(server.environment["DISPLAY"].encode())
        substructure_redirect = 1 << 20
        x11.XSelectInput(self._display, x11.XDefaultRootWindow(self._display), substructure_redirect)
        x11.XSync(self._display, 0)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.leave()

    def leave(self):
        if self._display:
            self._x11.XCloseDisplay(self._display)
            self._display = None


class Panel:
    """A dock along the bottom of the screen that the window manager keeps out of the work area, for the
    length of a `with`. It asks for its place as a user would, or the window manager would place it as it
    likes."""

    def __init__(self, server, width, height, thickness):
        x11 = self._x11 = xlib()
        self._display = x11.XOpenDisplay(server.environment["DISPLAY"].encode())
        window = x11.XCreateSimpleWindow(self._display, x11.XDefaultRootWindow(self._display), 0,
                                         height - thickness, width, thickness, 0, 0, 0x404040)

        def put(name, kind, *values):
            # Format 32 takes C longs.
            numbers = (ctypes.c_long * len(values))(*values)
            x11.XChangeProperty(self._display, window, self._atom(name), self._atom(kind), 32, 0, numbers,
                                len(values))

        put("_NET_WM_WINDOW_TYPE", "ATOM", self._atom("_NET_WM_WINDOW_TYPE_DOCK"))
        put("_NET_WM_STRUT", "CARDINAL", 0, 0, 0, thickness)
        put("_NET_WM_STRUT_PARTIAL", "CARDINAL", 0, 0, 0, thickness, 0, 0, 0, 0, 0, 0, 0, width - 1)
        us_position, program_position, program_size = 1, 4, 8
        put("WM_NORMAL_HINTS", "WM_SIZE_HINTS", us_position | program_position | program_size, 0,
            height - thickness, width, thickness, *[0] * 13)
        x11.XMapWindow(self._display, window)
        x11.XFlush(self._display)
        wait_for(lambda: work_area_bottom(server.environment) <= height - thickness, "the panel's work area")

    def _atom(self, name):
        return self._x11.XInternAtom(self._display, name.encode(), 0)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._x11.XCloseDisplay(self._display)


class TestCase(unittest.TestCase):
    """Each test has a folder of its own, with the profile in it."""

    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, *arguments, environment=None, own_group=False, wrapper=()):
        orvanta = Orvanta("--data", self.folder / "profile", *arguments, environment=environment, own_group=own_group,
                          wrapper=wrapper)
        self.addCleanup(orvanta.close)
        return orvanta

    def run_to_end(self, *arguments, script="", environment=None):
        """For a run that may fail."""
        return subprocess.run([PROGRAM, "--data", self.folder / "profile", *arguments], input=script,
                              env=environment, capture_output=True, encoding="utf-8", timeout=60)


main = unittest.main
