# SPDX-License-Identifier: MIT
"""A private X display and accessibility bus with Pellora running on them, read through AT-SPI
as a screen reader reads it.

The session lives in a temporary folder with its own copy of the content folder, so the
settings it writes go nowhere else. Every process it starts is ended by its own id when the
session closes.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77  # what the test runner counts as skipped


class NoBus(Exception):
    """The machine cannot give this session an accessibility bus: the test is skipped."""


def wait_for(what, condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise TimeoutError("timed out waiting for " + what)


class Session:
    def __init__(self, program, content, screen="1366x768x24", scale=None):
        self.program = program
        self.content = content
        self.screen = screen
        self.scale = scale
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="pellora-atspi-")
        self.env = dict(os.environ)

    def _start(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _display(self):
        read_end, write_end = os.pipe()
        xvfb = shutil.which("Xvfb")
        if not xvfb:
            raise NoBus("Xvfb is not installed")
        self._start([xvfb, "-displayfd", str(write_end), "-screen", "0", self.screen,
                     "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise NoBus("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number

    def _buses(self):
        daemon = shutil.which("dbus-daemon")
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not daemon or not os.access(launcher, os.X_OK):
            raise NoBus("no D-Bus daemon or AT-SPI bus launcher")
        bus = self._start([daemon, "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise NoBus("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self._start([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)

        def a11y_bus():
            probe = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self.env, capture_output=True, text=True, timeout=5)
            return probe.returncode == 0 and "unix:" in probe.stdout

        try:
            wait_for("the accessibility bus", a11y_bus, 10)
        except TimeoutError as error:
            raise NoBus(str(error))
        # pyatspi finds the buses through the environment of this process.
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

    def start(self):
        self._display()
        self._buses()
        shutil.copytree(self.content, os.path.join(self.folder, "content"))
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self.env["QT_ACCESSIBILITY"] = "1"
        self.env.pop("QT_SCALE_FACTOR", None)
        if self.scale:
            self.env["QT_SCALE_FACTOR"] = str(self.scale)
        self.pellora = self._start([self.program], cwd=os.path.join(self.folder, "content"),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        return self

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
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.close()
