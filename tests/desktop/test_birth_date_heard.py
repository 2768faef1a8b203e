# SPDX-License-Identifier: MIT
"""The birth-date boxes as a screen reader user meets them: spin buttons whose value is heard as
Up and Down change it, and after "Invalid or No Date" from GO! the focus back in the box to
mend; the day panel's sentences reached by Tab and read as one."""

import sys

from desktop import pyatspi, run


def test(desk, checks):
    desk.wait_window("Pellora")
    landed = desk.wait_focus(lambda e: e.name == "Month of birth")
    checks.expect(landed.role == pyatspi.ROLE_SPIN_BUTTON,
                  "the month box is a spin button: %r" % landed)
    main = desk.window_node("Pellora")
    month = desk.find(main, pyatspi.ROLE_SPIN_BUTTON, name="Month of birth")
    value = month.queryValue()
    checks.expect((value.minimumValue, value.currentValue, value.maximumValue) == (1, 3, 12),
                  "its value and range: %r" % ((value.minimumValue, value.currentValue,
                                                value.maximumValue),))

    # Each Up and Down is heard as the box's new value.
    for keys, expected in (("Up", 4), ("Up", 5), ("Down", 4)):
        since = len(desk.events)
        desk.key(keys)
        changes = [e for e in desk.heard(since) if e.name == "Month of birth" and
                   e.type in ("object:property-change:accessible-value", "object:value-changed")]
        checks.expect(bool(changes) and month.queryValue().currentValue == expected,
                      "%s: the value %d is told, heard %r" % (keys, expected, changes))

    # A day that the month does not have: GO! says so, and the focus is back in the day box.
    desk.key("Tab", "ctrl+a")
    desk.type("31")
    since = len(desk.events)
    desk.key("Return")
    desk.wait_window("Error")
    desk.key("Return")
    back = desk.wait_focus(lambda e: desk.focus_after(since) is not None and
                           e.name in ("Day of birth", "Month of birth", "Year of birth") or
                           e.name.startswith("Today: "))
    checks.expect(back.name == "Day of birth",
                  "after Invalid or No Date the day box has the focus: %r" % back)

    # Tab from GO! reaches the day panel, which reads as one text.
    desk.key("ctrl+a")
    desk.type("30")
    desk.key("Tab", "Tab")
    since = len(desk.events)
    desk.key("Tab")
    panel = desk.wait_focus(lambda e: desk.focus_after(since) is not None and e.name != "GO!")
    checks.expect(panel.name.startswith("Today is ") and "You have been alive for" in panel.name
                  and "Period, which begins on" in panel.name,
                  "the day panel is one stop, read in order: %r" % panel.name)


if __name__ == "__main__":
    sys.exit(run(test, files={"Pellora.ini": "[Main]\nName=Nell Vostra\nBirthday=3/17/1972\n"}))
