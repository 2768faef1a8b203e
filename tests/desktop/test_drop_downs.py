# SPDX-License-Identifier: MIT
"""Every drop-down of Whole Reading and Month of Day Cards, and the save dialog's "Look in",
changed as a person changes them: a click on an item of the open list, and Alt+Down, an arrow
and Enter in it. Each choice is read back as a screen reader reads the box, and in what the
window then shows or in the file the dialog writes."""

import os
import sys

from desktop import pyatspi, run, wait_for

PEOPLE = ('{"people": [{"name": "Teodor", "birthday": "3/20/1980", "sign": "Pisces"}],'
          ' "cusps": []}')
FILES = {"Pellora.ini": "[Main]\nName=Nell\nBirthday=3/17/1972\n", "People.json": PEOPLE}
READING, MONTH, DIALOG = "Whole Reading", "Month of Day Cards", "Save Reading as PDF"

# The drop-downs of each window in their order on it. Their descriptions will not do: the
# focused one describes itself with what it announces.
BOXES = {
    READING: ["Read for", "Spread", "Significator", "Day card method", "Cusp sign"],
    MONTH: ["Read for", "Day card method", "Month"],
    DIALOG: ["Look in", "Files of type"],
}


def box(desk, window, which):
    combos = [n for n in desk.nodes(desk.window_node(window))
              if n.getRole() == pyatspi.ROLE_COMBO_BOX]
    return combos[BOXES[window].index(which)]


def entries(combo):
    items = combo.getChildAtIndex(0)
    return [items.getChildAtIndex(i).name for i in range(items.childCount)]


def by_click(desk, combo, item):
    """Opens the list with a click on the box and clicks the item in it."""
    desk.click_node(combo)
    items = combo.getChildAtIndex(0)
    wait_for("the open list", lambda: items.getState().contains(pyatspi.STATE_SHOWING),
             pump=desk.pump)
    desk.settle(0.3)
    desk.click_node([items.getChildAtIndex(i) for i in range(items.childCount)
                     if items.getChildAtIndex(i).name == item][0])
    desk.settle(0.3)


def by_keys(desk, keys, arrows=("Down",)):
    """Reaches the box with the keys given, then Alt+Down, the arrows and Enter in its list."""
    desk.key(*keys)
    desk.key("alt+Down")
    desk.settle(0.3)
    desk.key(*arrows, "Return")
    desk.settle(0.3)


def chosen(desk, checks, window, which, expected, how):
    """The box says the item chosen, as a screen reader reads it."""
    try:
        name = wait_for("the box to say %r" % expected,
                        lambda: box(desk, window, which).name == expected and expected,
                        timeout=3, pump=desk.pump)
    except TimeoutError:
        name = box(desk, window, which).name
    return checks.expect(name == expected, "%s: %s %s, the box says %r" % (
        window, which, how, name))


def whole_reading(desk, checks):
    desk.key("ctrl+r")
    desk.wait_window("^Whole Reading")
    main, teodor = entries(box(desk, READING, "Read for"))
    significators = entries(box(desk, READING, "Significator"))
    rows = [
        # the box, the keys that reach it, what Down in its list gives, what a click chooses
        ("Read for", "alt+a", teodor, main),
        ("Spread", "alt+p", "Seven-year", "Life"),
        ("Significator", "alt+g", significators[1], significators[3]),
        ("Day card method", "alt+m", "Solar", "Combination"),
    ]
    for which, keys, typed, clicked in rows:
        by_keys(desk, [keys])
        chosen(desk, checks, READING, which, typed, "by Alt+Down, Down, Enter")
        by_click(desk, box(desk, READING, which), clicked)
        chosen(desk, checks, READING, which, clicked, "by a click in its list")
    window = desk.window_node(READING)
    checks.expect(desk.find(window, pyatspi.ROLE_LABEL, starts="Nell, born") is not None,
                  "the heading names the main window's person again")
    spread = desk.find(window, pyatspi.ROLE_LABEL, starts="Spread: ")
    checks.expect(spread is not None and spread.name == "Spread: Life",
                  "a screen reader hears the spread's value with its label: %r"
                  % (spread and spread.name))

    # The cusp sign, for a saved person born on a cusp.
    by_keys(desk, ["alt+a"])
    desk.wait_find(READING, role=pyatspi.ROLE_LABEL, starts="Teodor, born")
    checks.expect(box(desk, READING, "Cusp sign").name == "Pisces",
                  "Teodor's remembered sign is taken")
    by_keys(desk, ["alt+u"])
    chosen(desk, checks, READING, "Cusp sign", "Aries", "by Alt+Down, Down, Enter")
    by_click(desk, box(desk, READING, "Cusp sign"), "Pisces")
    chosen(desk, checks, READING, "Cusp sign", "Pisces", "by a click in its list")


def save_dialog(desk, checks):
    """Save as PDF... opens its dialog in Documents; its Look in box."""
    desk.key("alt+s")
    desk.wait_window("^Save Reading as PDF")
    combo = desk.wait_find(DIALOG, role=pyatspi.ROLE_COMBO_BOX, starts="/")
    checks.expect(combo.name.endswith("/home/Documents"), "the dialog opens in Documents")
    return combo


def save_pressed(desk):
    desk.click_node(desk.find(desk.window_node(DIALOG), pyatspi.ROLE_PUSH_BUTTON, name="Save"))
    desk.wait_gone("^Save Reading as PDF")


def look_in(desk, checks):
    """The folder chosen in Look in, then Save: the file lands there."""
    home = desk.home
    top = os.path.dirname(home)
    by_click(desk, save_dialog(desk, checks), home)
    chosen(desk, checks, DIALOG, "Look in", home, "by a click in its list")
    save_pressed(desk)
    checks.expect(bool(desk.wait_file(os.path.join(home, "Reading for Teodor.pdf"))),
                  "the reading is saved in the folder clicked in Look in")

    save_dialog(desk, checks)
    # Shift+Tab from the file name goes back up the dialog to Look in.
    for _ in range(12):
        focus = desk.focused()
        if focus is not None and focus.role == pyatspi.ROLE_COMBO_BOX \
                and focus.name.startswith("/"):
            break
        desk.key("shift+Tab")
    by_keys(desk, [], ("Down", "Down"))
    chosen(desk, checks, DIALOG, "Look in", top, "by Alt+Down, Down, Down, Enter")
    save_pressed(desk)
    checks.expect(bool(desk.wait_file(os.path.join(top, "Reading for Teodor.pdf"))),
                  "the reading is saved in the folder chosen in Look in by the keys")


def month(desk, checks):
    desk.key("ctrl+m")
    desk.wait_window("^Month of Day Cards")
    main, teodor = entries(box(desk, MONTH, "Read for"))
    by_keys(desk, ["alt+a"])
    chosen(desk, checks, MONTH, "Read for", teodor, "by Alt+Down, Down, Enter")
    by_click(desk, box(desk, MONTH, "Read for"), main)
    chosen(desk, checks, MONTH, "Read for", main, "by a click in its list")
    by_keys(desk, ["alt+m"])
    chosen(desk, checks, MONTH, "Day card method", "Solar", "by Alt+Down, Down, Enter")
    by_click(desk, box(desk, MONTH, "Day card method"), "Combination")
    chosen(desk, checks, MONTH, "Day card method", "Combination", "by a click in its list")

    # The month list has no label: Tab from the method box and past "< Previous".
    months = entries(box(desk, MONTH, "Month"))
    after = months[(months.index(box(desk, MONTH, "Month").name) + 1) % 12]
    by_keys(desk, ["alt+m", "Tab", "Tab"])
    chosen(desk, checks, MONTH, "Month", after, "by Alt+Down, Down, Enter")
    by_click(desk, box(desk, MONTH, "Month"), "June")
    chosen(desk, checks, MONTH, "Month", "June", "by a click in its list")
    title = desk.title(desk.wait_window("^Month of Day Cards"))
    checks.expect(title.startswith("Month of Day Cards: June "), "the month shown: %r" % title)


def test(desk, checks):
    desk.wait_window("^Pellora")
    whole_reading(desk, checks)
    look_in(desk, checks)
    desk.key("Escape")
    desk.wait_gone("^Whole Reading")
    month(desk, checks)


if __name__ == "__main__":
    sys.exit(run(test, files=FILES))
