"""The gallery of controls and layouts, headless."""

import driver

GALLERY = driver.ASSETS / "gallery"


class ToolkitGalleryTest(driver.TestCase):
    def show(self, scene, *arguments):
        return self.start("--headless", "--scene", GALLERY / scene, *arguments)

    def test_every_scene_draws_at_run_time_and_at_design_time(self):
        scenes = sorted(GALLERY.glob("*.qvf"))
        self.assertTrue(scenes)
        for scene in scenes:
            for mode in ([], ["--design"]):
                with self.subTest(scene=scene.name, mode=mode):
                    app = self.show(scene, *mode)
                    app.do(f"shot {self.folder}/shot.png")
                    self.assertGreater(app.do("stats")["draw_calls"], 0)
                    app.close()

    def test_keys_lead_through_all_eleven_layouts_and_each_comes_to_rest_after_a_drag(self):
        app = self.show("layouts.qvf")
        titles = []
        for _ in range(12):
            titles.append(next(layer["text"] for layer in app.do("layers")["layers"] if layer["class"] == "Label"))
            at_rest = app.do("down 240 408", "move 150 330 200", "up", "settle", "stats")
            self.assertEqual(app.do("wait 500", "stats"), at_rest, titles[-1])
            app.do(*["key down", "settle"] * 8, "key right", "key ok", "settle")
        self.assertEqual(len(set(titles)), 11, titles)
        self.assertEqual(titles[-1], titles[0])

    def test_controls_work_by_key_alone(self):
        app = self.show("controls.qvf")
        app.do("key right", "key ok")
        self.assertIn("button_normal", app.find(name="Target")["image"])
        # The open list lies over the check buttons, and the keys must go into it.
        app.do("key down", "key ok", "key down", "key down", "key ok")
        self.assertEqual(app.find(name="EditLayer")["text"], "Summer")

        app.do(*["key down"] * 6, "key right", "key ok", "settle", "key up", "key up", "type 123")
        self.assertEqual(app.find(name="Password")["text"], "*******")


driver.main()
