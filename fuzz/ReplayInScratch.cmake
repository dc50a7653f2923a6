# Replays a fuzz target's corpus with the temporary folder pointed at an empty
# folder of the test's own, and fails when the replay fails or leaves anything
# in it: a target cleans up after itself in a fuzzing session as in the test.
#   cmake -DREPLAY=<program> -DSCRATCH=<folder> -P ReplayInScratch.cmake -- <corpus>...
set(corpus)
set(past_dashes FALSE)
foreach(i RANGE ${CMAKE_ARGC})
    if(past_dashes AND DEFINED CMAKE_ARGV${i})
        list(APPEND corpus "${CMAKE_ARGV${i}}")
    elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
        set(past_dashes TRUE)
    endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(ENV{TMPDIR} "${SCRATCH}")
execute_process(COMMAND "${REPLAY}" ${corpus} RESULT_VARIABLE result)
file(GLOB left LIST_DIRECTORIES true "${SCRATCH}/*")
file(REMOVE_RECURSE "${SCRATCH}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the replay failed: ${result}")
endif()
if(left)
    message(FATAL_ERROR "the replay left behind in the temporary folder: ${left}")
endif()
