# SPDX-License-Identifier: MIT
# The card pictures and screenshots of content/bmps and the pictures built into the
# program (windows/resources) are drawn by make-pictures; its output is committed.
# The screenshots show the engine's own readings, and the list of what they show is kept
# beside the content tests that hold it against the engine.
add_executable(make-pictures
  make_pictures.cpp pictures.h pictures_cards.cpp pictures_readings.cpp pictures_resources.cpp
  pictures_screens.cpp)
target_link_libraries(make-pictures PRIVATE engine Qt6::Gui)
add_custom_target(content-pictures
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:make-pictures> ${PROJECT_SOURCE_DIR}/content
          ${PROJECT_SOURCE_DIR}/windows/resources
          ${PROJECT_SOURCE_DIR}/tests/content/screenshot-values.txt
  DEPENDS make-pictures
  COMMENT "Drawing content/bmps and windows/resources")
