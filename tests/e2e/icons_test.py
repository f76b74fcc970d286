"""App icons from the desktop's icon themes, as the running program draws them."""

import os
import struct
import time
import zlib

import driver

RED, GREEN, BLUE = (220, 30, 30), (30, 200, 30), (30, 30, 220)


def png(side, colour):
    """A plain square of one colour."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + bytes(colour) * side for _ in range(side))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def pixel(file, x, y):
    """Of a shot, which is 8-bit RGB or RGBA without interlacing."""
    data, position, packed = file.read_bytes(), 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, _, _, colour_type = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            packed += body
        position += 12 + length
    size = 4 if colour_type == 6 else 3
    stride, raw = width * size, zlib.decompress(packed)
    above = bytearray(stride)
    for row in range(y + 1):
        kind, line = raw[row * (stride + 1)], bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - size] if i >= size else 0
            corner = above[i - size] if i >= size else 0
            guess = left + above[i] - corner
            nearest = min((abs(guess - left), 0, left), (abs(guess - above[i]), 1, above[i]),
                          (abs(guess - corner), 2, corner))[2]
            line[i] = (line[i] + [0, left, above[i], (left + above[i]) // 2, nearest][kind]) & 255
        above = line
    return tuple(above[x * size:x * size + 3])


class IconsTest(driver.TestCase):
    def setUp(self):
        super().setUp()
        self.apps = self.folder / "apps"
        self.user_icons = self.folder / "home/.icons"
        self.settings = self.folder / "config/gtk-3.0"
        for folder in (self.apps, self.user_icons, self.settings):
            folder.mkdir(parents=True)
        (self.settings / "settings.ini").write_text("[Settings]\ngtk-icon-theme-name=Plain\n")
        self.environment = {**os.environ, "HOME": str(self.folder / "home"),
                            "XDG_CONFIG_HOME": str(self.folder / "config"), "XDG_DATA_HOME": str(self.folder / "data")}

    def entry(self, app, icon, name=None):
        (self.apps / f"{app}.desktop").write_text(
            f"[Desktop Entry]\nType=Application\nName={name or app.title()}\nExec=true\nIcon={icon}\n")

    def start_with_icons(self, *apps):
        orvanta = self.start("--headless", "--empty", "--apps", self.apps, environment=self.environment)
        for column, app in enumerate(apps, 1):
            orvanta.do(f"store desk 1 {column} 1 0 {app}")
        orvanta.do("signal 30", "settle")
        return orvanta

    def colours(self, orvanta, *apps):
        """At the middle of each app's icon; None for one that is not shown."""
        shown = orvanta.do("layers")["layers"]
        shot = self.folder / "shot.png"
        orvanta.do(f"shot {shot}")
        colours = []
        for app in apps:
            item = next((i for i, layer in enumerate(shown) if layer["name"] == f"App_{app}"), None)
            if item is None:
                colours.append(None)
                continue
            icon = next(layer for layer in shown[item:] if layer["name"] == "AppIconLayer")
            left, top, width, height = icon["rect"]
            colours.append(pixel(shot, round(left + width / 2), round(top + height / 2)))
        return colours

    def wait_for(self, orvanta, app, colour):
        deadline = time.monotonic() + 30
        while self.colours(orvanta, app) != [colour]:
            self.assertLess(time.monotonic(), deadline, f"{app} never showed {colour}")
            time.sleep(0.2)
            orvanta.do("settle")

    def test_an_icon_that_cannot_be_drawn_shows_the_default_on_the_desk_and_in_the_drawer(self):
        picture = png(96, RED)
        (self.folder / "cut.png").write_bytes(picture[:len(picture) // 2])
        (self.folder / "huge.png").write_bytes(png(5000, RED))
        self.entry("cut", self.folder / "cut.png")
        self.entry("huge", self.folder / "huge.png")
        self.entry("none", "no-such-icon")
        orvanta = self.start_with_icons("cut", "huge", "none")
        orvanta.expected_errors += [f'the app "{app}" shows the default icon, since {self.folder}/{app}.png'
                                    for app in ("cut", "huge")]
        for place in ("desk", "drawer"):
            cut, huge, default = self.colours(orvanta, "cut", "huge", "none")
            self.assertEqual(cut, default, place)
            self.assertEqual(huge, default, place)
            self.assertGreater(sum(default), 200, f"the default icon shows in the {place}")
            orvanta.do("tap 240 760", "settle")

    def test_a_new_picture_shows_when_an_upgrade_writes_it_or_the_icon_theme_changes(self):
        (self.user_icons / "mine.png").write_bytes(png(96, RED))
        self.entry("mine", "mine")
        orvanta = self.start_with_icons("mine")
        self.assertEqual(self.colours(orvanta, "mine"), [RED], "found in the user's own folder")
        textures = orvanta.do("stats")["textures"]

        # An upgrade writes the picture anew and the entry too, as it was.
        (self.folder / "new.png").write_bytes(png(96, BLUE))
        (self.folder / "new.png").rename(self.user_icons / "mine.png")
        self.entry("mine", "mine")
        self.wait_for(orvanta, "mine", BLUE)

        # The user picks a theme that has its own picture, at twice the scale.
        theme = self.user_icons / "Green"
        (theme / "36x36@2/apps").mkdir(parents=True)
        (theme / "36x36@2/apps/mine.png").write_bytes(png(72, GREEN))
        (theme / "index.theme").write_text(
            "[Icon Theme]\nName=Green\nDirectories=36x36@2/apps\n[36x36@2/apps]\nSize=36\nScale=2\nType=Fixed\n")
        (self.settings / "settings.ini").write_text("[Settings]\ngtk-icon-theme-name=Green\n")
        self.wait_for(orvanta, "mine", GREEN)

        # The user draws a picture of their own into it.
        (theme / "36x36@2/apps/mine.png").write_bytes(png(72, RED))
        self.wait_for(orvanta, "mine", RED)
        self.assertEqual(orvanta.do("stats")["textures"], textures, "the old pictures are freed")

    def test_a_picture_named_by_its_file_shows_what_it_holds_now(self):
        pictures = self.folder / "pictures"
        pictures.mkdir()
        (pictures / "own.png").write_bytes(png(96, RED))
        self.entry("own", pictures / "own.png")
        orvanta = self.start_with_icons("own")
        self.assertEqual(self.colours(orvanta, "own"), [RED])

        (pictures / "own.png").write_bytes(png(96, BLUE))
        self.wait_for(orvanta, "own", BLUE)
        (pictures / "new.png").write_bytes(png(96, GREEN))
        (pictures / "new.png").rename(pictures / "own.png")
        self.wait_for(orvanta, "own", GREEN)

    def test_a_new_users_own_folders_count_from_when_they_are_made(self):
        home = self.folder / "new"
        home.mkdir()
        # The system's data without its apps and icons; pictures are told apart by its types.
        (self.folder / "system").mkdir()
        (self.folder / "system/mime").symlink_to("/usr/share/mime")
        environment = {key: value for key, value in os.environ.items() if not key.startswith("XDG_")}
        environment.update(HOME=str(home), XDG_DATA_DIRS=str(self.folder / "system"))
        orvanta = self.start("--headless", "--empty", environment=environment)
        orvanta.do("tap 240 760", "settle")
        apps = home / ".local/share/applications"

        # The first app installed into the user's own folders, with its picture.
        (home / ".icons").mkdir()
        (home / ".icons/fresh.png").write_bytes(png(96, RED))
        apps.mkdir(parents=True)
        (apps / "fresh.desktop").write_text(
            "[Desktop Entry]\nType=Application\nName=A fresh app\nExec=true\nIcon=fresh\n")
        self.wait_for(orvanta, "fresh", RED)

        # Then a theme of their own, and the setting that picks it.
        theme = home / ".icons/Blue"
        (theme / "48x48/apps").mkdir(parents=True)
        (theme / "48x48/apps/fresh.png").write_bytes(png(96, BLUE))
        (theme / "index.theme").write_text("[Icon Theme]\nDirectories=48x48/apps\n[48x48/apps]\nSize=48\n")
        (home / ".config/gtk-3.0").mkdir(parents=True)
        (home / ".config/gtk-3.0/settings.ini").write_text("[Settings]\ngtk-icon-theme-name=Blue\n")
        self.wait_for(orvanta, "fresh", BLUE)


if __name__ == "__main__":
    driver.main()
