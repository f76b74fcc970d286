"""Carries an icon from every kind of container to every kind of target: it is moved exactly once, or refused."""

import collections
import concurrent.futures
import contextlib
import shutil

import driver

APP, FOLDER, SHORTCUT, EXT_FOLDER = 0, 4, 6, 100
Item = collections.namedtuple("Item", "type ref name")
CAMERA, FILLER = Item(APP, "org.orvanta.camera", "Camera"), Item(APP, "org.orvanta.notes", "Notes")
TEXT_DESK, FOLDER_DESK = "com.kelvo.quandrix.textDesk", "com.kelvo.quandrix.folderDesk"

# `store` names where its items are kept, and `desk` the desk that it lies on, if any. `point` is where to drop: a place
# on the screen, or what a layer there shows. `closed` is for one that stays shut.
Place = collections.namedtuple("Place", "store desk point closed", defaults=[None, None, False])
PLACES = {
    "text desk": Place("text desk", 1, (300, 450)),
    "inner desk": Place("desk 2", 2, (400, 120)),
    "icon list": Place("Open", 2, (400, 560)),
    "title bar": Place("Shut", 2, {"text": "Shut"}, closed=True),
    "add bar": Place("new folder", 2, {"name": "AddButton"}, closed=True),
    "desk": Place("desk 3", 3, (400, 600)),
    "folder icon": Place("home folder", 3, {"text": "Folder"}),
    "folder pop-up": Place("home folder", 3),
    "dock bar": Place("dock", point=(60, 600)),
    "recycle bin": Place(None, point=(240, 765)),
    "drawer": Place(None),
    "paged launcher": Place(None),
}
SOURCES = ["desk", "drawer", "paged launcher", "dock bar", "folder pop-up", "text desk", "icon list", "inner desk"]
TARGETS = [name for name, place in PLACES.items() if place.point]
# Those that can run out of room, and the toast that says so.
FULL = {"desk": 3, "inner desk": 3, "text desk": "toast_out_of_space", "icon list": "toast_folder_is_full",
        "title bar": "toast_folder_is_full"}

STORED_SOURCES = [name for name in SOURCES if PLACES[name].store]
DESKS = {"desk", "inner desk"}

Case = collections.namedtuple("Case", "source target type full dock_menu", defaults=[APP, False, False])
CASES = ([Case(source, target) for source in SOURCES for target in TARGETS]
         + [Case(source, target, SHORTCUT) for source in STORED_SOURCES for target in TARGETS]
         + [Case("desk", target, FOLDER) for target in TARGETS if target != "folder icon"]
         + [Case(source, "recycle bin", dock_menu=True) for source in STORED_SOURCES]
         # A full icon list, once open, lifts the inner desk off the screen.
         + [Case(source, target, full=True) for source in SOURCES for target in FULL
            if source != target and (source, target) != ("inner desk", "icon list")])


def is_refused(case):
    return case.full or (case.type == FOLDER and case.target not in DESKS | {"recycle bin"})


def toasts_of(case):
    if case.type == FOLDER and case.target == "text desk":
        return ["toast_cannot_add_folder"]
    # Between desks an icon without room just goes back.
    return [FULL[case.target]] if case.full and not {case.source, case.target} <= DESKS else []


class Home:
    """The text desk, the folder desk with the folders "Open" and "Shut", and an ordinary desk with a home folder."""

    def __init__(self, orvanta):
        self.orvanta, self.do = orvanta, orvanta.do
        self.swipe_to(3)
        self.home_folder = Item(FOLDER, self.do("add folder")["id"], "Folder")
        self.lists = {name: self.do(f'store extra {FOLDER_DESK} {EXT_FOLDER} {name} ""')["id"]
                      for name in ("Open", "Shut")}
        # What comes after these is clear of an open dock bar.
        self.put("text desk", FILLER)
        self.put("Open", FILLER)

    def make_shortcut(self):
        """The host makes one only by putting it on a desk. The bin takes it off again, and it lives on."""
        shortcut = Item(SHORTCUT, self.do(f"add shortcut {CAMERA.ref}")["id"], CAMERA.name)
        self.lift("desk", shortcut)
        self.carry_to(PLACES["recycle bin"])
        return shortcut

    def put(self, store, item, column=3, row=4):
        extra = {"text desk": TEXT_DESK, **self.lists}
        if store in extra:
            self.do(f'store extra {extra[store]} {item.type} "" {item.ref}')
        elif store == "dock":
            self.do(f"store dock {item.type} {item.ref}")
        elif store == "home folder":
            self.do(f"store folder {self.home_folder.ref} {item.type} {item.ref}")
        else:
            self.do(f"store {store} {column} {row} {item.type} {item.ref}")

    def fill(self, store):
        taken = {(item["col"], item["row"]) for item in self.do("state")["items"] if f"desk {item['desk']}" == store}
        for cell in {(column, row) for column in range(1, 5) for row in range(1, 5)} - taken:
            self.put(store, FILLER, *cell)

    def stored(self):
        """How often each store holds each item, and what was toasted or started since the last look at the state."""
        state = self.do("state")
        names = {TEXT_DESK: "text desk", FOLDER_DESK: "folder desk", **{id: name for name, id in self.lists.items()}}
        entries = [(f"desk {item['desk']}", item) for item in state["items"]]
        entries += [("dock", item) for item in state["dock"]]
        entries += [("home folder", item) for items in state["folders"].values() for item in items]
        entries += [(names.get(id, "new folder"), item) for id, items in state["extra"].items() for item in items]
        told = [request[1] for request in state["requests"] if "Toast" in request[0] or "Execute" in request[0]]
        return collections.Counter((store, item["type"], item["ref"]) for store, item in entries), told

    def desk(self):
        return self.do("state")["desk"]

    def labels(self, item):
        """The item's names on screen; the text desk puts a number before some."""
        return [layer for layer in self.do("layers")["layers"] if layer["text"].endswith(item.name)]

    def tap(self, **wanted):
        self.do("tap {} {}".format(*self.orvanta.centre(**wanted)), "settle")

    def swipe_to(self, desk):
        for _ in range(desk - self.desk()):
            self.do("down 420 40", "move 60 40 150", "up", "settle")
        for _ in range(self.desk() - desk):
            self.do("down 60 40", "move 420 40 150", "up", "settle")
        assert self.desk() == desk, f"swiping did not reach desk {desk}"

    def lift(self, source, item):
        if source == "folder pop-up":
            self.tap(text="Folder")
        elif source == "drawer":
            self.tap(name="Drawer")
        elif source == "paged launcher":
            self.tap(name="ModeIconLayer")
        [label] = self.labels(item)
        self.do("down {} {}".format(*self.orvanta.centre(**label)), "wait 600", "move 240 100 100")

    def carry_to(self, place):
        for _ in range(2):
            if place.desk and place.desk != self.desk():
                edge = 470 if place.desk > self.desk() else 10
                self.do(f"move {edge} 400 50", "wait 600", "move 240 100 50", "wait 700")
        assert place.desk in (None, self.desk()), f"the edges did not turn to desk {place.desk}"
        point = self.orvanta.centre(**place.point) if isinstance(place.point, dict) else place.point
        self.do("move {} {} 100".format(*point), "up", "settle")


class CarryTest(driver.TestCase):
    def setUp(self):
        super().setUp()
        # No bundled theme has both the custom desks and the dock menu.
        self.dock_menu_theme = shutil.copytree(driver.ASSETS / "themes/paged", self.folder / "theme")
        shutil.copytree(driver.ASSETS / "themes/folders", self.dock_menu_theme, dirs_exist_ok=True)

    def test_from_every_container_to_every_target(self):
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            for case, run in [(case, pool.submit(self.run_case, case)) for case in CASES]:
                with self.subTest(case):
                    run.result()

    def run_case(self, case):
        theme = self.dock_menu_theme if case.dock_menu or case.source == "paged launcher" else "folders"
        orvanta = driver.Orvanta("--data", self.folder / f"profile{CASES.index(case)}", "--headless", "--empty",
                                 "--theme", theme, "--set", "common:DeskCount=3")
        with contextlib.closing(orvanta):
            home = Home(orvanta)
            item = self.lay_out(home, case)
            before, _ = home.stored()
            home.lift(case.source, item)
            home.carry_to(PLACES[case.target])
            self.check(home, case, item, before)

    def lay_out(self, home, case):
        """Answers the item to carry."""
        source, target = PLACES[case.source], PLACES[case.target]
        item = home.make_shortcut() if case.type == SHORTCUT else home.home_folder if case.type == FOLDER else CAMERA
        if source.store and case.type != FOLDER:
            home.put(source.store, item)
        if case.full:
            home.fill(target.store)
        home.do("signal 30", "settle")
        if "icon list" in case:
            home.swipe_to(2)
            home.tap(text="Open")
        home.swipe_to(source.desk or 1)
        if "dock bar" in case:
            home.tap(name="HandleLayer")
        return item

    def check(self, home, case, item, before):
        source = PLACES[case.source]
        holder = source if is_refused(case) else PLACES[case.target]
        expected = before.copy()
        if source.store:
            expected[source.store, item.type, item.ref] -= 1
        if holder.store:
            expected[holder.store, item.type, item.ref] += 1
        if case.target == "add bar":
            expected["folder desk", EXT_FOLDER, ""] += 1
        self.assertEqual(home.stored(), (+expected, toasts_of(case)))

        # The screen agrees: the icon shows once where it now belongs, and nothing is left hanging.
        home.swipe_to(holder.desk or home.desk())
        if holder.store == "home folder":
            home.tap(text="Folder")
        self.assertEqual(len(home.labels(item)), 1 if holder.store and not holder.closed else 0)
        if source.desk and source.desk != holder.desk and holder.store != "dock":
            home.do("key back")
            home.swipe_to(source.desk)
            self.assertEqual(home.labels(item), [])


if __name__ == "__main__":
    driver.main()
