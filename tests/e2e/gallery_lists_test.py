"""The gallery's lists, clocks and effects, headless."""

import driver

PAGES = {"lists": 4, "long_list": 1, "clocks": 2, "effects": 3}


class GalleryListsTest(driver.TestCase):
    def show(self, scene, *arguments):
        app = self.start("--headless", "--scene", driver.ASSETS / f"gallery/{scene}.qvf", *arguments)
        app.do("settle")
        return app

    def tap(self, app, name):
        app.do("tap {} {}".format(*app.centre(name=name)), "settle")

    def test_every_page_shows_without_an_error_also_at_design_time(self):
        for scene, pages in PAGES.items():
            for arguments in ([], ["--design"]):
                with self.subTest(scene=scene, arguments=arguments):
                    app = self.show(scene, *arguments)
                    seen = {str(app.do("layers"))}
                    for _ in range(pages - 1):
                        self.tap(app, "Next")
                        seen.add(str(app.do("layers")))
                    self.assertEqual(len(seen), pages)
                    app.close()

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
