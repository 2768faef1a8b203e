# SPDX-License-Identifier: MIT
"""Ctrl+E from inside the main window's text boxes, which take the key for the end of the line,
still exports the calendar; the save step's "Only the reading year" check box, by its key and
by the pointer, writes the reading year alone, and left alone the twelve months from today."""

import os
import re
import subprocess
import sys

from desktop import pyatspi, run, wait_for

SETTINGS = "[Main]\nName=Nell\nBirthday=3/17/1972\n"
DIALOG = "^Export Year to Calendar$"
YEAR_ONLY = "Only the reading year, from birthday to birthday"


def calendar_span(text):
    """The days the calendar is named for, "3/17/2026 to 3/16/2027"."""
    found = re.search(r"^X-WR-CALNAME:.*, (\S+ to \S+?)\r?$", text, re.M)
    return found.group(1) if found else None


def tool_span(content, *extra):
    out = subprocess.run([os.environ["PELLORA_READING"], "--birthday", "3/17/1972",
                          "--content", content, "--calendar", "-", *extra],
                         capture_output=True, text=True, check=True).stdout
    return calendar_span(out)


def written(desk):
    path = os.path.join(desk.home, "Documents", "Pellora - Nell.ics")
    desk.wait_file(path)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    os.remove(path)
    return calendar_span(text)


def test(desk, checks):
    twelve = tool_span(desk.path())
    year = tool_span(desk.path(), "--calendar-year")
    checks.expect(twelve != year, "the tool tells the two spans apart: %r, %r" % (twelve, year))
    desk.wait_window("^Pellora")
    main = desk.window_node("Pellora")
    boxes = [n for n in desk.nodes(main) if n.getRole() == pyatspi.ROLE_SPIN_BUTTON]
    checks.expect(len(boxes) >= 1, "the birth-date boxes are there")

    # The keyboard, from the birth-date box: Ctrl+E, then Alt+R ticks the reading year.
    desk.click_node(boxes[0])
    desk.wait_focus(lambda e: e.role == pyatspi.ROLE_SPIN_BUTTON)
    before = set(desk.windows(DIALOG))
    desk.key("ctrl+e")
    dialog = desk.wait_new_window(DIALOG, before)
    desk.wait_focus(lambda e: e.role == pyatspi.ROLE_TEXT)
    desk.settle(0.8)
    desk.key("alt+r")
    node = desk.window_node("Export Year to Calendar")
    box = desk.find(node, pyatspi.ROLE_CHECK_BOX, name=YEAR_ONLY)
    checks.expect(box is not None, "the save step offers the reading year alone")
    wait_for("the box ticked",
             lambda: box.getState().contains(pyatspi.STATE_CHECKED), pump=desk.pump)
    desk.key("Return")
    checks.expect(written(desk) == year, "Ctrl+E from a date box, Alt+R: the reading year")
    wait_for("the dialog to close", lambda: dialog not in desk.windows(DIALOG), pump=desk.pump)

    # The pointer: the menu's item, a click on the box, Save.
    desk.click_node(desk.find(main, pyatspi.ROLE_MENU_ITEM, name="Reading", prune=()))
    item = desk.wait_find("Pellora", role=pyatspi.ROLE_MENU_ITEM,
                          name="Export Year to Calendar...", prune=())
    before = set(desk.windows(DIALOG))
    desk.click_node(item)
    dialog = desk.wait_new_window(DIALOG, before)
    node = desk.window_node("Export Year to Calendar")
    box = desk.find(node, pyatspi.ROLE_CHECK_BOX, name=YEAR_ONLY)
    checks.expect(box is not None and not box.getState().contains(pyatspi.STATE_CHECKED),
                  "each export starts from the twelve months")
    desk.click_node(box)
    wait_for("the box ticked",
             lambda: box.getState().contains(pyatspi.STATE_CHECKED), pump=desk.pump)
    desk.click_node(desk.find(node, pyatspi.ROLE_PUSH_BUTTON, name="Save"))
    checks.expect(written(desk) == year, "a click on the box: the reading year")
    wait_for("the dialog to close", lambda: dialog not in desk.windows(DIALOG), pump=desk.pump)

    # Left alone, from the name box: the twelve months from today.
    name = desk.find(main, pyatspi.ROLE_TEXT)
    desk.click_node(name)
    desk.wait_focus(lambda e: e.role == pyatspi.ROLE_TEXT)
    before = set(desk.windows(DIALOG))
    desk.key("ctrl+e")
    dialog = desk.wait_new_window(DIALOG, before)
    desk.wait_focus(lambda e: e.role == pyatspi.ROLE_TEXT and e.name != "Name")
    desk.settle(0.8)
    desk.key("Return")
    checks.expect(written(desk) == twelve, "Ctrl+E from the name box: the twelve months")


if __name__ == "__main__":
    sys.exit(run(test, files={"Pellora.ini": SETTINGS}))
