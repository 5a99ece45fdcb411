set(lib host_peer)
