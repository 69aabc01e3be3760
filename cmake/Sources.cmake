# Helpers that turn folders into targets, so that adding a file never means
# editing the build.

# tb_library(name folder deps...): a static library from folder/*.cpp.
function(tb_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_compile_options(${name} PRIVATE ${TB_LIBRARY_OPTIONS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# tb_layer(name FOLDERS folders... DEPS libraries...): one static library for
# one layer of the game, linked to the layers below it only; app/main.cpp
# stays out so that tests can link the game. Every layer waits for the
# layer check (tb_layer_check), so a backward include stops the build.
function(tb_layer name)
  cmake_parse_arguments(L "" "" "FOLDERS;DEPS" ${ARGN})
  set(all)
  foreach(dir ${L_FOLDERS})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${srcs})
  endforeach()
  list(REMOVE_ITEM all ${CMAKE_SOURCE_DIR}/app/main.cpp)
  add_library(${name} STATIC ${all})
  target_compile_options(${name} PRIVATE ${TB_LIBRARY_OPTIONS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  add_dependencies(${name} tb_layer_check)
endfunction()

# tb_layer_check(folders...): runs tools/check_layers.py whenever a source of
# those folders changes.
function(tb_layer_check)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND all ${srcs})
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/layers.ok)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/check_layers.py ${CMAKE_SOURCE_DIR} ${stamp}
    DEPENDS ${all} ${CMAKE_SOURCE_DIR}/tools/check_layers.py
    COMMENT "Checking that no layer includes one above it")
  add_custom_target(tb_layer_check DEPENDS ${stamp})
endfunction()

# tb_test_suites(root): one GoogleTest program per folder that holds tests,
# named after its path (tests/engine/core -> test_engine_core). Suites under
# tests/engine link only the platform layer.
function(tb_test_suites root)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*_test.cpp)
  set(dirs)
  foreach(f ${files})
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d ${dirs})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${d})
    string(REPLACE "/" "_" target ${rel})
    string(REGEX REPLACE "^tests_" "test_" target ${target})
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
    file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/support/*.cpp)
    add_executable(${target} ${srcs} ${support})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    if(rel MATCHES "^tests/engine/([a-z]+)")
      # A platform suite links its own folder's library (or the list set in
      # TB_TEST_LINK_<folder>), so one folder's work in progress never blocks another's tests.
      set(folder ${CMAKE_MATCH_1})
      if(DEFINED TB_TEST_LINK_${folder})
        set(libs ${TB_TEST_LINK_${folder}})
      else()
        set(libs engine_${folder})
      endif()
      target_link_libraries(${target} PRIVATE ${libs} GTest::gtest GTest::gtest_main GTest::gmock)
    else()
      target_link_libraries(${target} PRIVATE tumbleberry_game GTest::gtest GTest::gtest_main GTest::gmock)
    endif()
    target_compile_definitions(${target} PRIVATE TB_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets"
                                                 TB_BINARY_DIR="${CMAKE_BINARY_DIR}")
    tb_test_shards(${target} ${d})
  endforeach()
endfunction()

# tb_test_shards(target dir): registers a GoogleTest program as a few CTest
# tests, one per four test files in dir, each running its share of the
# program's tests in one process, so start-up (sanitizers, assets) is paid per
# shard and not per test; ./test names each failing test and how to run it alone.
function(tb_test_shards target dir)
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  list(LENGTH tests count)
  math(EXPR shards "(${count} + 3) / 4")
  foreach(i RANGE 1 ${shards})
    math(EXPR index "${i} - 1")
    set(name ${target})
    if(shards GREATER 1)
      set(name ${target}.${i})
    endif()
    add_test(NAME ${name} COMMAND ${target})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS ${target}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# tb_benchmarks(root): one Google Benchmark program per bench/*.cpp.
function(tb_benchmarks root)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
  foreach(f ${files})
    get_filename_component(n ${f} NAME_WE)
    add_executable(bench_${n} ${f})
    target_link_libraries(bench_${n} PRIVATE tumbleberry_game benchmark::benchmark)
  endforeach()
endfunction()
