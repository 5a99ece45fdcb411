target_link_libraries(bench_HttpService PRIVATE quen_comm web_peer CURL::libcurl)
