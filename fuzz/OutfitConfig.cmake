set(lib quen_character)
