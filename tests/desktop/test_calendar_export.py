# SPDX-License-Identifier: MIT
"""The year exported to a calendar file from the Reading menu, once by keyboard (Ctrl+E, Enter
in the dialog) and once by pointer (the menu, its item, the dialog's Save button): the writer
the program loads on first use writes the whole year, named for the person."""

import os
import sys

from desktop import pyatspi, run, wait_for

SETTINGS = "[Main]\nName=Nell\nBirthday=3/17/1972\n"


def exported(desk, checks, how):
    path = os.path.join(desk.home, "Documents", "Pellora - Nell.ics")
    desk.wait_file(path)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    checks.expect(text.startswith("BEGIN:VCALENDAR"), how + ": the file is a calendar")
    checks.expect("X-WR-CALNAME:Pellora: Nell," in text, how + ": the calendar is named for Nell")
    days = text.count("SUMMARY:Day card: ")
    checks.expect(365 <= days <= 366, how + ": a day card for every day of the year (%d)" % days)
    os.remove(path)


DIALOG = "^Export Year to Calendar$"


def closed(desk, dialog):
    wait_for("the dialog to close", lambda: dialog not in desk.windows(DIALOG), pump=desk.pump)


def test(desk, checks):
    desk.wait_window("Pellora")
    # From GO!: in a date box the box's own Ctrl+E (to the end of the line) comes first.
    desk.key("Tab", "Tab", "Tab")
    desk.wait_focus(lambda node: node.name == "GO!")
    before = set(desk.windows(DIALOG))
    desk.key("ctrl+e")
    dialog = desk.wait_new_window(DIALOG, before)
    # Enter once the dialog's file name box has the focus, as a person waits to see it.
    desk.wait_focus(lambda event: event.role == pyatspi.ROLE_TEXT)
    desk.settle(0.8)
    desk.key("Return")
    exported(desk, checks, "by keyboard")
    closed(desk, dialog)

    main = desk.window_node("Pellora")
    desk.click_node(desk.find(main, pyatspi.ROLE_MENU_ITEM, name="Reading", prune=()))
    item = desk.wait_find("Pellora", role=pyatspi.ROLE_MENU_ITEM,
                          name="Export Year to Calendar...", prune=())
    before = set(desk.windows(DIALOG))
    desk.click_node(item)
    dialog = desk.wait_new_window(DIALOG, before)
    node = desk.window_node("Export Year to Calendar")
    desk.click_node(desk.find(node, pyatspi.ROLE_PUSH_BUTTON, name="Save"))
    exported(desk, checks, "by pointer")
    closed(desk, dialog)
    checks.expect("could not be loaded" not in desk.stderr(), "the writer loads")


if __name__ == "__main__":
    sys.exit(run(test, files={"Pellora.ini": SETTINGS}))
