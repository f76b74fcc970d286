"""The battery, task and weather widgets by finger, the weather over real HTTP."""

import http.server
import os
import threading
import time

import driver


def report(city, temperature, padding=""):
    days = "".join(f'<forecast_conditions><low data="{low}"/><high data="{low + 8}"/><icon data="/i/{icon}.gif"/>'
                   "</forecast_conditions>" for low, icon in enumerate(["sunny", "partly_cloudy", "rain", "storm"], 10))
    return (f'<?xml version="1.0"?><xml_api_reply><weather>{padding}<forecast_information>'
            f'<postal_code data="{city}"/></forecast_information><current_conditions><temp_c data="{temperature}"/>'
            f'<icon data="/i/partly_cloudy.gif"/></current_conditions>{days}</weather></xml_api_reply>').encode()


class Service(http.server.BaseHTTPRequestHandler):
    """Answers with the server's `replies` for the city, by default with a report of 18 degrees."""

    def do_GET(self):
        city = self.path.removeprefix("/ig/api?weather=")
        self.server.asked.append(city)
        reply = self.server.replies.get(city, {})
        body = reply.get("body", report(city, 18))
        if "held" in reply:
            reply["held"].wait(30)
        self.send_response(reply.get("status", 200))
        self.send_header("Content-Length", reply.get("length", len(body)))
        self.end_headers()
        try:
            self.wfile.write(body)
        except ConnectionError:
            pass  # the host hangs up on what is too large

    def log_message(self, *_):
        pass


class DeskWidgetsTest(driver.TestCase):
    def setUp(self):
        super().setUp()
        self.server = self.enterContext(http.server.ThreadingHTTPServer(("127.0.0.1", 0), Service))
        self.server.asked, self.server.replies = [], {}
        self.endpoint = f"127.0.0.1:{self.server.server_port}"
        threading.Thread(target=self.server.serve_forever, args=[0.02]).start()
        self.addCleanup(self.server.shutdown)

    def start_with(self, widget, *arguments):
        self.orvanta = self.start("--headless", "--empty", *arguments, environment=os.environ | {"no_proxy": "*"})
        self.orvanta.do("key menu", "choose Add", "choose Widget", f"choose {widget}", "settle")
        return self.orvanta

    def start_weather(self, *arguments):
        return self.start_with("Weather", "--set", f"weather:Endpoint={self.endpoint}", *arguments)

    def tap(self, name, then="settle"):
        self.orvanta.do("tap {} {}".format(*self.orvanta.centre(name=name)), then)

    def pick(self, city):
        self.tap("CitySelect")
        self.orvanta.do(f"choose {city}", "settle")

    def texts(self, *names):
        return [self.orvanta.find(name=name)["text"] for name in names]

    def day(self):
        return self.texts("City", "Temperatures", "weather_text")

    def test_the_weather_of_a_day_a_week_and_other_cities(self):
        orvanta = self.start_with("Weather")
        self.assertEqual(self.day(), ["거제", "--", "No data"])
        orvanta.do(f"set weather:Endpoint {self.endpoint}", "settle")
        self.assertEqual(self.day(), ["거제", "18℃", "Partly Cloudy"])
        self.tap("weather_input")
        self.assertEqual(self.texts("sCityName", "s_temp_low_1", "s_temp_low_4"), ["거제", "10/18", "13/21"])
        self.tap("s_WeatherImage4")

        self.server.replies["Seoul"] = {"body": report("서울", -4)}
        self.pick("서울")
        self.assertEqual(self.day(), ["서울", "-4℃", "Partly Cloudy"])
        self.pick("평택")
        self.tap("UpdateWeather")
        self.tap("UpdateWeather")
        self.assertEqual(self.server.asked, ["Geoje", "Seoul", "Pyongtaek", "Geoje", "Gumi"])
        self.assertEqual(self.day()[0], "구미")

    def test_a_bad_reply_never_puts_one_citys_weather_under_anothers_name(self):
        orvanta = self.start_weather()
        orvanta.expected_errors += ["Invalid weather data.", "unclosed weather"]
        good = report("Seoul", 30)
        for case, reply in {"refused": {"status": 503},
                            "empty": {"body": b""},
                            "not XML": {"body": bytes(range(128, 256)) * 20},
                            "no data": {"body": b"<xml_api_reply><weather/></xml_api_reply>"},
                            "cut off": {"body": good[:200], "length": len(good)},
                            "too large to read": {"body": report("Seoul", 30, "<a>맑음</a>" * 70_000)},
                            "too large to fetch": {"body": b"<a/>" * 2_000_000}}.items():
            with self.subTest(case):
                self.server.replies["Seoul"] = reply
                self.pick("거제")
                self.pick("서울")
                self.assertEqual(self.day(), ["서울", "--", "No data"])

        self.pick("거제")
        self.server.replies = {"Geoje": {"status": 503}, "Seoul": {"body": b"<xml_api_reply><weather>"}}
        for city in "거제", "서울":
            self.pick(city)
            self.assertEqual(self.day(), ["거제", "18℃", "Partly Cloudy"])

    def test_a_slow_reply_holds_nothing_up_and_is_overtaken(self):
        orvanta = self.start_weather()
        held = threading.Event()
        self.addCleanup(held.set)
        self.server.replies["Gumi"] = {"held": held, "body": report("Gumi", 30)}
        self.tap("UpdateWeather", then="wait 100")
        self.assertEqual(self.day()[:2], ["거제", "18℃"])
        self.tap("UpdateWeather", then="wait 100")
        deadline = time.monotonic() + 20
        while self.day()[0] != "군산":
            self.assertLess(time.monotonic(), deadline, "the later reply never showed")
            orvanta.do("wait 50")
        held.set()
        orvanta.do("settle")
        self.assertEqual(self.day()[:2], ["군산", "18℃"])

    def test_a_swipe_on_a_widget_pages_and_a_long_press_drags_it(self):
        for theme in "classic", "room3d":
            for widget, parts in [("Battery", ["battery"]), ("Tasks", ["close"]),
                                  ("Weather", ["UpdateWeather", "CitySelect", "weather_input"])]:
                with self.subTest(theme=theme, widget=widget):
                    self.folder /= widget
                    orvanta = self.start_with(widget, "--theme", theme)
                    for part in parts:
                        x, y = orvanta.centre(name=part)
                        state = orvanta.do(f"down {x} {y}", f"move {x - 100} {y} 150", "up", "settle", "state")
                        self.assertEqual(state["desk"], 2, part)
                        orvanta.do("down 240 400", "move 440 400 150", "up", "settle")
                    [before] = state["items"]
                    state = orvanta.do(f"down {x} {y}", "wait 600", f"move {x} {y - 150} 200", "up", "settle", "state")
                    self.assertNotEqual(state["items"][0]["row"], before["row"])
                    orvanta.close()


if __name__ == "__main__":
    driver.main()
