#!/usr/bin/python3
"""The page in headless Chromium at a phone's landscape viewport with touch, as a player uses it.

    /usr/bin/python3 tests/web/page_smoke.py [--page build/web] [--out build/web-smoke]

Loads the page, waits for the menu, taps through to a level, pauses it with a tap, and reloads
the page to find the profile kept in the browser's storage. Screenshots of each step go to
--out; the load-to-first-interactive-frame time is printed (and written to --out/figures.json).
Exits non-zero on the first failed step. Needs chromium and python3-websocket (Debian).
"""
import argparse
import base64
import functools
import http.server
import json
import os
import re
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

# A phone held sideways: 844 x 390 CSS pixels at a pixel ratio of 3 (a common 6.1-inch phone).
VIEWPORT = {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True}
DATA_FILE = "/persist/Inkfront/Save.json"


class Page:
    """One tab, driven over the DevTools protocol."""

    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=120, suppress_origin=True)
        self.next_id = 0
        self.console = []

    def call(self, method, **params):
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({"id": my_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
                self.console.append(text)
            elif message.get("method") == "Runtime.exceptionThrown":
                self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:400])
            if message.get("id") == my_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.1)
        raise AssertionError(f"timed out after {seconds} s waiting for {what}; console:\n" + "\n".join(self.console[-30:]))

    def tap(self, fx, fy):
        """A finger down and up at a fraction of the viewport."""
        x, y = fx * VIEWPORT["width"], fy * VIEWPORT["height"]
        point = [{"x": x, "y": y, "radiusX": 6, "radiusY": 6, "force": 1, "id": 1}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        time.sleep(0.12)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        time.sleep(0.1)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        print(f"page smoke: screenshot {path}")

    def scene(self):
        return self.evaluate("window.Module && Module.calledRun ? UTF8ToString(Module._inkfront_page_scene()) : ''")

    def tap_ui(self, name):
        """Taps the shown UI object called `name` at its centre, wherever the layout put it."""
        where = self.evaluate(
            f"[0, 1].map(a => Module.ccall('inkfront_page_ui_centre', 'number', ['string', 'number'], [{name!r}, a]))")
        assert where and min(where) >= 0, f"no shown UI object called {name!r} to tap"
        self.tap(where[0], where[1])

    def game_time(self):
        return self.evaluate("window.Module && Module.calledRun ? Module._inkfront_page_game_time() : -1")


def serve(folder):
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                          ".data": "application/octet-stream", ".js": "text/javascript"}

        def log_message(self, *args):
            pass

    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_chromium(profile):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        raise SystemExit("page smoke: chromium is not installed (apt-get install chromium)")
    args = [chromium, "--headless=new", "--no-sandbox", "--disable-gpu-sandbox", "--no-first-run",
            "--no-default-browser-check", "--disable-extensions", "--mute-audio", "--autoplay-policy=user-gesture-required",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--remote-debugging-port=0",
            f"--user-data-dir={profile}", f"--window-size={VIEWPORT['width']},{VIEWPORT['height']}", "about:blank"]
    process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        line = process.stderr.readline()
        match = re.search(r"DevTools listening on ws://([^/]+)/", line)
        if match:
            threading.Thread(target=lambda: [None for _ in process.stderr], daemon=True).start()
            return process, match.group(1)
        if process.poll() is not None:
            break
    process.kill()
    raise SystemExit("page smoke: chromium did not start")


def open_tab(host):
    request = urllib.request.Request(f"http://{host}/json/new?about:blank", method="PUT")
    with urllib.request.urlopen(request, timeout=30) as response:
        return Page(json.load(response)["webSocketDebuggerUrl"])


def prepare(page):
    page.call("Runtime.enable")
    page.call("Page.enable")
    page.call("Emulation.setDeviceMetricsOverride", **VIEWPORT, screenOrientation={"type": "landscapePrimary", "angle": 90})
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)


def load(page, url):
    started = time.monotonic()
    page.call("Page.navigate", url=url)
    page.wait_for("window.inkfrontInteractiveAt", 120, "the menu's first interactive frame")
    ms = page.evaluate("window.inkfrontInteractiveAt")
    print(f"page smoke: first interactive menu frame {ms:.0f} ms after navigation start "
          f"({(time.monotonic() - started) * 1000:.0f} ms measured from here)")
    return ms


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", default="build/web")
    parser.add_argument("--out", default="build/web-smoke")
    options = parser.parse_args()
    os.makedirs(options.out, exist_ok=True)
    server = serve(os.path.abspath(options.page))
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    profile = tempfile.mkdtemp(prefix="inkfront-chromium-")
    process, host = start_chromium(profile)
    figures = {}
    try:
        page = open_tab(host)
        prepare(page)
        # A new player: the game starts straight in the training level.
        started = time.monotonic()
        page.call("Page.navigate", url=url)
        page.wait_for("window.Module && Module.calledRun && Module._inkfront_page_game_time() > 0", 120,
                      "the first frame of the game")
        figures["firstVisitFirstFrameMs"] = round((time.monotonic() - started) * 1000)
        time.sleep(1.5)
        assert page.scene() == "Training", f"a new player's first scene is {page.scene()!r}, not the training"
        assert page.evaluate("getComputedStyle(document.getElementById('loading')).display") == "none", \
            "the loading panel stayed over the game"
        size = page.evaluate("[Module.canvas.width, Module.canvas.height]")
        want = [VIEWPORT["width"] * VIEWPORT["deviceScaleFactor"], VIEWPORT["height"] * VIEWPORT["deviceScaleFactor"]]
        assert size == want, f"the canvas is {size} pixels, not the screen's {want}"
        page.screenshot(f"{options.out}/training.png")

        # The pause button, top right; the pause panel's menu button.
        page.tap_ui("Pause Button")
        time.sleep(1.0)
        paused_at = page.game_time()
        time.sleep(1.0)
        assert page.game_time() == paused_at, "game time still runs after the pause button was tapped"
        page.screenshot(f"{options.out}/paused.png")
        page.tap_ui("Menu Button")
        page.wait_for("UTF8ToString(Module._inkfront_page_scene()) == 'Menu'", 30, "the menu after tapping its button")
        time.sleep(1.0)
        page.screenshot(f"{options.out}/menu-map.png")

        # Back from a battle the campaign map is open: Destroyer 1, then Easy.
        page.tap_ui("Destroyer 1")
        time.sleep(1.0)
        page.tap_ui("Easy Button")
        page.wait_for("UTF8ToString(Module._inkfront_page_scene()) == 'Destroyer 1'", 30,
                      "Destroyer 1 to start after tapping its entry and Easy")
        time.sleep(3.0)
        before = page.game_time()
        time.sleep(1.0)
        assert page.game_time() > before, "game time does not advance in the level"
        page.screenshot(f"{options.out}/battle.png")

        # The tab is hidden (another app comes to the front): the game pauses and saves, and the
        # save reaches IndexedDB without another frame running.
        writes = page.evaluate("Module.inkfrontPersisted")
        page.evaluate("Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
                      "document.dispatchEvent(new Event('visibilitychange')); true")
        page.wait_for(f"Module.inkfrontPersisted > {writes}", 10, "the save written on hiding to reach IndexedDB")
        saved = page.evaluate(f"FS.analyzePath('{DATA_FILE}').exists ? FS.readFile('{DATA_FILE}', {{encoding: 'utf8'}}) : ''")
        assert saved, "no save file after the page was hidden"
        hidden_at = page.game_time()
        time.sleep(1.0)
        assert page.game_time() == hidden_at, "the game runs on while the page is hidden"
        page.screenshot(f"{options.out}/hidden.png")

        # A reload (a phone's browser ending and restoring the tab) finds the same profile: the
        # menu opens, not the training of a new player.
        figures["firstInteractiveMs"] = load(page, url)
        time.sleep(1.0)
        assert page.scene() == "Menu", f"after the reload the page opened {page.scene()!r}, not the menu"
        again = page.evaluate(f"FS.analyzePath('{DATA_FILE}').exists ? FS.readFile('{DATA_FILE}', {{encoding: 'utf8'}}) : ''")
        assert again, "the save file is gone after a reload"
        assert json.loads(again) == json.loads(saved), "the profile after the reload differs from the one saved"
        page.screenshot(f"{options.out}/menu-after-reload.png")
        problems = [line for line in page.console
                    if "damaged" in line or "no sound device" in line or line.startswith("exception")]
        assert not problems, "the console reports problems:\n" + "\n".join(problems)
        with open(f"{options.out}/figures.json", "w") as f:
            json.dump(figures, f)
        print("page smoke: passed " + json.dumps(figures))
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
