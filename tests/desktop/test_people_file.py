# SPDX-License-Identifier: MIT
"""A People.json with one record that cannot be read and keys a newer Pellora wrote: at start
the one message names the record and why, the People menu (opened by keys, then by the
pointer) lists everyone else, and Ctrl+S saves the person in the boxes with every key of the
newer program kept where it was."""

import json
import os
import sys

from desktop import pyatspi, run

PEOPLE = """{
  "version": 3,
  "people": [
    {"name": "Ada", "birthday": "3/21/1990", "sign": "", "phone": "+1 555 0101"},
    {"name": "Ivo Vostra", "birthday": "2/30/1972", "sign": ""},
    {"id": 7, "name": "Bo", "birthday": "7/4/1976", "sign": ""}
  ],
  "groups": {"family": ["Ada", "Bo"]},
  "cusps": []
}
"""

SETTINGS = "[Main]\nName=Cy Dorrow\nBirthday=10/2/1985\n"


def people_menu(desk):
    """The People menu's title in the menu bar."""
    main = desk.window_node("Pellora")
    bar = desk.find(main, pyatspi.ROLE_MENU_BAR, prune=())
    return desk.find(bar, pyatspi.ROLE_MENU_ITEM, name="People", prune=())


def shown_items(desk):
    """The items of the People menu on the screen, or none while it is closed."""
    title = people_menu(desk)
    popup = title.getChildAtIndex(0) if title is not None and title.childCount else None
    if popup is None or not popup.getState().contains(pyatspi.STATE_SHOWING):
        return []
    return [item.name for item in desk.nodes(popup, prune=())
            if item.getRole() == pyatspi.ROLE_MENU_ITEM and
            item.getState().contains(pyatspi.STATE_SHOWING)]


def test(desk, checks):
    desk.wait_window("^Error$")
    desk.settle(0.5)  # mapped, then given the focus
    box = desk.window_node("Error")
    said = " ".join(node.name or "" for node in desk.nodes(box, prune=()) if
                    node.getRole() == pyatspi.ROLE_LABEL)
    checks.expect("1 person could not be read: Ivo Vostra (2/30/1972 is not a date)." in said,
                  "the message names the record set aside and why: %r" % said)
    checks.expect("kept as " + desk.path("People.json.bak") in said,
                  "the message says where the file as it was is kept: %r" % said)
    desk.key("Return")
    desk.wait_gone("^Error$")
    desk.settle(0.5)
    checks.expect(not desk.windows("^Error$"), "the message comes once")

    # By the keys: Alt+P opens the People menu.
    desk.key("alt+p")
    desk.settle(0.4)
    items = shown_items(desk)
    checks.expect(items[1:4] == ["Ada", "Bo", "Manage People..."],
                  "the readable people, and no one else, are in the menu (keys): %r" % items)
    desk.key("Escape")
    desk.settle(0.3)

    # By the pointer: a click on the menu's title in the menu bar.
    desk.click_node(people_menu(desk))
    desk.settle(0.4)
    items = shown_items(desk)
    checks.expect(items[1:4] == ["Ada", "Bo", "Manage People..."],
                  "the readable people, and no one else, are in the menu (pointer): %r" % items)
    desk.key("Escape")
    desk.settle(0.3)

    desk.key("ctrl+s")
    desk.settle(0.6)
    with open(desk.path("People.json"), encoding="utf-8") as f:
        saved = json.load(f)
    names = [p.get("name") for p in saved.get("people", [])]
    checks.expect(names == ["Ada", "Bo", "Cy Dorrow"], "Ctrl+S saved the boxes' person: %r" % names)
    checks.expect(list(saved) == ["version", "people", "groups", "cusps"],
                  "the file's keys in their places: %r" % list(saved))
    checks.expect(saved.get("version") == 3 and saved.get("groups") == {"family": ["Ada", "Bo"]},
                  "the newer program's keys of the file unchanged")
    people = {p.get("name"): p for p in saved.get("people", [])}
    checks.expect(list(people.get("Ada", {}).items()) ==
                  [("name", "Ada"), ("birthday", "3/21/1990"), ("sign", ""),
                   ("phone", "+1 555 0101")], "Ada's phone kept in its place: %r" % people.get("Ada"))
    checks.expect(list(people.get("Bo", {})) == ["id", "name", "birthday", "sign"] and
                  people["Bo"]["id"] == 7, "Bo's id kept in its place: %r" % people.get("Bo"))
    with open(desk.path("People.json.bak"), encoding="utf-8") as f:
        checks.expect(f.read() == PEOPLE, "the file as it was is kept whole as People.json.bak")
    checks.expect(not [n for n in os.listdir(desk.path()) if n.endswith(".tmp")],
                  "nothing is left beside the files")


if __name__ == "__main__":
    sys.exit(run(test, files={"People.json": PEOPLE, "Pellora.ini": SETTINGS}))
