# SPDX-License-Identifier: MIT
"""Where the windows open and what of them is in sight, as the X server places them: every
window and dialog on the screen with all its buttons (scrolling inside, never the whole window),
new windows beside or centred on their opener and back where they were left, dialogs centred on
the window that opened them, and the month neither cut off nor shifting sideways when another
person or another month shows. Run at 100% on 1366 x 768 and at 200% on 1920 x 1080."""

import sys

from desktop import pyatspi, run, wait_for

LONG = "Teodor Alexandrovich Wennerström"
PEOPLE = ('{"people": [{"name": "%s", "birthday": "3/20/1980", "sign": "Pisces"}],'
          ' "cusps": []}' % LONG)
FILES = {"Pellora.ini": "[Main]\nName=Nell\nBirthday=3/17/1972\n", "People.json": PEOPLE}
# How far from the middle of its opener a window may stand and still be centred on it, in
# screen pixels: the frame's borders and the rounding of a scaled layout.
NEAR = 24


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def inside(box, area):
    x, y, w, h = box
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


def centre(box):
    return (box[0] + box[2] / 2, box[1] + box[3] / 2)


def in_sight(desk, checks, title, starts=None):
    """The window on the screen, room for its title bar above it, every button inside it."""
    window = desk.wait_window(title)
    desk.settle(0.4)
    box = desk.geometry(window)
    screen = (0, 0, desk.width, desk.height)
    checks.expect(inside(box, screen) and box[1] >= 10 * desk.scale,
                  "%s lies on the screen below its title bar: %r" % (title, box))
    node = desk.window_node(starts or title.strip("^$"))
    buttons = [n for n in desk.nodes(node, prune=(pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST,
                                                    pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_PAGE_TAB))
               if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(n) and n.name
               and not n.name.startswith("Scroll") and ": " not in n.name]
    # A pixel of slack for the rounding of a scaled layout.
    slack = (box[0] - 1, box[1] - 1, box[2] + 2, box[3] + 2)
    cut = [n.name for n in buttons if not inside(desk.extents(n), slack)]
    checks.expect(buttons and not cut, "%s shows all of its %d buttons, cut off: %r" % (
        title, len(buttons), cut))
    return window, box


def centred_on(checks, what, box, opener):
    (x, y), (ox, oy) = centre(box), centre(opener)
    checks.expect(abs(x - ox) <= NEAR and (abs(y - oy) <= NEAR or box[1] <= 60),
                  "%s is centred on its opener: %r over %r" % (what, box, opener))


def beside_or_centred(checks, what, box, opener):
    touching = abs(box[0] - (opener[0] + opener[2])) <= NEAR or \
        abs(box[0] + box[2] - opener[0]) <= NEAR
    if touching:
        checks.expect(True, "%s opens beside its opener" % what)
    else:
        centred_on(checks, what, box, opener)


def scroll_bars(desk, title, horizontal):
    state = pyatspi.STATE_HORIZONTAL if horizontal else pyatspi.STATE_VERTICAL
    return [n for n in desk.nodes(desk.window_node(title))
            if n.getRole() == pyatspi.ROLE_SCROLL_BAR and showing(n)
            and n.getState().contains(state)
            and n.parent is not None and n.parent.getRole() != pyatspi.ROLE_TABLE]


def dialogs(desk, checks, main_box):
    desk.key("alt+h", "a")
    _, box = in_sight(desk, checks, "^About Pellora$")
    centred_on(checks, "About Pellora", box, main_box)
    desk.key("Return")
    desk.wait_gone("^About Pellora$")
    desk.key("alt+h", "i")
    _, box = in_sight(desk, checks, "^Important Information$")
    centred_on(checks, "Important Information", box, main_box)
    desk.key("Escape")
    desk.wait_gone("^Important Information$")


def whole_reading(desk, checks, main_box):
    desk.key("ctrl+r")
    window, box = in_sight(desk, checks, "^Whole Reading$")
    beside_or_centred(checks, "Whole Reading", box, main_box)
    checks.expect(not scroll_bars(desk, "Whole Reading", True) or desk.scale > 1,
                  "Whole Reading needs no sideways scrolling")
    # A card's description and the save dialog, centred on this window.
    card = desk.find(desk.window_node("Whole Reading"), pyatspi.ROLE_PUSH_BUTTON,
                     starts="Significator: ")
    desk.click_node(card)
    _, dialog = in_sight(desk, checks, "^Card Interpretation$")
    centred_on(checks, "a card's description", dialog, box)
    desk.key("Escape")
    desk.wait_gone("^Card Interpretation$")
    desk.key("alt+s")
    _, dialog = in_sight(desk, checks, "^Save Reading as PDF$")
    centred_on(checks, "the save dialog", dialog, box)
    desk.key("Escape")
    desk.wait_gone("^Save Reading as PDF$")

    # Moved and made smaller, closed and opened again: where and as it was left.
    x, y = box[0] + 20, box[1] + 10
    desk.xdotool("windowsize", window, int(box[2] * 0.8), int(box[3] * 0.8))
    desk.xdotool("windowmove", window, x, y)
    desk.settle(0.5)
    left = desk.geometry(window)
    desk.key("Escape")
    desk.wait_gone("^Whole Reading$")
    desk.key("ctrl+r")
    again = desk.geometry(desk.wait_window("^Whole Reading$"))
    desk.settle(0.3)
    again = desk.geometry(desk.wait_window("^Whole Reading$"))
    checks.expect(max(abs(a - b) for a, b in zip(again, left)) <= 2,
                  "Whole Reading opens again where and as it was left: %r, left at %r"
                  % (again, left))
    in_sight(desk, checks, "^Whole Reading$")
    desk.key("Escape")
    desk.wait_gone("^Whole Reading$")


def month(desk, checks, main_box):
    desk.key("ctrl+m")
    _, box = in_sight(desk, checks, "^Month of Day Cards", "Month of Day Cards")
    beside_or_centred(checks, "Month of Day Cards", box, main_box)
    title = "Month of Day Cards"

    # Another person, with a long name: the window widens, nothing needs sideways scrolling.
    desk.key("alt+a", "alt+Down")
    desk.key("Down", "Return")
    desk.wait_find(title, role=pyatspi.ROLE_LABEL, starts=LONG)
    desk.settle(0.5)
    window, box = in_sight(desk, checks, "^Month of Day Cards", title)
    checks.expect(not scroll_bars(desk, title, True),
                  "no sideways scroll bar after another person is chosen")
    node = desk.window_node(title)
    for starts in ("Saturday, ", LONG):
        found = [n for n in desk.nodes(node) if (n.name or "").startswith(starts) and showing(n)]
        cut = [n.name for n in found if desk.extents(n)[0] + desk.extents(n)[2] > box[0] + box[2]]
        checks.expect(found and not cut, "%r stands inside the window: %r" % (starts, cut))

    # Month after month, five weeks and six: "Next >" and the grid keep their places.
    places = set()
    for _ in range(6):
        node = desk.window_node(title)
        after = desk.find(node, pyatspi.ROLE_PUSH_BUTTON, name="Next month")
        sunday = [n for n in desk.nodes(node) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and (n.name or "").startswith("Sunday, ")][0]
        places.add((desk.extents(after)[:2], desk.extents(sunday)[0]))
        desk.click_node(after)
        desk.settle(0.3)
    checks.expect(len(places) == 1, "Next > and the Sundays stay in place: %r" % places)
    desk.key("Escape")
    desk.wait_gone("^Month of Day Cards")


def test(desk, checks):
    main, main_box = in_sight(desk, checks, "^Pellora", "Pellora")
    dialogs(desk, checks, main_box)
    whole_reading(desk, checks, main_box)
    month(desk, checks, main_box)
    desk.key("ctrl+p")
    _, box = in_sight(desk, checks, "^Print$")
    centred_on(checks, "the print dialog", box, main_box)
    desk.key("Escape")


if __name__ == "__main__":
    sys.exit(run(test, files=FILES))
