# Options and helpers for the tools build.
cmake_minimum_required(VERSION 3.25)
project(Tools VERSION 1.4.2 LANGUAGES C CXX)

option(TOOLS_WITH_DOCS "Build the manual pages" ON)
set(TOOLS_SOURCES src/main.c src/util.c)

if(NOT CMAKE_BUILD_TYPE AND NOT DEFINED ENV{CI})
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Default build" FORCE)
elseif(${CMAKE_BUILD_TYPE} STREQUAL "Debug")
  message(STATUS "Debug build in ${CMAKE_BINARY_DIR}/${PROJECT_NAME}")
endif()

function(tools_add_test name)
  add_test(NAME ${name} COMMAND $<TARGET_FILE:tools> --test ${name})
endfunction()

#[[ A bracket comment
    over several lines ]]
set(USAGE [=[
Usage: tools [options] [[file]]
]=])
target_compile_definitions(tools PRIVATE "VERSION=\"${PROJECT_VERSION}\"" $ENV{EXTRA})
foreach(t IN ITEMS parse format 42)
  tools_add_test(${t})
endforeach()
