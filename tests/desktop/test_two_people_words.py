# SPDX-License-Identifier: MIT
"""Two People's In Words as a screen reader reads it, reached by Alt+W and by a click on its tab:
both ways round the words speak to the first person (the other's card in your place, and yours
in theirs), the other's Birth Card is told about, never as "your Birth Card", and a date before
the second person's birth is said in the words and in the connections list."""

import re
import sys

from desktop import pyatspi, run, wait_for

PEOPLE = ('{"people":[{"name":"Ivo Vostra","birthday":"11/23/1960","sign":"Scorpio"},'
          '{"name":"Nell Vostra","birthday":"3/17/1972","sign":""}],"cusps":[]}')
FILES = {"Pellora.ini": "[Main]\nName=Nell Vostra\nBirthday=3/17/1972\n", "People.json": PEOPLE}
WINDOW = "^Two People$"
UNBORN = "Nell Vostra was not yet born on this reading's date"


def words(desk):
    node = desk.wait_find("Two People", name="The reading in words")
    return " ".join(desk.text_of(node).split())


def heading(desk):
    node = desk.find(desk.window_node("Two People"), pyatspi.ROLE_LABEL,
                     test=lambda n: " and " in n.name)
    return node.name if node else ""


def speaks_to_nell(checks, text, how):
    checks.expect(re.search(r"Ivo Vostra's (Birth|ruling) Card is your ", text, re.I),
                  "%s: Ivo's card in Nell's place is told to her" % how)
    checks.expect(re.search(r"Your (Birth Card|ruling card) is Ivo Vostra's ", text),
                  "%s: Nell's card in Ivo's place is told to her too" % how)
    for never in ("is your Birth Card", "Nell Vostra may", "first person", "second person"):
        checks.expect(never not in text, "%s: the words never say %r" % (how, never))


def test(desk, checks):
    desk.wait_window("^Pellora")
    desk.key("alt+p", "t")
    desk.wait_window(WINDOW)
    wait_for("the pair", lambda: heading(desk) == "Nell Vostra and Ivo Vostra", pump=desk.pump)

    desk.key("alt+w")
    desk.settle(0.3)
    by_keys = words(desk)
    speaks_to_nell(checks, by_keys, "by Alt+W")

    # The same words by the pointer: away to Connections and back to In Words.
    node = desk.window_node("Two People")
    desk.click_node(desk.find(node, pyatspi.ROLE_PAGE_TAB, name="Connections"))
    desk.settle(0.3)
    desk.click_node(desk.find(node, pyatspi.ROLE_PAGE_TAB, name="In Words"))
    desk.settle(0.3)
    checks.expect(words(desk) == by_keys, "a click on In Words shows the same words")

    # Ivo first, Nell second, on a day before Nell was born.
    desk.key("alt+f", "alt+Down")
    desk.settle(0.3)
    desk.key("Home", "Down", "Return")  # after the main window's person, the first saved
    wait_for("Ivo first", lambda: heading(desk).startswith("Ivo Vostra and"), pump=desk.pump)
    desk.key("alt+n", "alt+Down")
    desk.settle(0.3)
    desk.key("Home", "Down", "Return")
    wait_for("Nell second", lambda: heading(desk) == "Ivo Vostra and Nell Vostra",
             pump=desk.pump)
    desk.key("alt+d", "ctrl+a")
    desk.type("1/2/1965")
    desk.key("Return")
    desk.settle(0.5)
    try:
        wait_for("the unborn line", lambda: UNBORN in words(desk), pump=desk.pump)
    except TimeoutError:
        pass
    checks.expect(UNBORN in words(desk), "the words say who was not yet born: %r" % (
        words(desk)[:400]))
    desk.key("alt+c")
    desk.settle(0.3)
    table = desk.find(desk.window_node("Two People"), pyatspi.ROLE_TABLE, name="Connections",
                      prune=())
    described = table.description if table else ""
    checks.expect(UNBORN in described, "the connections list says so to a screen reader: %r" % (
        described))
    desk.key("Escape")
    desk.wait_gone(WINDOW)


if __name__ == "__main__":
    sys.exit(run(test, files=FILES))
