target_link_libraries(bench_FramePipeline PRIVATE quen_character PNG::PNG)
