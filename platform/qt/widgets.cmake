# SPDX-License-Identifier: MIT
# Settings files, the default error handler and the small widgets of the windows.
list(APPEND PLATFORM_QT_SOURCES
  Application.cpp Application.h
  IniFile.cpp IniFile.h
  ImageBox.cpp ImageBox.h
  SpeedButton.cpp SpeedButton.h
  SpinEdit.cpp SpinEdit.h)
