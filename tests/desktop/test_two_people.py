# SPDX-License-Identifier: MIT
"""Two People as a person uses it: opened from the People menu by keys and by the pointer and
from Manage People's button, the Second chosen in its drop-down by keys and by a click, the
connections list read as a screen reader reads it (one Tab stop, the arrows inside, each card
named with its place), Save as PDF... read back from the PDF, and Compare with Everyone Saved
with a row chosen."""

import os
import sys

from desktop import pyatspi, run, wait_for

PEOPLE = ('{"people":[{"name":"Ivo Vostra","birthday":"11/23/1960","sign":"Scorpio"},'
          '{"name":"Bea Tull","birthday":"8/4/1969","sign":""}],"cusps":[]}')
FILES = {"Pellora.ini": "[Main]\nName=Nell Vostra\nBirthday=3/17/1972\n", "People.json": PEOPLE}
WINDOW = "^Two People$"
VENUS = "Ivo Vostra's Birth Card in your life spread: Venus, Ten of Hearts"


def heading(desk):
    node = desk.find(desk.window_node("Two People"), pyatspi.ROLE_LABEL,
                     test=lambda n: " and " in n.name)
    return node.name if node else ""


def reads(desk, checks, expected, how):
    try:
        wait_for(expected, lambda: heading(desk) == expected, pump=desk.pump)
    except TimeoutError:
        pass
    checks.expect(heading(desk) == expected, "%s: the window reads %r" % (how, heading(desk)))


def second_box(desk):
    """The Second's drop-down, which a screen reader names by the person it shows."""
    return [n for n in desk.nodes(desk.window_node("Two People"))
            if n.getRole() == pyatspi.ROLE_COMBO_BOX][1]


def closed(desk):
    desk.key("Escape")
    desk.wait_gone(WINDOW)


def test(desk, checks):
    desk.wait_window("^Pellora")
    desk.key("alt+p", "t")
    desk.wait_window(WINDOW)
    first = desk.wait_focus(lambda e: e.name != "")
    checks.expect(first.name.startswith("Nell Vostra"), "it opens with the focus on First: %r" % first.name)
    reads(desk, checks, "Nell Vostra and Ivo Vostra", "opened by keys")
    node = desk.window_node("Two People")
    for name in ("Print...", "Save as PDF...", "Close"):
        x, y, width, height = desk.extents(desk.find(node, pyatspi.ROLE_PUSH_BUTTON, name=name))
        checks.expect(x >= 0 and y >= 0 and x + width <= desk.width and
                      y + height <= desk.height, "%s is in sight: %r" % (name, (x, y)))
    main = desk.geometry(desk.wait_window("^Pellora"), frame=True)
    own = desk.geometry(desk.wait_window(WINDOW), frame=True)
    centre = (own[0] + own[2] // 2, own[1] + own[3] // 2)
    beside = own[0] >= main[0] + main[2] or own[0] + own[2] <= main[0]
    over = abs(centre[0] - (main[0] + main[2] // 2)) <= 40 * desk.scale
    checks.expect(beside or over, "it opens beside the main window or centred on it: %r, %r" % (
        own, main))

    # The Second by keys: Alt+N, its list opened, one down, Enter.
    desk.key("alt+n", "alt+Down")
    desk.settle(0.3)
    desk.key("Down", "Return")
    reads(desk, checks, "Nell Vostra and Bea Tull", "Bea Tull chosen by keys")

    # ... and by the pointer, in the list it opens.
    box = second_box(desk)
    desk.click_node(box)
    items = box.getChildAtIndex(0)
    wait_for("the open list", lambda: items.getState().contains(pyatspi.STATE_SHOWING),
             pump=desk.pump)
    desk.settle(0.3)
    desk.click_node([items.getChildAtIndex(i) for i in range(items.childCount)
                     if items.getChildAtIndex(i).name.startswith("Ivo Vostra")][0])
    reads(desk, checks, "Nell Vostra and Ivo Vostra", "Ivo Vostra chosen by a click")

    # Someone not saved: a birth date typed in, read on Enter.
    desk.key("alt+b")
    desk.type("8/4/1969")
    desk.key("Return")
    reads(desk, checks, "Nell Vostra and born 8/4/1969", "a birth date typed in")
    desk.key("alt+n", "alt+Down")
    desk.settle(0.3)
    desk.key("Home", "Return")
    reads(desk, checks, "Nell Vostra and Ivo Vostra", "Ivo Vostra chosen again")

    # The list as a screen reader meets it: its label's key, then the arrows.
    desk.key("alt+t")
    desk.wait_focus(lambda e: e.name == "Connections" or e.role == pyatspi.ROLE_TABLE_CELL)
    since = len(desk.events)
    desk.key("Down", "Up")
    desk.settle(0.5)
    said = [e.name for e in desk.heard(since) if e.name]
    checks.expect(any(VENUS in name for name in said),
                  "the arrows speak each card with its place: %r" % said[-4:])
    desk.key("Tab")
    after = desk.wait_focus(lambda e: e.role != pyatspi.ROLE_TABLE_CELL)
    checks.expect(after.role == pyatspi.ROLE_PUSH_BUTTON and after.name == "Print...",
                  "one Tab leaves the list for Print...: %r" % after.name)

    # Save as PDF..., the suggested name taken.
    desk.key("alt+s")
    desk.wait_window("^Save Two People as PDF")
    desk.key("Return")
    desk.wait_gone("^Save Two People as PDF")
    path = os.path.join(desk.home, "Documents", "Nell Vostra and Ivo Vostra.pdf")
    text = " ".join(desk.pdf_text(desk.wait_file(path) and path).split())
    for words in ("Nell Vostra and Ivo Vostra", "The connections", VENUS,
                  "How the two of you meet", "Page 1"):
        checks.expect(words in text, "the PDF says %r" % words)
    checks.expect("first person" not in text and "second person" not in text,
                  "the PDF names the people it knows")
    checks.expect("Whole Reading" not in text and "The Spread" not in text,
                  "the PDF is the two people's pages alone, without a spread")

    # Compare with everyone saved: the tab, Tab into its list, a row chosen with Enter.
    desk.key("alt+v")
    desk.settle(0.3)
    desk.key("Tab")
    desk.wait_focus(lambda e: e.name == "Everyone saved" or e.role == pyatspi.ROLE_TABLE_CELL)
    desk.key("Down", "Return")
    reads(desk, checks, "Nell Vostra and Bea Tull", "the second row of everyone saved")
    # Moved, closed and opened again, it comes back where it was left.
    window = desk.wait_window(WINDOW)
    desk.xdotool("windowmove", str(window), "40", "30")
    desk.settle(0.5)
    left = desk.geometry(window, frame=True)
    closed(desk)

    # The People menu with the pointer.
    main = desk.window_node("Pellora")
    bar = desk.find(main, pyatspi.ROLE_MENU_BAR, prune=())
    desk.click_node(desk.find(bar, pyatspi.ROLE_MENU_ITEM, name="People", prune=()))
    desk.click_node(desk.wait_find("Pellora", role=pyatspi.ROLE_MENU_ITEM,
                                   name="Two People...", prune=()))
    again = desk.wait_window(WINDOW)
    reads(desk, checks, "Nell Vostra and Bea Tull", "opened again with the pointer")
    desk.settle(0.3)
    checks.expect(desk.geometry(again, frame=True) == left,
                  "it opens where it was left: %r, not %r" % (left, desk.geometry(again, frame=True)))
    closed(desk)

    # Manage People's button for the person chosen there.
    desk.key("alt+p", "m")
    desk.wait_window("^Manage People$")
    desk.wait_focus(lambda e: e.name == "Saved people" or e.role == pyatspi.ROLE_TABLE_CELL)
    desk.key("alt+t")  # Ivo Vostra, the first row
    desk.wait_gone("^Manage People$")
    desk.wait_window(WINDOW)
    reads(desk, checks, "Nell Vostra and Ivo Vostra", "Two People... in Manage People")
    closed(desk)


if __name__ == "__main__":
    sys.exit(run(test, files=FILES))
