# SPDX-License-Identifier: MIT
"""The reading in words as a person meets it: the Whole Reading window's In Words tab, reached
with Alt+W and read through the accessibility tree, opens with what matters today and names
every card in full, with no card codes and none of the main window's day texts; Reading >
Export Year to Calendar... writes the twelve months from today, with the birthday
that opens the next card year, in the same words."""

import datetime
import os
import re
import sys

from desktop import run

FILES = {"Pellora.ini": "[Main]\nName=Nell Vostra\nBirthday=3/17/1972\n"}
CODE = re.compile(r"\(\d{1,2}, (10|[2-9AJQK])[HCDS]\)|\(53, JOK\)")


def us(day):
    return "%d/%d/%d" % (day.month, day.day, day.year)


def test(desk, checks):
    today = datetime.date.today()
    desk.wait_window("^Pellora")
    desk.key("ctrl+r")
    desk.wait_window("^Whole Reading")
    desk.key("alt+w")
    words = desk.wait_find("Whole Reading", name="The reading in words")
    text = " ".join(desk.text_of(words).split())
    checks.expect(text.startswith("The reading of Nell Vostra"),
                  "the words open with the one title: %r" % text[:60])
    opening = " ".join(text.split()[:200])
    for says in ("Nell Vostra, born 3/17/1972: your reading for today, %s." % us(today),
                 "Your card year runs from your birthday,", "You are now in your",
                 "Your next card year begins on your birthday,", "your day card is"):
        checks.expect(says in opening, "the opening says %r" % says)
    checks.expect(not CODE.search(text), "no card code in the words: %r" % (
        CODE.search(text).group(0) if CODE.search(text) else ""))
    checks.expect("Using an advanced technique" not in text and "  " not in text,
                  "the day is told in the reading's own words")
    desk.key("Escape")
    desk.wait_gone("^Whole Reading")

    # Through the menu: the date box the main window gives the focus back to keeps Ctrl+E.
    desk.key("alt+r")
    desk.key("e")
    desk.wait_window("^Export Year to Calendar")
    desk.key("Return")
    desk.wait_gone("^Export Year to Calendar")
    path = os.path.join(desk.home, "Documents", "Pellora - Nell Vostra.ics")
    desk.wait_file(path)
    with open(path, encoding="utf-8") as f:
        ics = f.read().replace("\r\n ", "").replace("\n ", "")
    try:
        year_on = today.replace(year=today.year + 1)
    except ValueError:  # 29 February: a year on is 1 March
        year_on = datetime.date(today.year + 1, 3, 1)
    last = year_on - datetime.timedelta(days=1)
    checks.expect("X-WR-CALNAME:Pellora: Nell Vostra, %s to %s" % (us(today), us(last)) in ics,
                  "the calendar covers the twelve months from today")
    checks.expect(ics.count("SUMMARY:Day card:") == (last - today).days + 1,
                  "one day card a day: %d" % ics.count("SUMMARY:Day card:"))
    checks.expect(ics.count("SUMMARY:Your card year begins:") == 1,
                  "the birthday that opens the next card year is in it")
    checks.expect("Using an advanced technique" not in ics,
                  "the days are described in the reading's own words")


if __name__ == "__main__":
    sys.exit(run(test, files=FILES))
