# SPDX-License-Identifier: MIT
"""A private X display and accessibility bus with Pellora running on them, read through AT-SPI
as a screen reader reads it.

The session lives in a temporary folder with its own copy of the content folder, so the
settings it writes go nowhere else. Every process it starts is ended by its own id when the
session closes.
"""

import os
import shutil
import subprocess

# The display and the buses are the desktop tests' own, started the same way.
from desktop import SKIP, wait_for
from desktop import NoDesktop as NoBus
from desktop import Session as Display


class Session(Display):
    def __init__(self, program, content, screen="1366x768", scale=None):
        super().__init__(screen, "pellora-atspi-")
        self.program = program
        self.content = content
        self.scale = scale

    def start(self):
        try:
            self._display()
            self._buses()
        except TimeoutError as error:
            raise NoBus(str(error))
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

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.close()
