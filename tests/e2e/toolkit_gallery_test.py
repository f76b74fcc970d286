"""The gallery of controls, lists, clocks, effects and layouts, headless."""

import re

import driver

GALLERY = driver.ASSETS / "gallery"


class ToolkitGalleryTest(driver.TestCase):
    def show(self, scene, *arguments):
        app = self.start("--headless", "--scene", GALLERY / f"{scene}.qvf", *arguments)
        app.do("settle")
        return app

    def tap(self, app, name):
        app.do("tap {} {}".format(*app.centre(name=name)), "settle")

    def test_every_page_draws_at_run_time_and_at_design_time(self):
        scenes = sorted(GALLERY.glob("*.qvf"))
        self.assertTrue(scenes)
        for scene in scenes:
            pages = len(re.findall("<page ", scene.read_text(encoding="utf-8")))
            for mode in ([], ["--design"]):
                with self.subTest(scene=scene.name, mode=mode):
                    app = self.show(scene.stem, *mode)
                    seen = set()
                    for page in range(pages):
                        if page > 0:
                            self.tap(app, "Next")
                        self.assertGreater(app.do(f"shot {self.folder}/shot.png", "stats")["draw_calls"], 0)
                        seen.add(str(app.do("layers")))
                    self.assertEqual(len(seen), pages)
                    app.close()

    def test_keys_lead_through_all_eleven_layouts_and_each_comes_to_rest_after_a_drag(self):
        app = self.show("layouts")
        titles = []
        for _ in range(12):
            titles.append(next(layer["text"] for layer in app.do("layers")["layers"] if layer["class"] == "Label"))
            at_rest = app.do("down 240 408", "move 150 330 200", "up", "settle", "stats")
            self.assertEqual(app.do("wait 500", "stats"), at_rest, titles[-1])
            app.do(*["key down", "settle"] * 8, "key right", "key ok", "settle")
        self.assertEqual(len(set(titles)), 11, titles)
        self.assertEqual(titles[-1], titles[0])

    def test_controls_work_by_key_alone(self):
        app = self.show("controls")
        app.do("key right", "key ok")
        self.assertIn("button_normal", app.find(name="Target")["image"])
        # The open list lies over the check buttons, and the keys must go into it.
        app.do("key down", "key ok", "key down", "key down", "key ok")
        self.assertEqual(app.find(name="EditLayer")["text"], "Summer")

        app.do(*["key down"] * 6, "key right", "key ok", "settle", "key up", "key up", "type 123")
        self.assertEqual(app.find(name="Password")["text"], "*******")

    def test_a_text_area_that_ok_puts_to_sleep_takes_no_text_until_it_wakes(self):
        app = self.show("controls")
        self.tap(app, "Next")
        self.tap(app, "Notes")
        text = app.find(name="Notes")["text"]
        app.do("key ok", "type A", "key ok", "settle")
        self.assertIn("textarea_normal", app.find(name="Notes")["image"])
        app.do("type B", "compose C", "settle")
        self.assertEqual(app.find(name="Notes")["text"], text + "A")
        app.do("key ok", "type D", "settle")
        self.assertEqual(app.find(name="Notes")["text"], text + "AD")

    def test_the_long_list_is_reached_by_key_and_by_its_bar(self):
        app = self.show("long_list")
        thumb = app.centre(name="scr_scroll")
        app.do("key left", *["key down"] * 40, "settle")
        self.assertTrue(app.find(text="XL"))
        self.assertGreater(app.centre(name="scr_scroll")[1], thumb[1])

        app.do("down {} {}".format(*thumb), f"move {thumb[0]} 790 200", "up", "settle")
        self.assertTrue(app.find(text="MM"))
        self.assertLess(app.do("stats")["layers"], 100)

    def test_a_bar_on_a_later_page_lines_up_with_its_list(self):
        app = self.show("lists")
        self.tap(app, "Next")
        self.assertEqual(app.find(name="Bar")["rect"], [32, 340, 416, 24])


driver.main()
