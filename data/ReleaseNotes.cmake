# The release notes of this version, data/release-notes.txt, as the software
# centre's XML and as a Debian changelog entry. In the file a line starting
# with "- " is an item of a list, any other line a paragraph.

set(VELMORA_RELEASE_NOTES_FILE ${CMAKE_CURRENT_LIST_DIR}/release-notes.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${VELMORA_RELEASE_NOTES_FILE})

# Characters that CMake lists treat specially (";" and brackets) travel
# through the lists below as these control characters.
string(ASCII 29 _velmora_semicolon)
string(ASCII 30 _velmora_open)
string(ASCII 31 _velmora_close)

# The lines as a list of "p:text" and "li:text" entries; _velmora_restore
# gives the special characters back.
function(_velmora_release_notes out)
  file(READ ${VELMORA_RELEASE_NOTES_FILE} text)
  string(REPLACE ";" "${_velmora_semicolon}" text "${text}")
  string(REPLACE "[" "${_velmora_open}" text "${text}")
  string(REPLACE "]" "${_velmora_close}" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(entries)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^- +(.*)$")
      list(APPEND entries "li:${CMAKE_MATCH_1}")
    elseif(NOT line STREQUAL "")
      list(APPEND entries "p:${line}")
    endif()
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

function(_velmora_restore var)
  string(REPLACE "${_velmora_semicolon}" ";" value "${${var}}")
  string(REPLACE "${_velmora_open}" "[" value "${value}")
  string(REPLACE "${_velmora_close}" "]" value "${value}")
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# Paragraphs as <p>, runs of items as one <ul>, indented for the release's
# <description>.
function(velmora_release_notes_xml out)
  _velmora_release_notes(entries)
  set(xml "")
  set(in_list FALSE)
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^(p|li):(.*)$" _ "${entry}")
    set(kind ${CMAKE_MATCH_1})
    set(body "${CMAKE_MATCH_2}")
    string(REPLACE "&" "&amp;" body "${body}")
    string(REPLACE "<" "&lt;" body "${body}")
    string(REPLACE ">" "&gt;" body "${body}")
    if(kind STREQUAL "li" AND NOT in_list)
      string(APPEND xml "        <ul>\n")
      set(in_list TRUE)
    elseif(kind STREQUAL "p" AND in_list)
      string(APPEND xml "        </ul>\n")
      set(in_list FALSE)
    endif()
    if(kind STREQUAL "li")
      string(APPEND xml "          <li>${body}</li>\n")
    else()
      string(APPEND xml "        <p>${body}</p>\n")
    endif()
  endforeach()
  if(in_list)
    string(APPEND xml "        </ul>\n")
  endif()
  string(REGEX REPLACE "\n$" "" xml "${xml}")
  _velmora_restore(xml)
  set(${out} "${xml}" PARENT_SCOPE)
endfunction()

# Words of text filled into lines of at most 78 characters: the first starts
# with first, the others with rest.
function(_velmora_wrap out text first rest)
  string(REGEX REPLACE " +" ";" words "${text}")
  set(result "")
  set(line "${first}")
  set(fresh TRUE)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(fresh)
      string(APPEND line "${word}")
      set(fresh FALSE)
    elseif(length GREATER 78)
      string(APPEND result "${line}\n")
      set(line "${rest}${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  set(${out} "${result}${line}\n" PARENT_SCOPE)
endfunction()

# The Debian changelog of a native package: one entry for this version, a
# paragraph as "  * ", an item as "    - ", signed by maintainer on the
# release date.
function(velmora_release_notes_changelog out package version maintainer)
  _velmora_release_notes(entries)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${VELMORA_RELEASE_DATE} 12:00:00 UTC"
    OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(text "${package} (${version}) unstable; urgency=medium\n\n")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^(p|li):(.*)$" _ "${entry}")
    if(CMAKE_MATCH_1 STREQUAL "li")
      _velmora_wrap(lines "${CMAKE_MATCH_2}" "    - " "      ")
    else()
      _velmora_wrap(lines "${CMAKE_MATCH_2}" "  * " "    ")
    endif()
    string(APPEND text "${lines}")
  endforeach()
  string(APPEND text "\n -- ${maintainer}  ${date}\n")
  _velmora_restore(text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
