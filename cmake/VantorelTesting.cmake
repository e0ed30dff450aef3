# vantorel_add_test(<name> SOURCES <files...> [LIBS <targets...>] [GUI])
#
# Compiles one group of GoogleTest files as the object library <name>, so a
# folder's CMakeLists can still add sources, definitions and dependencies to
# the group by its name. At the end of the folder the groups are linked into
# one executable per kind, whose cases CTest runs one process each:
#
#   test_<folder>      the plain groups, with gtest_main
#   test_<folder>_gui  the GUI groups, with vantorel_gui_test_main
#
# One executable per folder and kind instead of one per group: every test
# executable links the static program libraries and is listed for its cases
# after each link, and those links were most of an incremental build.
#
# GUI tests run on Qt's offscreen platform at a pinned 96 dpi, with their
# settings and temporary files kept out of the user's home (the GUI main);
# every case gets the same environment and time limit.
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
include(GoogleTest)

# The headers nearly every test file includes, compiled once per folder and
# kind into a precompiled header that the groups there reuse. The groups
# compile with the header's definitions (a subset of theirs: clang refuses a
# precompiled header whose macros the file defines otherwise, and Qt's test
# library defines the folder's paths), so every group links its kind's base
# libraries. Groups that link neither program library (the image library's
# and the tools' tests) have no Qt and compile without it.
set(vantorel_test_pch_headers
  <gtest/gtest.h> <algorithm> <array> <cstdint> <functional> <memory> <optional> <string> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QString> <QStringList> <QTemporaryDir>)
set(vantorel_gui_test_pch_headers ${vantorel_test_pch_headers}
  <QApplication> <QImage> <QLabel> <QMouseEvent> <QPainter> <QPushButton> <QTest> <QTimer> <QWidget>)
set(vantorel_plain_test_base_libs GTest::gtest vantorel_core)
set(vantorel_gui_test_base_libs vantorel_gui_test_main GTest::gtest Qt6::Test vantorel_core)

set(vantorel_test_pch_source ${PROJECT_BINARY_DIR}/generated/TestHeaders.cpp)
file(CONFIGURE OUTPUT ${vantorel_test_pch_source}
  CONTENT "// Compiles the tests' precompiled header; nothing else.\n")

# The folder's precompiled header of a kind (plain or gui), made at its first use.
function(vantorel_test_pch kind variable)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(provider ${folder}_${kind}_test_headers)
  if(NOT TARGET ${provider})
    add_library(${provider} OBJECT ${vantorel_test_pch_source})
    set_target_properties(${provider} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    if(kind STREQUAL "gui")
      target_link_libraries(${provider} PRIVATE ${vantorel_gui_test_base_libs})
      target_precompile_headers(${provider} PRIVATE ${vantorel_gui_test_pch_headers})
    else()
      target_link_libraries(${provider} PRIVATE ${vantorel_plain_test_base_libs})
      target_precompile_headers(${provider} PRIVATE ${vantorel_test_pch_headers})
    endif()
  endif()
  set(${variable} ${provider} PARENT_SCOPE)
endfunction()

function(vantorel_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set(uses_program_libraries FALSE)
  if(vantorel_core IN_LIST ARG_LIBS OR vantorel_ui IN_LIST ARG_LIBS)
    set(uses_program_libraries TRUE)
  endif()
  if(ARG_GUI)
    set(kind gui)
    target_link_libraries(${name} PUBLIC vantorel_gui_test_main GTest::gtest Qt6::Test ${ARG_LIBS})
  else()
    set(kind plain)
    target_link_libraries(${name} PUBLIC GTest::gtest ${ARG_LIBS})
  endif()
  if(uses_program_libraries AND VANTOREL_PRECOMPILED_HEADERS)
    target_link_libraries(${name} PUBLIC ${vantorel_${kind}_test_base_libs})
    vantorel_test_pch(${kind} provider)
    target_precompile_headers(${name} REUSE_FROM ${provider})
  endif()

  set_property(DIRECTORY APPEND PROPERTY VANTOREL_TEST_GROUPS_${kind} ${name})
  get_property(deferred DIRECTORY PROPERTY VANTOREL_TEST_LINK_DEFERRED)
  if(NOT deferred)
    set_property(DIRECTORY PROPERTY VANTOREL_TEST_LINK_DEFERRED TRUE)
    cmake_language(DEFER CALL vantorel_link_folder_tests)
  endif()
endfunction()

# Runs at the end of each test folder's CMakeLists (deferred by the first
# vantorel_add_test there).
function(vantorel_link_folder_tests)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(kind plain gui)
    get_property(groups DIRECTORY PROPERTY VANTOREL_TEST_GROUPS_${kind})
    if(NOT groups)
      continue()
    endif()
    if(kind STREQUAL "gui")
      set(executable test_${folder}_gui)
      set(main vantorel_gui_test_main)
    else()
      set(executable test_${folder})
      set(main GTest::gtest_main)
    endif()
    add_executable(${executable})
    # Its code is all in the groups, which run Qt's generators themselves.
    set_target_properties(${executable} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${executable} PRIVATE ${groups} ${main})
    vantorel_discover_tests(${executable})
  endforeach()
endfunction()

function(vantorel_discover_tests executable)
  gtest_discover_tests(${executable}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
  # The environment is set on the discovered tests by a file of our own that
  # CTest reads after the discovered list: gtest_discover_tests' PROPERTIES
  # flattens a list value, so only the first variable would survive there.
  set(env_file "${CMAKE_CURRENT_BINARY_DIR}/${executable}_environment.cmake")
  file(WRITE "${env_file}"
    "if(DEFINED ${executable}_TESTS)\n"
    "  set_tests_properties(\${${executable}_TESTS} PROPERTIES ENVIRONMENT\n"
    "    \"QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=96;QT_SCALE_FACTOR=1;QT_ENABLE_HIGHDPI_SCALING=0\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${env_file}")
endfunction()
