# SPDX-License-Identifier: MIT
"""The Reading menu prints and saves the main window's reading: Whole Reading set to another
date and spread and closed, then Print Reading... to a file and Save Reading as PDF...; both
files name today and the yearly spread, on the same pages. Whole Reading's own Save as PDF...
still saves its own reading."""

import datetime
import os
import subprocess
import sys

from desktop import pyatspi, run

FILES = {"Pellora.ini": "[Main]\nName=Nell\nBirthday=3/17/1972\n"}


def pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return {k.strip(): v.strip() for k, v in
            (line.split(":", 1) for line in info.splitlines() if ":" in line)}


def said(desk, path):
    """The PDF's words on one line, without the hyphens a line's end may add."""
    return " ".join(desk.pdf_text(desk.wait_file(path) and path).split()).replace("-", "")


def save_in_documents(desk, keys):
    desk.key(keys)
    desk.wait_window("^Save Reading as PDF")
    desk.key("Return")
    desk.wait_gone("^Save Reading as PDF")


def test(desk, checks):
    today = datetime.date.today()
    main = "read for %d/%d/%d. Yearly spread" % (today.month, today.day, today.year)
    elsewhere = "read for 6/15/2030. Sevenyear spread"
    desk.wait_window("^Pellora")
    desk.key("ctrl+r")
    desk.wait_window("^Whole Reading")
    desk.key("alt+d")
    desk.type("06152030")
    desk.key("alt+p", "alt+Down")
    desk.key("Down", "Return")
    reading = desk.window_node("Whole Reading")
    date = desk.find(reading, pyatspi.ROLE_SPIN_BUTTON, name="Date")
    checks.expect(date is not None and desk.text_of(date) == "6/15/2030" and
                  desk.find(reading, pyatspi.ROLE_LABEL, name="Spread: Seven-year") is not None,
                  "Whole Reading is set to 6/15/2030 in the seven-year spread")
    desk.key("Escape")
    desk.wait_gone("^Whole Reading")

    desk.key("ctrl+p")
    desk.wait_window("^Print$")
    dialog = desk.window_node("Print")
    output = desk.find(dialog, pyatspi.ROLE_TEXT, name="Output file:")
    printed = desk.text_of(output)
    desk.click_node(desk.find(dialog, pyatspi.ROLE_PUSH_BUTTON, name="Print"))
    desk.wait_gone("^Print$")
    save_in_documents(desk, "ctrl+shift+s")
    saved = os.path.join(desk.home, "Documents", "Reading for Nell.pdf")
    for what, path in (("Print Reading... to a file", printed), ("Save Reading as PDF...", saved)):
        text = said(desk, path)
        checks.expect(main in text and elsewhere not in text,
                      "%s names the main window's date and spread: %r" % (
                          what, text[text.find("read for"):][:60]))
    checks.expect(pages(printed)["Pages"] == pages(saved)["Pages"] or
                  pages(printed)["Page size"] != pages(saved)["Page size"],
                  "on the same paper print and PDF lay out as many pages: %s and %s" % (
                      pages(printed)["Pages"], pages(saved)["Pages"]))

    # The window's own button: the window's own reading, which it kept.
    os.remove(saved)
    desk.key("ctrl+r")
    desk.wait_window("^Whole Reading")
    save_in_documents(desk, "alt+s")
    checks.expect(elsewhere in said(desk, saved),
                  "Whole Reading's Save as PDF... saves its own date and spread")


if __name__ == "__main__":
    sys.exit(run(test, files=FILES))
