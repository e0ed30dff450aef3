# Builds with the run-time checkers, switched on by options (both off by
# default; scripts/test-sanitizers and scripts/fuzz configure their own build
# folders with them):
#
#   VANTOREL_SANITIZE  every target with AddressSanitizer and
#                      UndefinedBehaviorSanitizer; the first report ends the
#                      program, so a test with a finding fails.
#   VANTOREL_FUZZ      the libFuzzer targets of tests/fuzz (clang only). All
#                      code is built with both sanitizers and with the
#                      coverage feedback the fuzzer steers by.
#
# Included by the top level before any target is made, so that the options
# reach every folder, the image library included.
option(VANTOREL_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VANTOREL_FUZZ "Build the libFuzzer targets in tests/fuzz (clang)" OFF)

if(VANTOREL_SANITIZE OR VANTOREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "The sanitizer builds need gcc or clang")
  endif()
  # -O1 keeps the checked tests quick; the frame pointers give whole stacks
  # in the reports. -fno-sanitize-recover makes every undefined-behaviour
  # report fatal, as address reports are.
  set(vantorel_sanitizers -fsanitize=address,undefined)
  add_compile_options(${vantorel_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g)
  add_link_options(${vantorel_sanitizers})
  # A report names functions, files and lines, inlined frames too; that is
  # all clang's line tables hold, and they compile and link quicker and a
  # sixth the size of full debug information.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-gline-tables-only)
  endif()
endif()

if(VANTOREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VANTOREL_FUZZ needs clang (configure with CXX=clang++)")
  endif()
  # Coverage feedback in every library; only the fuzz targets link the
  # fuzzer's main() (tests/fuzz).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
