# The session log as a test: runs device_session_log and compares what it
# prints with the committed expected file, line for line.
#
#   cmake -DPROGRAM=<device_session_log> -DEXPECTED=<file> -DACTUAL=<file> [-DUPDATE=ON] -P SessionLog.cmake
#
# On a difference it keeps the output in ACTUAL and prints the diff. With
# UPDATE=ON it writes the output into EXPECTED instead (the target
# update_device_session_log does that): an intended change to the link's
# diagnostics updates the file in the same commit.
execute_process(COMMAND "${PROGRAM}" OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}")
endif()
if(UPDATE)
  file(WRITE "${EXPECTED}" "${output}")
  message(STATUS "wrote ${EXPECTED}")
  return()
endif()
file(READ "${EXPECTED}" expected)
if(output STREQUAL expected)
  return()
endif()
file(WRITE "${ACTUAL}" "${output}")
execute_process(COMMAND diff -u "${EXPECTED}" "${ACTUAL}")
message(FATAL_ERROR "The link's diagnostics differ from ${EXPECTED} (output kept in ${ACTUAL}). "
                    "If the change is intended: cmake --build <build> --target update_device_session_log")
