# SPDX-License-Identifier: MIT
# The main window, the interpretation window and the pictures they show.
set(CMAKE_AUTORCC ON)
list(APPEND WINDOWS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Javatest.cpp ${CMAKE_CURRENT_LIST_DIR}/Javatest.h
  ${CMAKE_CURRENT_LIST_DIR}/Unit2.cpp ${CMAKE_CURRENT_LIST_DIR}/Unit2.h
  ${CMAKE_CURRENT_LIST_DIR}/resources/pellora.qrc)
