# SPDX-License-Identifier: MIT
# The card pictures and screenshots of content/bmps and the pictures built into the
# program (windows/resources) are drawn by make-pictures; its output is committed.
add_executable(make-pictures
  make_pictures.cpp pictures.h pictures_cards.cpp pictures_resources.cpp pictures_screens.cpp)
# Only the short-name table of the engine's header is used, so the engine is not linked.
target_include_directories(make-pictures PRIVATE ${PROJECT_SOURCE_DIR}/engine)
target_link_libraries(make-pictures PRIVATE Qt6::Gui)
add_custom_target(content-pictures
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:make-pictures> ${PROJECT_SOURCE_DIR}/content
          ${PROJECT_SOURCE_DIR}/windows/resources
  DEPENDS make-pictures
  COMMENT "Drawing content/bmps and windows/resources")
