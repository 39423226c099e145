# Assembles every example with telmur and reassembles each HEX file with quendo,
# in a copy under WORKDIR so that the source tree stays untouched.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(GLOB sources ${EXAMPLES}/*.pic ${EXAMPLES}/*.inc)
file(COPY ${sources} DESTINATION ${WORKDIR})
file(GLOB programs RELATIVE ${WORKDIR} ${WORKDIR}/*.pic)
list(SORT programs)
foreach(program ${programs})
    execute_process(COMMAND ${TELMUR} ${program} WORKING_DIRECTORY ${WORKDIR}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "telmur ${program} ended with status ${status}")
    endif()
    string(REGEX REPLACE "\\.pic$" ".HEX" hex ${program})
    execute_process(COMMAND ${QUENDO} ${hex} WORKING_DIRECTORY ${WORKDIR}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "quendo ${hex} ended with status ${status}")
    endif()
endforeach()
message(STATUS "Outputs are in ${WORKDIR}")
