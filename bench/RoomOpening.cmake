# The room's opening and the farm's boot, each a whole load over the peers, as the scene tests boot them.
if(TARGET quen_test_support AND TARGET host_peer AND TARGET room_peer AND TARGET web_peer)
  target_link_libraries(bench_RoomOpening PRIVATE quen_ball_ui quen_farm host_peer room_peer web_peer quen_packed_assets quen_test_support GTest::gtest)
  quen_build_paths_header(bench_RoomOpening PRIVATE TestPaths.h QUEN_ASSETS_DIR "${PROJECT_SOURCE_DIR}/assets"
    E2E_HOST_SCENARIO "${PROJECT_SOURCE_DIR}/tools/host_peer/scenarios/ball_host.json"
    FARM_HOST_SCENARIO "${PROJECT_SOURCE_DIR}/tools/host_peer/scenarios/farm_host.json")
endif()
