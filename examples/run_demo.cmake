# Assembles every example with telmur and reassembles each HEX file with quendo,
# in a copy under WORKDIR so that the source tree stays untouched; then names the
# programs in BINDIR and the line that starts the IDE on an example.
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

file(RELATIVE_PATH demo ${SOURCE_DIR} ${WORKDIR})
file(RELATIVE_PATH bin_from_demo ${WORKDIR} ${BINDIR})
file(RELATIVE_PATH bin ${SOURCE_DIR} ${BINDIR})
list(JOIN PROGRAMS ", " names)
message("")
message("The examples, assembled and reassembled, are in ${demo}/.")
message("The programs (${names}) are in ${bin}/.")
message("Start the IDE on an example:")
message("")
message("    cd ${demo} && ${bin_from_demo}/zorbin blink.pic")
message("")
