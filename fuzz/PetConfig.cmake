set(lib quen_farm)
