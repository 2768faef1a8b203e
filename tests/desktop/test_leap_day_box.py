# SPDX-License-Identifier: MIT
"""29 February in the birth date boxes moved from a leap year to another, as a screen reader
hears the day box: typed into the year box by keyboard, then over the year chosen with the
pointer; a common year makes it 28, and GO! reads the date the boxes show."""

import sys

from desktop import pyatspi, run

SETTINGS = "[Main]\nName=Nell\nBirthday=2/29/2024\n"


def box(desk, name):
    main = desk.window_node("Pellora")
    return desk.find(main, pyatspi.ROLE_SPIN_BUTTON, name=name)


def day(desk):
    desk.settle(0.3)
    return int(desk.text_of(box(desk, "Day of birth")))


def birth_card(desk):
    main = desk.window_node("Pellora")
    return desk.find(main, pyatspi.ROLE_PUSH_BUTTON, starts="Birth Card: ").name


def test(desk, checks):
    desk.wait_window("Pellora")
    checks.expect(day(desk) == 29, "2/29/2024 shows day 29")

    # The focus starts in the month box; Tab twice reaches the year.
    desk.key("Tab", "Tab")
    desk.wait_focus(lambda event: event.name == "Year of birth")
    desk.key("ctrl+a")
    desk.type("2028")
    checks.expect(day(desk) == 29, "year 2028 typed: the day stays 29 (%d)" % day(desk))
    desk.key("Return")
    desk.settle(0.3)
    checks.expect(birth_card(desk) == "Birth Card: Nine of Clubs",
                  "2/29/2028 read with Enter: %r" % birth_card(desk))

    # The pointer chooses the year's text (a double click), the keys give the new year.
    def year_over_pointer(text):
        desk.move(*desk.center(box(desk, "Year of birth")))
        desk.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        desk.type(text)

    year_over_pointer("2032")
    checks.expect(day(desk) == 29, "2032 over the year the pointer chose: the day stays 29 (%d)"
                  % day(desk))
    desk.click_node(desk.find(desk.window_node("Pellora"), pyatspi.ROLE_PUSH_BUTTON, name="GO!"))
    desk.settle(0.3)
    checks.expect(birth_card(desk) == "Birth Card: Nine of Clubs",
                  "2/29/2032 read with GO!: %r" % birth_card(desk))
    year_over_pointer("2029")
    checks.expect(day(desk) == 28, "2029, a common year, makes it 28 (%d)" % day(desk))

if __name__ == "__main__":
    sys.exit(run(test, files={"Pellora.ini": SETTINGS}))
