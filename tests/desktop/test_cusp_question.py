# SPDX-License-Identifier: MIT
"""The cusp question as a person meets it: it names whose birth date it asks about; closed with
Esc it answers for that reading and comes again with the next; answered with Enter (Done) it is
remembered in People.json and asked no more. People > Change Sun Sign... asks with the sign
remembered selected, and Esc or Cancel keeps it. A saved person chosen in the month's Read for
is asked about under a heading that names them."""

import json
import os
import sys

from desktop import pyatspi, run, wait_for

PEOPLE = {"people": [{"name": "Orrin Quell", "birthday": "3/20/1990", "sign": ""}],
          "cusps": []}


def remembered(desk):
    """The sign People.json keeps for 3/20/1980, or ""."""
    try:
        with open(desk.path("People.json"), encoding="utf-8") as f:
            data = json.load(f)
    except FileNotFoundError:
        return ""
    for cusp in data["cusps"]:
        if cusp["birthday"] == "3/20/1980":
            return cusp["sign"]
    return ""


def showing(desk, title):
    """Whether a window of exactly that title is mapped (a search by name finds others too)."""
    return any(desk.title(w) == title for w in desk.windows(title))


def question(desk):
    """The question's window as a screen reader reads it, once it is open."""
    desk.wait_window("Cusp Date")
    wait_for("the question", lambda: showing(desk, "Cusp Date"), pump=desk.pump)
    return desk.window_node("Cusp Date")


def checked(desk, node):
    for sign in ("Pisces", "Aries"):
        radio = desk.find(node, pyatspi.ROLE_RADIO_BUTTON, name=sign)
        if radio is not None and radio.getState().contains(pyatspi.STATE_CHECKED):
            return sign
    return None


def shown(desk, node, name):
    control = desk.find(node, pyatspi.ROLE_PUSH_BUTTON, name=name)
    return control is not None and control.getState().contains(pyatspi.STATE_SHOWING)


def click(desk, node, role, name):
    """The pointer on the control; moved off first, as the same place twice waits for ever."""
    desk.move(5, 5)
    desk.click_node(desk.find(node, role, name=name))


def closed(desk):
    wait_for("the question closed", lambda: not showing(desk, "Cusp Date"), pump=desk.pump)
    desk.settle(0.3)


def no_question(desk):
    desk.settle(1.0)
    return not showing(desk, "Cusp Date")


def test(desk, checks):
    # The reading at start asks.
    node = question(desk)
    who = desk.find(node, pyatspi.ROLE_LABEL, starts="3/20/1980")
    checks.expect(who is not None and who.name == "3/20/1980, Teodor: on the cusp of Pisces and Aries",
                  "the question says whose birth date it is: %r" % (who and who.name))
    checks.expect(not shown(desk, node, "Cancel"), "the first question has no Cancel")
    # The focus starts on Done: the first Down goes to the signs, the second chooses Aries.
    desk.key("Down", "Down")
    checks.expect(checked(desk, node) == "Aries", "the arrows choose Aries")
    desk.key("Escape")
    closed(desk)
    checks.expect(remembered(desk) == "", "Esc remembers nothing: %r" % remembered(desk))

    # GO! reads again, and so asks again.
    desk.wait_window("Pellora")
    desk.wait_focus(lambda e: e.name == "Month of birth")
    desk.key("Return")
    node = question(desk)
    checks.expect(True, "after Esc the next reading asks again")
    desk.key("Down", "Down", "Return")
    closed(desk)
    checks.expect(remembered(desk) == "Aries", "Enter (Done) on Aries remembers it: %r"
                  % remembered(desk))
    main = desk.window_node("Pellora")
    click(desk, main, pyatspi.ROLE_PUSH_BUTTON, "GO!")
    checks.expect(no_question(desk), "once remembered, the next reading does not ask")

    # Change Sun Sign asks with the sign remembered selected; Esc and Cancel keep it.
    desk.key("alt+p", "c")
    node = question(desk)
    checks.expect(checked(desk, node) == "Aries", "Change Sun Sign selects the remembered sign")
    checks.expect(shown(desk, node, "Cancel"), "Change Sun Sign can be cancelled")
    click(desk, node, pyatspi.ROLE_RADIO_BUTTON, "Pisces")
    desk.key("Escape")
    closed(desk)
    checks.expect(remembered(desk) == "Aries", "Esc keeps the sign: %r" % remembered(desk))
    desk.key("alt+p", "c")
    node = question(desk)
    click(desk, node, pyatspi.ROLE_RADIO_BUTTON, "Pisces")
    click(desk, node, pyatspi.ROLE_PUSH_BUTTON, "Cancel")
    closed(desk)
    checks.expect(remembered(desk) == "Aries", "Cancel keeps the sign: %r" % remembered(desk))
    desk.key("alt+p", "c")
    node = question(desk)
    checks.expect(checked(desk, node) == "Aries", "and still selects it after a Cancel")
    click(desk, node, pyatspi.ROLE_RADIO_BUTTON, "Pisces")
    click(desk, node, pyatspi.ROLE_PUSH_BUTTON, "Done")
    closed(desk)
    checks.expect(remembered(desk) == "Pisces", "Done with the pointer changes it: %r"
                  % remembered(desk))

    # A saved person chosen in the month's Read for: the heading names them while they are asked.
    desk.key("ctrl+m")
    desk.wait_window("Month of Day Cards")
    desk.settle(0.5)
    desk.key("alt+a", "Down")
    node = question(desk)
    who = desk.find(node, pyatspi.ROLE_LABEL, starts="3/20/1990")
    checks.expect(who is not None and who.name.startswith("3/20/1990, Orrin Quell:"),
                  "the month's question names Orrin Quell: %r" % (who and who.name))
    month = desk.window_node("Month of Day Cards")
    heading = desk.find(month, pyatspi.ROLE_LABEL, starts="Orrin Quell, born")
    checks.expect(heading is not None, "behind it the month's heading names Orrin Quell")
    desk.key("Escape")
    closed(desk)


if __name__ == "__main__":
    sys.exit(run(test, files={"People.json": json.dumps(PEOPLE),
                              "Pellora.ini": "[Main]\nName=Teodor\nBirthday=3/20/1980\n"}))
