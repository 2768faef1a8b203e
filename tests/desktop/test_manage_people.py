# SPDX-License-Identifier: MIT
"""The saved people as a person keeps them: Manage People with Enter on each of its buttons
(and the pointer on Undo), Undo by key and by button, Add..., a rename the main window's name
box follows, and Save This Person seen, heard and asking before it gives a saved name another
birth date. Every change is read back from People.json."""

import json
import subprocess
import sys

from desktop import pyatspi, run, wait_for

PEOPLE = {"people": [{"name": "Ansel Dorrow", "birthday": "5/26/1990", "sign": ""},
                     {"name": "Bea Tull", "birthday": "1/2/1960", "sign": ""},
                     {"name": "Cato Venn", "birthday": "7/4/1966", "sign": ""}],
          "cusps": []}
START = [("Ansel Dorrow", "5/26/1990"), ("Bea Tull", "1/2/1960"), ("Cato Venn", "7/4/1966")]


def saved(desk):
    with open(desk.path("People.json"), encoding="utf-8") as f:
        return [(p["name"], p["birthday"]) for p in json.load(f)["people"]]


def showing(desk, title):
    """Whether a window of exactly that title is mapped (a search by name finds others too)."""
    return any(desk.title(w) == title for w in desk.windows(title))


def menu_bar(desk):
    """The pixels of the main window's menu bar row, beside the menus."""
    x, y, width, height = desk.geometry(desk.wait_window("Pellora"))
    row = int(22 * desk.scale)
    return subprocess.run(["import", "-window", "root", "-crop",
                           "%dx%d+%d+%d" % (width // 2, row, x + width // 2, y), "rgb:-"],
                          env=desk.env, capture_output=True, check=True, timeout=10).stdout


def focus_name(desk):
    event = desk.focused()
    return event.name if event else ""


def tab_to(desk, name):
    """Tab until the focus is on the control of that name, as a person listening would."""
    for _ in range(14):
        if focus_name(desk) == name:
            return True
        desk.key("Tab")
    return focus_name(desk) == name


def button(desk, name):
    return desk.find(desk.window_node("Manage People"), pyatspi.ROLE_PUSH_BUTTON, name=name)


def test(desk, checks):
    desk.wait_window("Pellora")
    desk.key("alt+p", "m")
    desk.wait_window("Manage People")
    desk.wait_focus(lambda e: e.name == "Saved people" or e.role == pyatspi.ROLE_TABLE_CELL)
    desk.key("Down")  # Bea Tull

    def after(what, expected, keys=()):
        desk.key(*keys)
        try:
            wait_for(what, lambda: saved(desk) == expected, timeout=3)
        except TimeoutError:
            pass
        checks.expect(saved(desk) == expected, "%s: %r" % (what, saved(desk)))
        checks.expect(showing(desk, "Manage People"), what + ": Manage People stays open")

    checks.expect(tab_to(desk, "Move up"), "Tab reaches Move up")
    after("Enter on Move up moves Bea Tull up", [START[1], START[0], START[2]], ["Return"])
    checks.expect(tab_to(desk, "Undo"), "Tab reaches Undo")
    after("Enter on Undo puts her back", START, ["Return"])
    checks.expect(tab_to(desk, "Move down"), "Tab reaches Move down")
    after("Enter on Move down moves her down", [START[0], START[2], START[1]], ["Return"])
    after("Ctrl+Z undoes it", START, ["ctrl+z"])

    checks.expect(tab_to(desk, "Rename"), "Tab reaches Rename")
    desk.key("Return")
    desk.wait_window("^Rename$")
    desk.key("ctrl+a")
    desk.type("Bea Ash")
    after("Enter on Rename renames her", [START[0], ("Bea Ash", "1/2/1960"), START[2]],
          ["Return"])

    checks.expect(tab_to(desk, "Delete"), "Tab reaches Delete")
    desk.key("Return")
    desk.wait_window("Delete Person")
    after("Enter on Delete asks; Enter again is No",
          [START[0], ("Bea Ash", "1/2/1960"), START[2]], ["Return"])
    checks.expect(tab_to(desk, "Delete"), "Tab reaches Delete again")
    desk.key("Return")
    desk.wait_window("Delete Person")
    after("Yes deletes her", [START[0], START[2]], ["alt+y"])
    desk.click_node(button(desk, "Undo"))
    after("the pointer on Undo puts her back in her place",
          [START[0], ("Bea Ash", "1/2/1960"), START[2]])

    checks.expect(tab_to(desk, "Add"), "Tab reaches Add")
    desk.key("Return")
    desk.wait_window("Add Person")
    desk.type("Dov Ash")
    desk.key("Tab")
    desk.type("2/2/2002")
    after("Enter on Add adds a person at the end",
          [START[0], ("Bea Ash", "1/2/1960"), START[2], ("Dov Ash", "2/2/2002")], ["Return"])

    checks.expect(tab_to(desk, "Change birth date"), "Tab reaches Change birth date")
    desk.key("Return")
    desk.wait_window("Change Birth Date")
    desk.key("ctrl+a")
    desk.type("2/3/2002")
    after("Enter on Change birth date gives Dov Ash another",
          [START[0], ("Bea Ash", "1/2/1960"), START[2], ("Dov Ash", "2/3/2002")], ["Return"])

    # The rename carried over to the name box: saving it again saves no one twice.
    checks.expect(tab_to(desk, "Close"), "Tab reaches Close")
    desk.key("Return")
    wait_for("Manage People closed", lambda: not showing(desk, "Manage People"))
    desk.settle(0.3)
    bar = menu_bar(desk)
    since = len(desk.events)
    desk.key("ctrl+s")
    desk.settle(0.5)
    checks.expect(saved(desk) == [START[0], ("Bea Ash", "1/2/1960"), START[2],
                                  ("Dov Ash", "2/3/2002")],
                  "Ctrl+S after the rename saves no one twice: %r" % saved(desk))
    # A notification that shows, which Orca speaks ("notification Saved Bea Ash, ...").
    told = [e for e in desk.heard(since) if e.type.startswith("object:state-changed:showing")
            and e.role == pyatspi.ROLE_NOTIFICATION and e.name == "Saved Bea Ash, born 1/2/1960"]
    checks.expect(bool(told), "a screen reader hears what Ctrl+S saved: %r"
                  % desk.heard(since)[-6:])
    checks.expect(menu_bar(desk) != bar, "the menu bar shows that Ctrl+S saved")

    # Another birth date for a saved name asks first, naming both dates; Enter is No.
    desk.wait_focus(lambda e: e.name == "Month of birth")
    desk.key("Tab", "ctrl+a")
    desk.type("3")
    desk.key("ctrl+s")
    desk.wait_window("Save This Person")
    box = desk.window_node("Save This Person")
    text = " ".join(n.name or "" for n in desk.nodes(box))
    checks.expect("born 1/2/1960" in text and "born 1/3/1960" in text,
                  "the question names both birth dates: %r" % text)
    desk.key("Return")
    wait_for("the question closed", lambda: not showing(desk, "Save This Person"))
    checks.expect(saved(desk)[1] == ("Bea Ash", "1/2/1960"), "Enter (No) keeps the old date")
    desk.key("ctrl+s")
    desk.wait_window("Save This Person")
    desk.key("alt+y")
    wait_for("the question closed", lambda: not showing(desk, "Save This Person"))
    desk.settle(0.3)
    checks.expect(saved(desk)[1] == ("Bea Ash", "1/3/1960"), "Yes saves the new date: %r"
                  % saved(desk))


if __name__ == "__main__":
    sys.exit(run(test, files={"People.json": json.dumps(PEOPLE),
                              "Pellora.ini": "[Main]\nName=Bea Tull\nBirthday=1/2/1960\n"}))
