# The staged root's account-set list is written by the build only while missing: an existing one
# (holding the user's account sets) survives any change of the list's SQL.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/template" "new list")
file(WRITE "${WORK_DIR}/main.mdb" "user's list")
execute_process(COMMAND ${CMAKE_COMMAND} -DFROM=${WORK_DIR}/template -DTO=${WORK_DIR}/main.mdb -P ${STAGE_SCRIPT}
                RESULT_VARIABLE rc)
file(READ "${WORK_DIR}/main.mdb" kept)
if(NOT rc EQUAL 0 OR NOT kept STREQUAL "user's list")
  message(FATAL_ERROR "an existing list was replaced (rc ${rc}): ${kept}")
endif()
file(REMOVE "${WORK_DIR}/main.mdb")
execute_process(COMMAND ${CMAKE_COMMAND} -DFROM=${WORK_DIR}/template -DTO=${WORK_DIR}/main.mdb -P ${STAGE_SCRIPT}
                RESULT_VARIABLE rc)
file(READ "${WORK_DIR}/main.mdb" created)
if(NOT rc EQUAL 0 OR NOT created STREQUAL "new list")
  message(FATAL_ERROR "a missing list was not created (rc ${rc})")
endif()
# No build rule may produce the staged list (a rule would rebuild it whenever its inputs change).
if(GENERATOR STREQUAL "Ninja")
  file(RELATIVE_PATH target "${BUILD_DIR}" "${STAGED_LIST}")
  execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t query ${target}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(rc EQUAL 0 AND out MATCHES "input:")
    message(FATAL_ERROR "the staged list is a build output:\n${out}")
  endif()
endif()
