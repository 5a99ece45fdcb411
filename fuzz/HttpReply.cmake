set(lib quen_comm)
