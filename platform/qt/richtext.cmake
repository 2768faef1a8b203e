# SPDX-License-Identifier: MIT
# Rich text: reader, writer, the rich-text box and printing.
list(APPEND PLATFORM_QT_SOURCES
  RichTextCodePages.cpp RichTextCodePages.h
  RichTextReader.cpp RichTextReader.h
  RichTextWriter.cpp RichTextWriter.h
  RichEdit.cpp RichEdit.h
  Printing.cpp Printing.h
  RadioGroup.cpp RadioGroup.h)
