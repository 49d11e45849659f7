# Holds the guide for a new front end (platform/forms/README.md) to the tree, wherever a name in
# it can go stale:
# - its table of the window-test driver's functions names each function that
#   tests/driver/WindowDriver.h declares (namespace Driver's, and TOpenBox::…'s), and no other,
#   and its checklist names each too;
# - it names each header of platform/forms/ and each shared source that every front end builds
#   (QUORVALE_FORMS_SHARED_SOURCES);
# - each file or folder it names in backquotes is there: a path from the top of the tree or from
#   the guide's folder, <name> standing for any front end's, or a file name found anywhere in the
#   tree (or X.in, that the build makes X from); build folders (build…/) are no part of the tree;
# - each name of code it names in backquotes (TImageGrids, TCanvas::Bits(), WM_GETDLGCODE …) is
#   a word of the tree's sources, its documents left out.
#   cmake -DGUIDE=<platform/forms/README.md> -DSOURCE=<top of the tree> -P FrontEndGuide.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${GUIDE}" guide)
get_filename_component(guide_folder "${GUIDE}" DIRECTORY)
set(stale "")

# The tree: every file's name, and the words of all but its documents and pictures.
set(globs "")
foreach(folder app bench cmake game platform resources scripts tests ui view)
  list(APPEND globs "${SOURCE}/${folder}/*")
endforeach()
file(GLOB_RECURSE files ${globs})
file(GLOB top_files LIST_DIRECTORIES false "${SOURCE}/*")
set(file_names "")
set(words "")
foreach(file IN LISTS files top_files)
  get_filename_component(name "${file}" NAME)
  list(APPEND file_names "${name}")
  if(NOT name MATCHES "\\.(md|png|ico)$")
    file(READ "${file}" text)
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" found "${text}")
    list(APPEND words ${found})
  endif()
endforeach()
list(REMOVE_DUPLICATES words)

# The driver's functions: those at the left margin of the header, which are namespace Driver's,
# and TOpenBox's pure virtual ones.
file(READ "${SOURCE}/tests/driver/WindowDriver.h" driver)
set(functions_pattern "\n[A-Za-z[][^\n(;]*[ *&]([A-Za-z_][A-Za-z0-9_]*)\\(")
set(members_pattern "\n  virtual [^\n(]*[ *&]([A-Za-z_][A-Za-z0-9_]*)\\([^\n]*= 0;")
string(REGEX MATCHALL "${functions_pattern}" found "${driver}")
string(REGEX REPLACE "${functions_pattern}" "\\1" declared "${found}")
string(REGEX MATCHALL "${members_pattern}" found "${driver}")
string(REGEX REPLACE "${members_pattern}" "TOpenBox::\\1" members "${found}")
list(APPEND declared ${members})

# The guide's table of them: | driver function | … |, the first cell's names in backquotes.
set(tabled "")
set(in_table OFF)
set(table_found OFF)
string(REPLACE ";" "," lines_text "${guide}")
string(REPLACE "\n" ";" lines "${lines_text}")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *\\| driver function \\|")
    set(in_table ON)
    set(table_found ON)
  elseif(in_table AND line MATCHES "^ *\\|([^|]*)\\|")
    string(REGEX MATCHALL "`[^`]+`" names "${CMAKE_MATCH_1}")
    string(REPLACE "`" "" names "${names}")
    list(APPEND tabled ${names})
  elseif(in_table)
    break()
  endif()
endforeach()
if(NOT table_found)
  list(APPEND stale "no table of the driver's functions (| driver function | … |)")
endif()
string(FIND "${guide}" "\n## Checklist" at)
set(checklist "")
if(at EQUAL -1)
  list(APPEND stale "no checklist (## Checklist)")
else()
  string(SUBSTRING "${guide}" ${at} -1 checklist)
endif()
foreach(function IN LISTS declared)
  if(NOT function IN_LIST tabled)
    list(APPEND stale "WindowDriver.h's ${function}, which the table of the driver's functions leaves out")
  endif()
  string(FIND "${checklist}" "`${function}`" listed)
  if(checklist AND listed EQUAL -1)
    list(APPEND stale "WindowDriver.h's ${function}, which the checklist leaves out")
  endif()
endforeach()
foreach(function IN LISTS tabled)
  if(NOT function IN_LIST declared)
    list(APPEND stale "the driver function ${function}, which WindowDriver.h does not declare")
  endif()
endforeach()

# Every header of the interface and every shared source, named.
file(GLOB headers RELATIVE "${SOURCE}/platform/forms" "${SOURCE}/platform/forms/*.h")
file(READ "${SOURCE}/platform/forms/CMakeLists.txt" forms_build)
string(REGEX MATCHALL "/[A-Za-z0-9_]+\\.cpp" shared "${forms_build}")
string(REPLACE "/" "" shared "${shared}")
foreach(name IN LISTS headers shared)
  string(FIND "${guide}" "`${name}`" at)
  if(at EQUAL -1)
    list(APPEND stale "platform/forms/${name}, which the guide never names")
  endif()
endforeach()

# Each word of each span in backquotes, a call's arguments dropped: a file or folder, or a name
# of code. Options, placeholders (<part>), extensions (.deb), patterns (km*), build folders and
# a table's suites (Levels/WholeGame) name nothing in the tree.
string(REGEX MATCHALL "`[^`]+`" spans "${guide}")
foreach(span IN LISTS spans)
  string(REGEX REPLACE "\\([^)]*\\)" "()" span "${span}")
  string(REGEX MATCHALL "[^` \n]+" span_words "${span}")
  foreach(word IN LISTS span_words)
    string(REGEX REPLACE "^\\$\\{(.*)\\}$" "\\1" word "${word}")
    string(REGEX REPLACE "\\(\\)$" "" word "${word}")
    if(word MATCHES "^[-[]|^<[a-z]+>$|^\\.[a-z]+$|\\*|^build[^/]*/$")
      continue()
    endif()
    if(word MATCHES "^[a-z.<].*/|\\.(h|cpp|cmake|js|css|html|md|py|bash|in|txt|rc|json)$")
      string(REPLACE "<name>" "*" pattern "${word}")
      string(REGEX REPLACE "/$" "" pattern "${pattern}")
      set(there "")
      if(word MATCHES "/")
        file(GLOB there LIST_DIRECTORIES true "${SOURCE}/${pattern}" "${guide_folder}/${pattern}")
      elseif(word IN_LIST file_names OR "${word}.in" IN_LIST file_names)
        set(there ON)
      endif()
      if(NOT there)
        list(APPEND stale "${word}, which is no file or folder of the tree")
      endif()
    elseif(word MATCHES "^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
      string(REPLACE "::" ";" parts "${word}")
      foreach(part IN LISTS parts)
        if(NOT part IN_LIST words)
          list(APPEND stale "${word}, whose ${part} is no word of the tree's sources")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(stale)
  list(REMOVE_DUPLICATES stale)
  list(JOIN stale "\n  " stale)
  message(FATAL_ERROR "${GUIDE} names:\n  ${stale}")
endif()
list(LENGTH spans count)
message(STATUS "The ${count} names in backquotes of ${GUIDE} hold")
