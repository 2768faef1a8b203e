# SPDX-License-Identifier: MIT
"""The reading in words as a screen reader user moves through it: Whole Reading and Month open
on a named control, Alt+W shows the words, Tab goes from card to card, each heard by its place
and card, and on out of the page; the arrows move a caret line by line, each line read through
the text a screen reader reads, the pictures by their cards."""

import re
import sys

from desktop import pyatspi, run

# A card picture's line: its card, as the picture's title tells it.
PICTURE = re.compile(r"^The (Joker|(Ace|Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|"
                     r"King) of (Hearts|Clubs|Diamonds|Spades))$")

CARD_LINK = ", link"  # how a card's link is told, as a notification a screen reader speaks


def line_at_caret(words):
    text = words.queryText()
    line = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
    return line[0] if isinstance(line, tuple) else line.content


def test(desk, checks):
    desk.wait_window("Pellora")
    for keys, title in (("ctrl+m", "Month of Day Cards"), ("ctrl+r", "Whole Reading")):
        since = len(desk.events)
        desk.key(keys)
        desk.wait_window(title)
        landed = desk.wait_focus(lambda e: desk.focus_after(since) is not None)
        checks.expect(bool(landed.name) and landed.role == pyatspi.ROLE_COMBO_BOX,
                      "%s opens on a named control: %r" % (title, landed))
        if title.startswith("Month"):
            since = len(desk.events)
            desk.key("Escape")
            wait = desk.wait_focus
            wait(lambda e: desk.focus_after(since) is not None)

    # Alt+W shows the words; Tab reaches them and then each card's link.
    desk.key("alt+w", "Tab")
    words = desk.wait_focus(lambda e: e.name == "The reading in words")
    checks.expect(words.role == pyatspi.ROLE_TEXT, "the words are a text: %r" % words)
    node = desk.find(desk.window_node("Whole Reading"), pyatspi.ROLE_TEXT,
                     name="The reading in words")
    states = node.getState()
    checks.expect(states.contains(pyatspi.STATE_READ_ONLY) and
                  states.contains(pyatspi.STATE_MULTI_LINE), "a read-only page of many lines")
    text = desk.text_of(node)
    checks.expect("\ufffc" not in text, "no picture reads as an object character")
    pictures = [line for line in text.split("\n") if PICTURE.match(line)]
    checks.expect(len(pictures) >= 10, "the pictures read as their cards: %r" % pictures[:3])

    # The arrows move the caret a line at a time; Ctrl+Home goes back to the top.
    # Down until the first picture, each line another.
    lines = []
    unheard = 0
    for _ in range(60):
        since = len(desk.events)
        desk.key("Down")
        unheard += not [e for e in desk.heard(since) if e.type == "object:text-caret-moved"]
        lines.append(line_at_caret(node).strip())
        if PICTURE.match(lines[-1]):
            break
    checks.expect(unheard == 0, "each Down moves the caret, heard as a caret move")
    checks.expect(all(a != b for a, b in zip(lines, lines[1:])),
                  "each Down reads another line: %r" % lines[:4])
    checks.expect(bool(lines) and PICTURE.match(lines[-1]) is not None,
                  "a picture is a line of its own: %r" % lines[-3:])
    desk.key("ctrl+Home")
    checks.expect(node.queryText().caretOffset == 0, "Ctrl+Home goes to the top")

    # Tab: each card's link by its place and card, then out of the page in one more stop.
    heard = []
    for _ in range(60):
        since = len(desk.events)
        desk.key("Tab")
        told = [e.name.strip() for e in desk.heard(since)
                if e.type.startswith("object:state-changed:showing")
                and e.role == pyatspi.ROLE_NOTIFICATION]
        left = desk.focus_after(since)
        if left is not None and left.name != "The reading in words":
            break
        heard.extend(t for t in told if t.endswith(CARD_LINK))
    first = "%s, link" % pictures[0][len("The "):] if pictures else ""
    checks.expect(bool(heard) and heard[0].endswith(": the " + first),
                  "the first Tab names the first card's place and card: %r" % heard[:2])
    checks.expect(len(heard) >= 10 and len(set(heard)) == len(heard),
                  "each card is one stop, heard once: %d links, %r" % (len(heard), heard[:4]))
    checks.expect(left is not None and left.name != "The reading in words" and bool(left.name),
                  "Tab after the last card leaves the page for a named control: %r" % left)

    # Enter on a card's link opens its description.
    desk.key("shift+Tab")
    desk.key("Return")
    desk.wait_window("Card Interpretation")
    checks.expect(True, "Enter on the last card's link opens its description")
    desk.key("Escape")

    # The pointer: a click on a card's words opens its description as Enter does. The first
    # card's words in sight are clicked; a small screen may have scrolled the window.
    desk.key("ctrl+Home")
    text = node.queryText()
    words = desk.text_of(node)
    _, top, _, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    frame = desk.window_node("Whole Reading").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    bottom = min(top + height, frame.y + frame.height)
    top = max(top, frame.y)
    target = None
    at = 0
    for picture in pictures:
        # A picture's line is followed by its card's lead, the link's words.
        at = words.index("\n" + picture + "\n", at) + len(picture) + 2
        x, y, _, h = text.getCharacterExtents(at + 3, pyatspi.DESKTOP_COORDS)
        if top <= y and y + h <= bottom:
            target = (x + 2, y + h / 2, picture + ": ")
            break
    if checks.expect(target is not None, "a card's words are in sight"):
        desk.click(target[0] * desk.scale, target[1] * desk.scale)
        desk.wait_window("Card Interpretation")
        title = desk.find(desk.window_node("Card Interpretation"), pyatspi.ROLE_LABEL,
                          starts=target[2])
        checks.expect(title is not None, "a click on a card's words opens its description: %s"
                      % target[2])
    desk.key("Escape")


if __name__ == "__main__":
    sys.exit(run(test, files={"Pellora.ini": "[Main]\nName=Nell Vostra\nBirthday=3/17/1972\n"}))
