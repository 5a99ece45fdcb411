# Test files compiled a batch at a time: a test file spends most of its compile parsing the same
# headers (GoogleTest, the standard library, JSON, the engine), so a batch of them in one
# translation unit parses those once. Only the batches listed in cmake/test-batches.txt are
# built that way, each one a set of files checked to compile together (scripts/test-batches
# writes the list); a file in no batch, a new one among them, compiles on its own as before.
#
# A batch is a generated source of #include lines with paths relative to tests/, so that its text
# is the same in every clone and the compiler cache serves a clone from another's objects.
option(QUEN_TEST_BATCHES "Compile the test files listed in cmake/test-batches.txt in batches" ON)

set(QUEN_TEST_BATCH_LIST ${PROJECT_SOURCE_DIR}/cmake/test-batches.txt)

# quen_batch_test_sources(PROGRAMS...): each listed batch whose files are all sources of one of
# the programs becomes one source of that program, and its files are compiled only through it.
function(quen_batch_test_sources)
  if(NOT QUEN_TEST_BATCHES OR NOT EXISTS ${QUEN_TEST_BATCH_LIST})
    return()
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUEN_TEST_BATCH_LIST})
  set(tests_dir ${PROJECT_SOURCE_DIR}/tests)
  # Which program each test file belongs to, by its path relative to tests/.
  foreach(program ${ARGN})
    get_target_property(sources ${program} SOURCES)
    get_target_property(program_dir ${program} SOURCE_DIR)
    foreach(source ${sources})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${program_dir} NORMALIZE)
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${tests_dir} OUTPUT_VARIABLE relative)
      set("quen_owner_${relative}" ${program})
    endforeach()
  endforeach()

  set(batch_dir ${CMAKE_BINARY_DIR}/test_batches)
  file(STRINGS ${QUEN_TEST_BATCH_LIST} lines REGEX "^[^#]")
  foreach(line ${lines})
    separate_arguments(members UNIX_COMMAND "${line}")
    # A batch whose files no longer sit in one program (one moved or removed) is not built, so
    # that a stale line never drops a file from its program: its files compile on their own.
    list(GET members 0 first)
    set(program "${quen_owner_${first}}")
    set(whole ON)
    foreach(member ${members})
      if(NOT "${quen_owner_${member}}" STREQUAL "${program}" OR "${program}" STREQUAL "")
        set(whole OFF)
      endif()
    endforeach()
    list(LENGTH members count)
    if(NOT whole OR count LESS 2)
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${first}" name)
    set(batch ${batch_dir}/${program}/${name}.cpp)
    set(text "// Generated from cmake/test-batches.txt: test files compiled as one.\n")
    set(files "")
    foreach(member ${members})
      string(APPEND text "#include \"${member}\"\n")
      list(APPEND files ${tests_dir}/${member})
    endforeach()
    file(CONFIGURE OUTPUT ${batch} CONTENT "${text}")
    set_source_files_properties(${files} TARGET_DIRECTORY ${program} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${program} PRIVATE ${batch})
    set_source_files_properties(${batch} TARGET_DIRECTORY ${program} PROPERTIES INCLUDE_DIRECTORIES ${tests_dir})
  endforeach()
endfunction()
