set(lib quen_uikit)
