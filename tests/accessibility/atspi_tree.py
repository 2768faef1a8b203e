# SPDX-License-Identifier: MIT
"""Pellora's windows as a screen reader reads them over AT-SPI.

Usage: atspi_tree.py PROGRAM CONTENT_FOLDER [--dump]

Starts Pellora on a private X display and accessibility bus and checks what the tree tells:
the roles under each window, the names of the cards and days, and that pressing a card
returns before its description opens. Exits 77 (skipped) only when no accessibility bus can be
had; a fault of the windows fails.
"""

import os
import sys
import time

from atspi_session import SKIP, NoBus, Session, wait_for

try:
    import pyatspi
except ImportError as error:  # the packages the setup script installs
    print("pyatspi is missing (python3-pyatspi):", error)
    sys.exit(1)

STEP = 10  # seconds any one thing may take


# What a screen reader looks into only when it enters them; the checks never need their items.
PRUNED = {pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU_BAR,
          pyatspi.ROLE_SPIN_BUTTON}


class Node:
    """One accessible object as read once: every call over the bus takes time."""

    def __init__(self, accessible, depth):
        self.accessible = accessible
        self.depth = depth
        self.role = accessible.getRole()
        self.name = accessible.name or ""
        self.description = accessible.description or ""
        self.states = accessible.getState()

    def has(self, state):
        return self.states.contains(state)


def descendants(node, depth=0, prune=PRUNED):
    yield node, depth
    if depth > 0 and node.getRole() in prune:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child, depth + 1, prune)


def snapshot(root, prune=PRUNED):
    return [Node(n, d) for n, d in descendants(root, 0, prune)]


def find(nodes, role, name=None, starts=None):
    for node in nodes:
        if node.role != role:
            continue
        if name is not None and node.name != name:
            continue
        if starts is not None and not node.name.startswith(starts):
            continue
        return node
    return None


def find_all(nodes, role):
    return [node for node in nodes if node.role == role]


def dump(nodes):
    for node in nodes:
        marks = [word for state, word in ((pyatspi.STATE_FOCUSABLE, "focusable"),
                                          (pyatspi.STATE_SELECTED, "selected"),
                                          (pyatspi.STATE_SHOWING, "showing"))
                 if node.has(state)]
        print("  " * node.depth + "%s %r %r %s" % (node.accessible.getRoleName(), node.name,
                                                   node.description, marks))


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def window(app, role, starts):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRole() == role and child.name.startswith(starts):
            return child
    return None


def press(node):
    """Presses through the action interface; returns the seconds the call took."""
    action = node.queryAction()
    began = time.monotonic()
    action.doAction(0)
    return time.monotonic() - began


class Checks:
    def __init__(self, app, show):
        self.app = app
        self.show = show
        self.failures = []

    def expect(self, condition, what):
        if not condition:
            self.failures.append(what)
            print("FAIL:", what)
        return condition

    def look(self, window):
        nodes = snapshot(window)
        if self.show:
            dump(nodes)
        return nodes

    def main_window(self):
        main = wait_for("the main window", lambda: window(self.app, pyatspi.ROLE_FRAME, "Pellora"),
                        STEP)
        nodes = self.look(main)
        inner = [n.name for n in nodes if n.depth > 0 and n.role == pyatspi.ROLE_FRAME]
        self.expect(not inner, "no frame inside the main window: %r" % inner)
        # The birth date boxes' arrows take no focus, but a review of the window meets them.
        unnamed = [n for n in nodes if n.role == pyatspi.ROLE_PUSH_BUTTON and not n.name]
        self.expect(not unnamed, "no unnamed push button in the main window, %d found"
                    % len(unnamed))
        arrows = [n.name for n in nodes if n.role == pyatspi.ROLE_PUSH_BUTTON
                  and n.name.endswith(" of birth")]
        self.expect(sorted(arrows) == sorted("%s %s of birth" % (way, box)
                                             for way in ("Increase", "Decrease")
                                             for box in ("Month", "Day", "Year")),
                    "the birth date boxes' arrows are named, got %r" % arrows)
        # The birth date boxes are spin buttons with their values; the day panel is one text.
        spins = {n.name: n for n in find_all(nodes, pyatspi.ROLE_SPIN_BUTTON)}
        self.expect(sorted(spins) == ["Day of birth", "Month of birth", "Year of birth"],
                    "the birth date boxes are spin buttons, got %r" % sorted(spins))
        for spin in spins.values():
            value = spin.accessible.queryValue()
            self.expect(value.minimumValue <= value.currentValue <= value.maximumValue,
                        "%s has a value in its range" % spin.name)
        panel = find(nodes, pyatspi.ROLE_LABEL, starts="Today is ")
        if self.expect(panel is not None, "the day panel reads as one text"):
            self.expect(panel.has(pyatspi.STATE_FOCUSABLE) and panel.accessible.childCount == 0
                        and "You have been alive for" in panel.name,
                        "the day panel is one stop holding its sentences: %r" % panel.name)
        for heading in ("Birth Card: ", "This Year: ", "This 52 Days: ", "Today: "):
            box = find(nodes, pyatspi.ROLE_PUSH_BUTTON, starts=heading)
            if self.expect(box is not None, "a push button named %r..." % heading):
                self.expect(box.has(pyatspi.STATE_FOCUSABLE), "%s is focusable" % box.name)
        return main, nodes

    def press_returns_before_the_window_opens(self, nodes):
        box = find(nodes, pyatspi.ROLE_PUSH_BUTTON, starts="Birth Card: ")
        took = press(box.accessible)
        self.expect(took < 2, "pressing a card box returns at once, took %.1f s" % took)
        dialog = wait_for("the description",
                          lambda: window(self.app, pyatspi.ROLE_DIALOG, "Card Interpretation"), STEP)
        close = find(snapshot(dialog), pyatspi.ROLE_PUSH_BUTTON, name="Close")
        if self.expect(close is not None, "the description has a Close button"):
            press(close.accessible)

            def closed():
                shown = window(self.app, pyatspi.ROLE_DIALOG, "Card Interpretation")
                return shown is None or not shown.getState().contains(pyatspi.STATE_SHOWING)
            wait_for("the description to close", closed, STEP)

    def menu(self, main, item):
        bar = find(snapshot(main, prune=()), pyatspi.ROLE_MENU_ITEM, name=item)
        if self.expect(bar is not None, "a menu item %r" % item):
            press(bar.accessible)

    def whole_reading(self, main):
        self.menu(main, "Whole Reading...")
        reading = wait_for("the whole reading",
                           lambda: window(self.app, pyatspi.ROLE_FRAME, "Whole Reading"), STEP)
        nodes = self.look(reading)
        cards = [n for n in nodes if n.role == pyatspi.ROLE_PUSH_BUTTON and ": " in n.name
                 and n.description.startswith("Enter opens")]
        self.expect(len(cards) == 52, "52 cards in the spread, %d found" % len(cards))
        words = find(nodes, pyatspi.ROLE_TEXT, name="The reading in words")
        if self.expect(words is not None, "the words are a text"):
            self.expect(words.has(pyatspi.STATE_READ_ONLY) and words.has(pyatspi.STATE_MULTI_LINE),
                        "the words are read-only and of many lines")
        mercury = [c.name for c in cards if c.name.startswith("Mercury: ")]
        self.expect(len(mercury) == 1, "one card named 'Mercury: ...', found %r" % mercury)
        # A screen reader names a drop-down by its label and takes its value from its list.
        spread = [n for n in find_all(nodes, pyatspi.ROLE_COMBO_BOX) if n.description.startswith(
            "The spread")]
        if self.expect(len(spread) == 1, "a drop-down for the spread"):
            labels = [t.name for t in spread[0].accessible.getRelationSet()
                      if t.getRelationType() == pyatspi.RELATION_LABELLED_BY
                      for t in [t.getTarget(0)]]
            self.expect(labels == ["Spread: Yearly"],
                        "the spread's label tells its value, got %r" % labels)
            self.expect(spoken_value(spread[0].accessible) in ("", "Yearly"),
                        "the spread's list holds its value")
        return reading

    def month(self, main):
        self.menu(main, "Month of Day Cards...")
        month = wait_for("the month", lambda: window(self.app, pyatspi.ROLE_FRAME, "Month of Day"),
                         STEP)
        nodes = self.look(month)
        # The chosen day's own card below the grid reads "Wednesday, 12/16/2026: ...": not a day.
        days = [n for n in find_all(nodes, pyatspi.ROLE_PUSH_BUTTON)
                if n.name.split(",")[0] in ("Sunday", "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday")
                and "/" not in n.name.split(":")[0]]
        self.expect(28 <= len(days) <= 31, "a button for each day, %d found" % len(days))
        year = month.name.split()[-1]
        self.expect(all((", %s: " % year) in d.name for d in days),
                    "each day is named with its weekday and year")
        chosen = [d.name for d in days if d.has(pyatspi.STATE_SELECTED)]
        self.expect(len(chosen) == 1, "one day is selected, found %r" % chosen)
        unnamed = [n for n in nodes if n.role == pyatspi.ROLE_PUSH_BUTTON and not n.name
                   and n.depth > 0]
        self.expect(not unnamed, "no push button without a name, %d found" % len(unnamed))
        # The empty cells of the grid are named and offer nothing to press.
        blanks = [n for n in nodes if n.name == "Blank"]
        self.expect(len(blanks) >= 11, "the empty cells are named, %d found" % len(blanks))
        self.expect(all(n.accessible.queryAction().nActions == 0 for n in blanks),
                    "no empty cell offers an action")
        picker = [n for n in find_all(nodes, pyatspi.ROLE_COMBO_BOX)
                  if n.description == "The month shown"]
        if self.expect(len(picker) == 1, "a drop-down for the month"):
            self.expect(spoken_value(picker[0].accessible) in month.name,
                        "the month drop-down tells the month shown, got %r"
                        % spoken_value(picker[0].accessible))
        return month


def spoken_value(combo):
    """A closed drop-down's value as a screen reader finds it: the item selected in its list."""
    if combo.childCount:
        try:
            selection = combo.getChildAtIndex(0).querySelection()
            if selection.nSelectedChildren == 1:
                return selection.getSelectedChild(0).name
        except NotImplementedError:
            pass
    return ""


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    program, content = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    try:
        with Session(program, content) as session:
            app = wait_for("Pellora on the accessibility bus",
                           lambda: application(session.pellora.pid), 20)
            checks = Checks(app, "--dump" in sys.argv)
            main_window, nodes = checks.main_window()
            checks.press_returns_before_the_window_opens(nodes)
            checks.whole_reading(main_window)
            checks.month(main_window)
            if checks.failures:
                print("%d fault(s)" % len(checks.failures))
                return 1
            print("all checks passed")
            return 0
    except NoBus as reason:
        print("skipped: no accessibility bus:", reason)
        return SKIP


if __name__ == "__main__":
    sys.exit(main())
