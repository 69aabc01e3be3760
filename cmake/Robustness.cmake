# The store's kill test program (tools/store/killtest runs it at length).
add_executable(store_killtest ${CMAKE_SOURCE_DIR}/tools/store/StoreKillTest.cpp)
target_link_libraries(store_killtest PRIVATE engine_store SQLite::SQLite3)
set_target_properties(store_killtest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(TB_TESTS)
  # Short forms of the long runs: a few dozen kills during writes, and each fuzz target a
  # few seconds (the test script builds build-fuzz with clang first).
  add_test(NAME store.kills COMMAND store_killtest 40 --seed 16)
  foreach(t game_data text_files bindings sound_list art_manifest store service_records)
    add_test(NAME fuzz.${t} COMMAND ${CMAKE_SOURCE_DIR}/tools/fuzz/run --no-build --seeds-only 3 ${t})
  endforeach()
endif()
