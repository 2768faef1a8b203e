# SPDX-License-Identifier: MIT
"""Pellora on a desktop of its own, used as a person uses it and read as a person reads it.

A `Desktop` starts an X display (Xvfb), a window manager (openbox), a session bus with the
accessibility bus, and the real program in a copy of the content folder, with a home folder of
its own. The test drives it only through the X server (xdotool: the pointer, keys typed one by
one) and reads back what a person gets: AT-SPI (what a screen reader reads and hears), window
geometry from the X server, screenshots, files written, a PDF's text. Every process it starts
is ended and every folder removed when it closes.

    with Desktop(program, content) as desk:
        main = desk.wait_window("Pellora")
        desk.key("ctrl+r")
        reading = desk.wait_window("Whole Reading")
        combo = desk.find(desk.window_node("Whole Reading"), pyatspi.ROLE_COMBO_BOX, ...)
        desk.click_node(combo)
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77  # what CTest counts as skipped
STEP = 10  # seconds any one thing may take


class NoDesktop(Exception):
    """The machine cannot give a desktop: the test is skipped, but never in CI."""


def wait_for(what, condition, timeout=STEP, pump=None):
    deadline = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(0.05)


try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:  # python3-pyatspi, which the setup script installs
    pyatspi = None
    IMPORT_ERROR = error


class Event:
    """One AT-SPI event as a screen reader receives it, read at once."""

    def __init__(self, event):
        self.type = str(event.type)
        self.detail1 = event.detail1
        self.value = event.any_data
        try:
            self.role = event.source.getRole()
            self.name = event.source.name or ""
            self.description = event.source.description or ""
        except Exception:  # the object may be gone already
            self.role, self.name, self.description = None, "", ""

    def __repr__(self):
        return "%s %r %r" % (self.type, self.name, self.description[:60])


class Session:
    """An X display and a session bus with the accessibility bus; `close` ends every process
    it started by its own id and removes its folder."""

    def __init__(self, screen, prefix):
        self.screen = screen
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix=prefix)
        self.env = dict(os.environ)

    def _start(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _display(self):
        xvfb = shutil.which("Xvfb")
        if not xvfb:
            raise NoDesktop("Xvfb is not installed")
        read_end, write_end = os.pipe()
        self._start([xvfb, "-displayfd", str(write_end), "-screen", "0", self.screen + "x24",
                     "-nolisten", "tcp", "-noreset", "+extension", "XTEST"],
                    pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise NoDesktop("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        os.environ["DISPLAY"] = self.env["DISPLAY"]

    def _buses(self):
        daemon = shutil.which("dbus-daemon")
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not daemon or not os.access(launcher, os.X_OK):
            raise NoDesktop("no D-Bus daemon or AT-SPI bus launcher")
        bus = self._start([daemon, "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise NoDesktop("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self._start([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)

        def a11y_bus():
            probe = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self.env, capture_output=True, text=True, timeout=5)
            return probe.returncode == 0 and "unix:" in probe.stdout

        wait_for("the accessibility bus", a11y_bus)
        # pyatspi finds the buses through this process's environment.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


class Desktop(Session):
    def __init__(self, program, content, screen="1366x768", scale=None, files=None,
                 args=(), env=None):
        """`files` maps a name in the content folder to the bytes or text to put there first."""
        if pyatspi is None:
            raise NoDesktop("pyatspi is missing: %s" % IMPORT_ERROR)
        self.program = os.path.abspath(program)
        self.source_content = os.path.abspath(content)
        self.scale = float(scale) if scale else 1.0
        self.files = files or {}
        self.args = list(args)
        self.extra_env = env or {}
        self.pellora = None
        self.events = []
        super().__init__(screen, "pellora-desktop-")
        self.content = os.path.join(self.folder, "content")
        self.home = os.path.join(self.folder, "home")
        width, height = (int(v) for v in screen.split("x")[:2])
        self.width, self.height = width, height

    # -- the session -----------------------------------------------------------------------

    def _window_manager(self):
        openbox = shutil.which("openbox")
        if not openbox or not shutil.which("xdotool"):
            raise NoDesktop("openbox or xdotool is not installed")
        ready = os.path.join(self.folder, "openbox-ready")
        self._start([openbox, "--sm-disable", "--startup", "touch " + ready],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("openbox", lambda: os.path.exists(ready))

    def _folders(self):
        shutil.copytree(self.source_content, self.content, symlinks=True)
        for name in ("Pellora.ini", "People.json"):
            path = os.path.join(self.content, name)
            if os.path.lexists(path) and name not in self.files:
                os.remove(path)
        for name, data in self.files.items():
            path = os.path.join(self.content, name)
            with open(path, "wb") as f:
                f.write(data.encode() if isinstance(data, str) else data)
        runtime = os.path.join(self.folder, "runtime")
        for folder in (self.home, os.path.join(self.home, "Documents"), runtime):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        self.env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": runtime,
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "LC_ALL": "C.UTF-8",
        })
        self.env.pop("QT_SCALE_FACTOR", None)
        if self.scale != 1.0:
            self.env["QT_SCALE_FACTOR"] = "%g" % self.scale
        self.env.update(self.extra_env)

    def _listen(self):
        for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                     "object:property-change:accessible-description",
                     "object:property-change:accessible-value", "object:text-caret-moved",
                     "object:announcement", "object:state-changed:showing",
                     "object:value-changed", "window:activate"):
            pyatspi.Registry.registerEventListener(self._heard, kind)

    def _heard(self, event):
        self.events.append(Event(event))

    def start(self):
        try:
            self._display()
            self._window_manager()
            self._buses()
        except TimeoutError as error:
            raise NoDesktop(str(error))
        self._folders()
        self._listen()
        self.launch()
        return self

    def launch(self, args=None):
        """Starts the program (again, after `quit`) in the same session and content folder."""
        self.pellora = self._start([self.program] + (self.args if args is None else list(args)),
                                   cwd=self.content, stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(self.folder, "stderr.txt"), "ab"))
        self.app()
        return self.pellora

    def quit(self, timeout=STEP):
        """Waits for the program to end after the test closed it (Ctrl+Q, Close...)."""
        self.pellora.wait(timeout=timeout)
        return self.pellora.returncode

    def close(self):
        try:
            pyatspi.Registry.deregisterEventListener(self._heard, "object")
            pyatspi.Registry.deregisterEventListener(self._heard, "window")
        except Exception:
            pass
        super().close()

    def __enter__(self):
        try:
            return self.start()
        except BaseException:
            self.close()
            raise

    def __exit__(self, *exc):
        self.close()

    def stderr(self):
        with open(os.path.join(self.folder, "stderr.txt"), errors="replace") as f:
            return f.read()

    # -- the X server: what a person's hands do ---------------------------------------------

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=True,
                              capture_output=True, text=True, timeout=STEP).stdout

    def key(self, *keys, delay=60):
        """Presses each key (xdotool names: "ctrl+r", "alt+Down", "Return", "Tab") in turn."""
        for k in keys:
            self.xdotool("key", "--delay", delay, k)
            time.sleep(delay / 1000)
        self.settle()

    def type(self, text, delay=40):
        """Types the text one key at a time."""
        self.xdotool("type", "--delay", delay, text)
        self.settle()

    def move(self, x, y):
        x, y = int(x), int(y)
        # A move with --sync to where the pointer already is waits for a motion that never comes.
        at = dict(line.split("=", 1) for line in
                  self.xdotool("getmouselocation", "--shell").split() if "=" in line)
        if (at.get("X"), at.get("Y")) != (str(x), str(y)):
            self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, button=1):
        """Moves the pointer to the screen's pixel (x, y) and clicks there."""
        self.move(x, y)
        time.sleep(0.05)
        self.xdotool("click", button)
        self.settle()

    def settle(self, seconds=0.15):
        """Lets the program and the accessibility bus catch up with what was done."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.pump()
            time.sleep(0.02)
        self.pump()

    # -- the X server: windows --------------------------------------------------------------

    def windows(self, name=".*"):
        """The program's mapped windows whose title matches the pattern, as X ids."""
        try:
            out = self.xdotool("search", "--all", "--onlyvisible", "--pid", self.pellora.pid,
                               "--name", name)
        except subprocess.CalledProcessError:
            return []
        return [int(w) for w in out.split()]

    def wait_window(self, name, timeout=STEP):
        """Waits for a window whose title matches, mapped, and returns its X id."""
        return wait_for("a window named %r" % name, lambda: (self.windows(name) or [None])[0],
                        timeout, self.pump)

    def wait_new_window(self, name, before, timeout=STEP):
        """The window mapped since `before` whose title matches (Qt keeps a hidden one of that
        name too), as an X id."""
        return wait_for(name, lambda: (set(self.windows(name)) - before or {None}).pop(),
                        timeout, self.pump)

    def wait_gone(self, name, timeout=STEP):
        wait_for("no window named %r" % name, lambda: not self.windows(name), timeout, self.pump)

    def title(self, window):
        return self.xdotool("getwindowname", window).strip()

    def active(self):
        """The title of the window the window manager holds active."""
        try:
            return self.title(int(self.xdotool("getactivewindow").strip()))
        except subprocess.CalledProcessError:
            return ""

    def geometry(self, window, frame=False):
        """(x, y, width, height) of a window on the screen, in screen pixels, as X tells it."""
        args = ["xwininfo", "-id", str(window)] + (["-frame"] if frame else [])
        out = subprocess.run(args, env=self.env, capture_output=True, text=True, check=True,
                             timeout=STEP).stdout
        value = {k: int(v) for k, v in re.findall(
            r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", out)}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
                value["Height"])

    def shot(self, path, window="root"):
        """A screenshot of the screen (or one window) as a PNG file."""
        subprocess.run(["import", "-window", str(window), path], env=self.env, check=True,
                       timeout=STEP, capture_output=True)
        return path

    # -- AT-SPI: what a screen reader reads ---------------------------------------------------

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def app(self, timeout=20):
        def found():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                try:
                    if app is not None and app.get_process_id() == self.pellora.pid:
                        return app
                except Exception:
                    pass
            return None
        return wait_for("Pellora on the accessibility bus", found, timeout)

    def window_node(self, starts, timeout=STEP):
        """The accessible of the program's showing window whose name starts so."""
        def found():
            app = self.app()
            for i in range(app.childCount):
                child = app.getChildAtIndex(i)
                try:
                    if (child is not None and (child.name or "").startswith(starts)
                            and child.getState().contains(pyatspi.STATE_SHOWING)):
                        return child
                except Exception:
                    pass
            return None
        return wait_for("a window named %r on the accessibility bus" % starts, found, timeout,
                        self.pump)

    def nodes(self, root, prune=(pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_MENU_BAR)
              if pyatspi else ()):
        """Every accessible under root, depth first, not looking into the pruned roles."""
        out = []

        def walk(node, depth):
            out.append(node)
            try:
                if depth > 0 and node.getRole() in prune:
                    return
                count = node.childCount
            except Exception:
                return
            for i in range(count):
                child = node.getChildAtIndex(i)
                if child is not None:
                    walk(child, depth + 1)
        walk(root, 0)
        return out

    def find(self, root, role=None, name=None, starts=None, test=None, prune=None):
        """The first accessible under root of that role whose name is (or starts with) so."""
        for node in self.nodes(root) if prune is None else self.nodes(root, prune):
            try:
                if role is not None and node.getRole() != role:
                    continue
                text = node.name or ""
            except Exception:
                continue
            if name is not None and text != name:
                continue
            if starts is not None and not text.startswith(starts):
                continue
            if test is not None and not test(node):
                continue
            return node
        return None

    def wait_find(self, root_starts, timeout=STEP, **kwargs):
        return wait_for("%r in %r" % (kwargs, root_starts),
                        lambda: self.find(self.window_node(root_starts), **kwargs), timeout,
                        self.pump)

    def focused(self):
        """The accessible that last told it took the focus, as a screen reader follows it."""
        for event in reversed(self.events):
            if event.type.startswith("object:state-changed:focused") and event.detail1:
                return event
        return None

    def wait_focus(self, test, timeout=STEP):
        """Waits until the focus lands where test(event) holds; returns that event."""
        def landed():
            event = self.focused()
            return event if event is not None and test(event) else None
        return wait_for("the focus", landed, timeout, self.pump)

    def heard(self, since=0):
        """What the program told a screen reader since the given count of events."""
        return self.events[since:]

    def focus_after(self, since):
        """The last focus event since the given count of events."""
        for event in reversed(self.heard(since)):
            if event.type.startswith("object:state-changed:focused") and event.detail1:
                return event
        return None

    def center(self, node):
        """The screen pixel at the middle of an accessible, for the pointer."""
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return ((box.x + box.width / 2) * self.scale, (box.y + box.height / 2) * self.scale)

    def extents(self, node):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return tuple(v * self.scale for v in (box.x, box.y, box.width, box.height))

    def click_node(self, node):
        self.click(*self.center(node))

    def text_of(self, node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    # -- files a person gets ------------------------------------------------------------------

    def path(self, *parts):
        """A path in the program's content folder."""
        return os.path.join(self.content, *parts)

    def wait_file(self, path, timeout=STEP):
        return wait_for("the file %s" % path,
                        lambda: os.path.isfile(path) and os.path.getsize(path) > 0, timeout,
                        self.pump)

    def pdf_text(self, path):
        return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                              text=True, check=True, timeout=STEP).stdout


class Checks:
    """Collects faults so that one run reports them all."""

    def __init__(self):
        self.failures = []

    def expect(self, condition, what):
        print(("ok: " if condition else "FAIL: ") + what, flush=True)
        if not condition:
            self.failures.append(what)
        return condition

    def result(self):
        if self.failures:
            print("%d fault(s)" % len(self.failures))
            return 1
        print("all checks passed")
        return 0


def run(test, **desktop):
    """Runs test(desk, checks) on a new desktop; the exit status for CTest.

    Usage from a test script: sys.exit(run(my_test)); the program and content folder come
    from the command line, then optionally --scale N and --screen WxH, which the same script
    registered twice uses to run at 200% on another screen. A machine without a desktop skips
    (77), except in CI, where the set-up script installed one and its absence is a fault."""
    if len(sys.argv) < 3:
        print("usage: %s PROGRAM CONTENT_FOLDER [--scale N] [--screen WxH]" % sys.argv[0])
        return 2
    program, content = sys.argv[1], sys.argv[2]
    options = sys.argv[3:]
    for flag, key in (("--scale", "scale"), ("--screen", "screen")):
        if flag in options:
            desktop[key] = options[options.index(flag) + 1]
    checks = Checks()
    try:
        with Desktop(program, content, **desktop) as desk:
            try:
                test(desk, checks)
            except Exception:
                shot = os.environ.get("PELLORA_DESKTOP_SHOTS")
                if shot:
                    os.makedirs(shot, exist_ok=True)
                    desk.shot(os.path.join(shot, os.path.basename(sys.argv[0]) + ".png"))
                print("events heard last:", desk.events[-15:])
                raise
    except NoDesktop as reason:
        if os.environ.get("CI"):
            print("FAIL: no desktop in CI:", reason)
            return 1
        print("skipped: no desktop:", reason)
        return SKIP
    return checks.result()
