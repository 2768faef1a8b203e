# SPDX-License-Identifier: MIT
"""The main path as a person takes it: a birth date typed into the boxes and read with Enter,
then changed with the pointer on a box's arrow and read with a click on GO!, each reading
heard as a screen reader hears the Birth Card."""

import sys

from desktop import pyatspi, run


def birth_card(desk):
    main = desk.window_node("Pellora")
    return desk.find(main, pyatspi.ROLE_PUSH_BUTTON, starts="Birth Card: ").name


def test(desk, checks):
    desk.wait_window("Pellora")
    # The focus starts in the month box; each box takes its number typed over its selection.
    desk.key("ctrl+a")
    desk.type("8")
    desk.key("Tab", "ctrl+a")
    desk.type("4")
    desk.key("Tab", "ctrl+a")
    desk.type("1969")
    desk.key("Return")
    desk.settle(0.3)
    checks.expect(birth_card(desk) == "Birth Card: Nine of Diamonds",
                  "8/4/1969 typed and read with Enter: %r" % birth_card(desk))

    main = desk.window_node("Pellora")
    desk.click_node(desk.find(main, pyatspi.ROLE_PUSH_BUTTON, name="Increase Month of birth"))
    desk.click_node(desk.find(main, pyatspi.ROLE_PUSH_BUTTON, name="GO!"))
    desk.settle(0.3)
    checks.expect(birth_card(desk) == "Birth Card: Seven of Diamonds",
                  "the month stepped to 9 with the pointer and read with GO!: %r"
                  % birth_card(desk))


if __name__ == "__main__":
    sys.exit(run(test))
