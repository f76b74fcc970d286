"""The engine's sample scene, headless."""

import struct

import driver


class GalleryTest(driver.TestCase):
    def setUp(self):
        super().setUp()
        self.app = self.start("--headless", "--scene", driver.GALLERY)

    def shot(self):
        self.app.do(f'shot "{self.folder}/a shot.png"')
        return (self.folder / "a shot.png").read_bytes()

    def test_a_tap_turns_the_card_and_then_nothing_is_drawn(self):
        at_rest = self.shot()
        self.assertEqual(struct.unpack(">II", at_rest[16:24]), (480, 800))
        self.assertEqual(self.app.find(name="Greeting")["text"], "안녕하세요, 반갑습니다")

        before = self.app.do("stats")["frames_drawn"]
        self.assertAlmostEqual(self.app.do("tap 240 200", "wait 500", "stats")["frames_drawn"] - before, 31, delta=1)
        self.assertNotEqual(self.shot(), at_rest)

        settled = self.app.do("settle", "stats")
        self.assertEqual(self.app.do("wait 5000", "stats"), settled)
        self.assertLessEqual(settled["draw_calls"], 12)

    def test_a_flung_list_runs_on_to_its_end(self):
        self.app.do("down 240 560", "move 240 440 80", "up")
        self.assertIsNone(self.app.find(name="Settings"))
        self.app.do("settle")
        self.assertEqual(self.app.centre(name="Settings"), (240, 554))

    def test_keys_turn_the_card_and_scroll_the_list(self):
        at_rest = self.app.find(name="Card")["rect"]
        self.app.do("key down", "key ok", "wait 300")
        self.assertNotEqual(self.app.find(name="Card")["rect"], at_rest)
        self.app.do("settle", *["key down"] * 10)
        self.assertTrue(self.app.find(name="Settings"))

    def test_a_held_icon_is_dragged_and_dropped(self):
        x, y = self.app.centre(name="Mail")
        slot = self.app.centre(name="Slot")
        self.app.do(f"down {x} {y}", "wait 500", "move {} {} 200".format(*slot))
        self.assertTrue(self.app.find(name="Glow"))
        self.app.do("up", "settle")
        self.assertIsNone(self.app.find(name="Glow"))
        self.assertEqual(self.app.centre(name="Mail"), slot)


driver.main()
