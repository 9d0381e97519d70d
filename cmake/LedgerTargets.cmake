# Common settings for every target of our own.
function(ledger_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# ledger_library(name SOURCES ... LIBS ...)
function(ledger_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  ledger_warnings(${name})
endfunction()

# ledger_test(name [GUI] SOURCES ... LIBS ...): one GoogleTest executable, its cases discovered by CTest.
function(ledger_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE test_support_gui ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE test_support_core ${ARG_LIBS})
  endif()
  ledger_warnings(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
