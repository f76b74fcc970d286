"""The tour plays to its end with a clean log, and leaves the stores as its story has them."""

import json
import pathlib
import subprocess

import driver

TOUR = pathlib.Path(__file__).resolve().parents[2] / "tour"


class TourTest(driver.TestCase):
    def test_the_tour(self):
        played = subprocess.run([TOUR / "play", self.folder], capture_output=True, encoding="utf-8", timeout=500)
        self.assertEqual(played.returncode, 0, played.stderr)
        self.assertNotRegex(played.stderr, "(?m)^(Error|Warning)")

        names = [line.split()[1] for line in (TOUR / "tour.txt").read_text().splitlines() if line.startswith("shot")]
        pictures = {(self.folder / name).read_bytes() for name in names}
        self.assertEqual(len(pictures), len(names), "a step changed nothing on the screen")

        state = json.loads(played.stdout.splitlines()[-1])
        alarm = "org.orvanta.alarm"
        self.assertEqual(state["dock"][-1]["ref"], alarm, "it went from the drawer over the desk into the dock")
        self.assertNotIn(alarm, [item["ref"] for item in state["items"]])
        self.assertEqual(state["launcher"][alarm], 7)
        self.assertEqual(sum(item["desk"] == 4 for item in state["items"]), 4, "no theme pushed a widget out")
        self.assertEqual([request[1] for request in state["requests"] if request[0] == "Android_ExecuteApp"],
                         ["org.orvanta.mail"])


driver.main()
