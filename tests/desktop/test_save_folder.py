# SPDX-License-Identifier: MIT
"""Without a Documents folder both save dialogs open at home, never in the program's own
folder: the year exported to a calendar by keyboard (Ctrl+E, Enter), the reading saved as PDF
by pointer (the Reading menu, its item, the dialog's Save button)."""

import os
import shutil
import sys

from desktop import pyatspi, run, wait_for

SETTINGS = "[Main]\nName=Nell\nBirthday=3/17/1972\n"


def written(desk, checks, name, how):
    at_home = os.path.join(desk.home, name)
    wait_for(name, lambda: os.path.exists(at_home) or os.path.exists(desk.path(name)),
             pump=desk.pump)
    checks.expect(os.path.exists(at_home), how + ": %s is saved at home" % name)
    checks.expect(not os.path.exists(desk.path(name)), how + ": not in the program's folder")


def test(desk, checks):
    desk.wait_window("Pellora")
    shutil.rmtree(os.path.join(desk.home, "Documents"))

    # From GO!: in a date box the box's own Ctrl+E (to the end of the line) comes first.
    desk.key("Tab", "Tab", "Tab")
    desk.wait_focus(lambda node: node.name == "GO!")
    calendar = "^Export Year to Calendar$"
    before = set(desk.windows(calendar))
    desk.key("ctrl+e")
    desk.wait_new_window(calendar, before)
    desk.wait_focus(lambda event: event.role == pyatspi.ROLE_TEXT)
    desk.settle(0.8)
    desk.key("Return")
    written(desk, checks, "Pellora - Nell.ics", "the calendar, by keyboard")

    main = desk.window_node("Pellora")
    desk.click_node(desk.find(main, pyatspi.ROLE_MENU_ITEM, name="Reading", prune=()))
    item = desk.wait_find("Pellora", role=pyatspi.ROLE_MENU_ITEM,
                          name="Save Reading as PDF...", prune=())
    pdf = "^Save Reading as PDF$"
    before = set(desk.windows(pdf))
    desk.click_node(item)
    desk.wait_new_window(pdf, before)
    node = desk.window_node("Save Reading as PDF")
    desk.click_node(desk.find(node, pyatspi.ROLE_PUSH_BUTTON, name="Save"))
    written(desk, checks, "Reading for Nell.pdf", "the PDF, by pointer")


if __name__ == "__main__":
    sys.exit(run(test, files={"Pellora.ini": SETTINGS}))
