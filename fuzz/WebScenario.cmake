set(lib web_peer)
