set(lib room_peer)
