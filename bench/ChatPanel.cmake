# The chat panel in the booted room over the peers, as the room's scene tests boot it.
if(TARGET quen_test_support AND TARGET host_peer AND TARGET room_peer AND TARGET web_peer)
  target_link_libraries(bench_ChatPanel PRIVATE quen_ball_ui host_peer room_peer web_peer quen_packed_assets quen_test_support GTest::gtest)
  quen_build_paths_header(bench_ChatPanel PRIVATE TestPaths.h QUEN_ASSETS_DIR "${PROJECT_SOURCE_DIR}/assets"
    E2E_HOST_SCENARIO "${PROJECT_SOURCE_DIR}/tools/host_peer/scenarios/ball_host.json")
endif()
