# SPDX-License-Identifier: MIT
# The information dialog and its screenshot viewer.
list(APPEND WINDOWS_SOURCES Unit3.cpp Unit3.h Unit4.cpp Unit4.h)
