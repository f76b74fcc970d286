"""What the program says to bad input, and with which status it ends."""

import os

import driver


class CommandLineTest(driver.TestCase):
    def assert_ends(self, run, status, reason):
        self.assertEqual(run.returncode, status, run.stderr)
        self.assertIn(reason, run.stderr)

    def test_a_bad_line_ends_the_script_with_its_number(self):
        for line, reason in [("jump 1", 'unknown command "jump"'), ("tap 1", "usage: tap X Y"),
                             ("wait nan", '"nan" is not a usable number'), ("wait -1", "a time cannot be negative"),
                             ("up", "the finger is not down"), ("key any", 'unknown key "any"'),
                             ('type "open', "a quote is not closed"), ("shot /no/such/folder/a.png", "")]:
            with self.subTest(line):
                run = self.run_to_end("--headless", "--scene", driver.GALLERY, "--script", "-",
                                      script=f"# a comment\n\nwait 20 # another\n{line}\nsettle\n")
                self.assert_ends(run, 2, f"line 4: {reason}")
                self.assertEqual(run.stdout, "{}\n")

    def test_a_scene_that_cannot_load(self):
        scene = self.folder / "cut.qvf"
        self.assert_ends(self.run_to_end("--headless", "--scene", scene), 1, "cut.qvf")
        scene.write_text('<scene name="cut">\n<page name="Main">\n<layer')
        self.assert_ends(self.run_to_end("--headless", "--scene", scene), 1, "cut.qvf:3")

    def test_bad_options(self):
        self.assert_ends(self.run_to_end("--design"), 2, "--scene")
        self.assert_ends(self.run_to_end("--headless", "--script", self.folder), 2, "cannot read the script")
        self.assertIn("--headless", self.run_to_end("--help").stdout)

    def test_a_window_needs_a_display(self):
        environment = {**os.environ, "SDL_VIDEODRIVER": "offscreen"}
        self.assert_ends(self.run_to_end("--scene", driver.GALLERY, environment=environment), 1, "no display")


driver.main()
